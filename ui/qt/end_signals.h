#pragma once

#include <functional>

namespace ui::qt {

// SIGTERM, SIGINT and SIGHUP end the program as the player's Quit does: the quit given runs in
// the event loop, which then ends, a box's included, so everything is closed and removed on the
// way out as after Quit. Made at the program's start, before anything is opened that a signal
// would leave behind; a signal that comes before the loop runs is kept until it does. The default
// actions come back when this goes; they stay where no pipe can be made for the signals.
class EndSignals {
public:
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // Once the application exists: what a signal does, for as long as the application lives.
    void endWith(std::function<void()> quit) const;
};

} // namespace ui::qt
