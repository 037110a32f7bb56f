#pragma once

#include "ui/form.h"
#include "ui/pad_input.h"
#include "ui/scheduler.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace ui {

// The keys one player's pad stands for.
struct PlayerKeys {
    int up;
    int down;
    int brake;
};

// The keys the pads stand for: each player's own, and Back and the confirm button of a text box,
// which any pad gives.
struct PadKeyMap {
    std::array<PlayerKeys, 2> players;
    int back;
    int confirm;
};

// A held key repeats after `delay` milliseconds and then every `interval` milliseconds.
struct KeyRepeat {
    int delay;
    int interval;
};

// Turns the players' pad controls into key-downs on the form, as a keyboard of each player's own
// would type them: a control sends its key when pressed, and while it is held the last key
// pressed on that pad repeats, so a held brake brakes once per repeat. While a text box has the
// focus a pad types nothing into it: its confirm button is the confirm key and Back is Back.
// Start is no key: it runs `start`.
class PadKeys {
public:
    PadKeys(Form& form, const PadKeyMap& keys, KeyRepeat repeat, std::function<void()> start);
    PadKeys(const PadKeys&) = delete;
    PadKeys& operator=(const PadKeys&) = delete;

    static constexpr int Players = 2;

    // `player` is 0 for player 1 and 1 for player 2.
    void press(int player, PadInput input);
    void release(int player, PadInput input);
    // The pad is gone: its keys are up.
    void releaseAll(int player);

    // The repeats' timers, on the form's clock, for the event loop to run.
    Scheduler& repeats() { return repeats_; }

    // Whether the window takes keys now: like the keyboard's, a pad's keys and Start do nothing
    // while another window (a message box, another program) has the keyboard. Unset: always.
    std::function<bool()> windowTakesKeys;

private:
    struct Pad {
        std::map<PadInput, int> held; // each held control and the key it went down as
        std::optional<int> repeating;
        Timer* delay = nullptr;
        Timer* rate = nullptr;
    };

    std::optional<int> keyOf(int player, PadInput input);
    bool keyHeld(const Pad& pad, int key) const;
    void startRepeat(Pad& pad, int key);
    void stopRepeat(Pad& pad);
    void sendKey(int key);
    bool takesKeys() const { return !windowTakesKeys || windowTakesKeys(); }

    Form& form_;
    const PadKeyMap keys_;
    std::function<void()> start_;
    Scheduler repeats_;
    std::array<Pad, Players> pads_;
};

} // namespace ui
