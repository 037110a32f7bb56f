#pragma once

#include <QFileSystemWatcher>

#include <filesystem>
#include <functional>

namespace ui::qt {

// Tells when a joystick or game pad is among the input devices, so that SDL need not be loaded
// before there is one. The device folder is watched, not polled: a device plugged in, or given
// to the user once plugged in, is a change there. A joystick is a joystick node ("js0") or an
// event device that this user may open and that has a game pad's or a joystick's buttons.
class JoystickPresence {
public:
    JoystickPresence(std::filesystem::path folder, std::function<void()> appeared);

    bool present() const;

private:
    void changed();

    std::filesystem::path folder_;
    std::function<void()> appeared_;
    QFileSystemWatcher watcher_;
};

} // namespace ui::qt
