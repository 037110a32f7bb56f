#pragma once

#include "ui/form.h"
#include "ui/pad_keys.h"
#include "ui/pad_players.h"
#include "ui/qt/device_watch.h"
#include "ui/qt/joystick_presence.h"
#include "ui/qt/timer_pump.h"
#include "ui/sdl/sdl_pads.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui::qt {

// The game pads on the window's event loop. SDL is loaded and started only once a joystick is
// among the input devices, and no sooner than half a second after the pads are made, so the
// window comes up without waiting for it. SDL learns of pads only when asked: whenever a pad's
// device file has news, and once a second to see a pad plugged in; a pad without a device file
// that can be watched has SDL asked every 10 ms while it is attached. Without SDL
// game-controller support SDL is never asked. The pads' keys reach the form as the keyboard's do.
class GamePads {
public:
    // `window` is the form's: while it is not the active window, the pads do nothing, as the
    // keyboard does nothing there.
    GamePads(ui::Form& form, const QWidget& window, const ui::PadKeyMap& keys, ui::KeyRepeat repeat,
             std::function<void()> onStart);
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Starts SDL now, joystick or not; once started, it stays.
    void start();
    bool available() const { return sdl_ && sdl_->available(); }
    // Milliseconds between two looks at SDL now; 0 while it is never asked.
    int pollInterval() const { return poll_.isActive() ? poll_.interval() : 0; }

private:
    void pump();
    void watchDevices();

    std::optional<ui::sdl::SdlPads> sdl_;
    ui::PadKeys keys_;
    ui::PadPlayers players_;
    TimerPump repeats_;
    std::map<std::string, std::unique_ptr<DeviceWatch>> watches_; // by device path
    bool unwatched_ = false;                                      // an attached pad that only a timer can look at
    QTimer poll_;
    JoystickPresence joysticks_;
};

} // namespace ui::qt
