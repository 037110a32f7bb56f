/*
 * Searches a folder for joystick nodes, on request through present() and again at each change the
 * watcher reports. A name that starts with "js" is enough, while an "event" node is opened and
 * asked which keys it has. The callback runs at every change that finds a joystick, not just the
 * first, so its receiver must bear repeated calls.
 */
#include "ui/qt/joystick_presence.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string>
#include <system_error>

namespace ui::qt {

namespace {

bool hasBit(const std::array<unsigned long, KEY_MAX / (sizeof(unsigned long) * CHAR_BIT) + 1>& bits, int bit)
{
    constexpr int BitsPerWord = sizeof(unsigned long) * CHAR_BIT;
    // With 64-bit words, bit 304 is bit 48 of word 4.
    return (bits[bit / BitsPerWord] >> (bit % BitsPerWord)) & 1UL;
}

bool isJoystickEventDevice(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::array<unsigned long, KEY_MAX / (sizeof(unsigned long) * CHAR_BIT) + 1> keys{};
    // EVIOCGBIT reports the keys the device is able to send, not those held down now.
    const bool read = ::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(keys)), keys.data()) >= 0;
    ::close(fd);
    return read && (hasBit(keys, BTN_GAMEPAD) || hasBit(keys, BTN_JOYSTICK));
}

bool isJoystick(const std::filesystem::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    return name.starts_with("js") || (name.starts_with("event") && isJoystickEventDevice(entry.path()));
}

} // namespace

JoystickPresence::JoystickPresence(std::filesystem::path folder, std::function<void()> appeared)
    : folder_(std::move(folder)),
      appeared_(std::move(appeared))
{
    std::error_code error;
    if (std::filesystem::is_directory(folder_, error))
        watcher_.addPath(QString::fromStdString(folder_.string()));
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { changed(); });
}

bool JoystickPresence::present() const
{
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing here; it simply
    // yields no joystick.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error))
        if (isJoystick(*entry))
            return true;
    return false;
}

void JoystickPresence::changed()
{
    if (present())
        appeared_();
}

} // namespace ui::qt
