#pragma once

namespace sound {

// What the player does to the output as a whole, beside the sound bank's calls: its level and a
// hold on every sound. None of it is a call of the bank's, so no recording counts it, and the bank
// asks for the same sounds however loud, muted or paused the game is.
class OutputMix {
public:
    virtual ~OutputMix() = default;
    // 0 (silent) to 1 (every sound as the bank plays it).
    virtual void setGain(float gain) = 0;
    // Holds every playing sound where it is; released, the held ones go on from there.
    virtual void setHeld(bool held) = 0;
};

} // namespace sound
