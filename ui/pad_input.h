#pragma once

namespace ui {

// The controls of a game pad that the game listens to. The stick's up and down are controls of
// their own, so the d-pad and the stick may be held together and let go in any order.
enum class PadInput { DPadUp, DPadDown, StickUp, StickDown, South, East, West, North, LeftShoulder, Start, Back };

// What a pad device layer reports, each pad named by a number of its own that is never reused
// while the pad is attached.
class PadEvents {
public:
    virtual ~PadEvents() = default;
    virtual void attached(int pad) = 0;
    virtual void detached(int pad) = 0;
    virtual void pressed(int pad, PadInput input) = 0;
    virtual void released(int pad, PadInput input) = 0;
};

} // namespace ui
