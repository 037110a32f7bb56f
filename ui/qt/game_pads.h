#pragma once

#include "ui/form.h"
#include "ui/pad_keys.h"
#include "ui/pad_players.h"
#include "ui/qt/timer_pump.h"
#include "ui/sdl/sdl_pads.h"

#include <QTimer>

#include <functional>

namespace ui::qt {

// The game pads on the window's event loop. SDL learns of pads only when asked, so it is asked
// on a timer: often while a pad is attached, and once a second otherwise to see one plugged in;
// without SDL game-controller support never. The pads' keys reach the form as the keyboard's do.
class GamePads {
public:
    GamePads(ui::Form& form, ui::PadKeyMap keys, ui::KeyRepeat repeat, std::function<void()> start);
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    bool available() const { return sdl_.available(); }
    // Milliseconds between two looks at SDL now; 0 while it is never asked.
    int pollInterval() const { return poll_.isActive() ? poll_.interval() : 0; }

private:
    void pump();

    ui::sdl::SdlPads sdl_;
    ui::PadKeys keys_;
    ui::PadPlayers players_;
    TimerPump repeats_;
    QTimer poll_;
};

} // namespace ui::qt
