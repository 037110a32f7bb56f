#pragma once

#include "shell/settings.h"
#include "sound/output_mix.h"

namespace shell {

// The sound as the player has it: the settings' volume and mute; silence while no window of
// the game is active, once one has been, unless the settings keep the sound on in the
// background; every sound held while the game is paused.
class SoundControl {
public:
    SoundControl(sound::OutputMix& mix, const Settings& settings);

    void useSettings(const Settings& settings);
    // Whether one of the game's windows, its boxes included, is the active one.
    void setActive(bool active);
    void setPaused(bool paused) { mix_.setHeld(paused); }

private:
    void applyGain();

    sound::OutputMix& mix_;
    float gain_ = 1.0F;
    bool inBackground_ = false;
    bool everActive_ = false;
    bool active_ = false;
};

} // namespace shell
