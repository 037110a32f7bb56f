#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace ui::qt {

// Wakes the event loop when an input device has something new, instead of asking it on a timer:
// the device file is opened a second time, read-only, and what arrives there is read and thrown
// away, since the device's own reader has its own copy of every report. A device that reports
// without pause (some send their whole state hundreds of times a second) wakes the loop at most
// once per `gap` milliseconds. A device that is gone, or cannot be opened, is not watched.
class DeviceWatch {
public:
    DeviceWatch(const std::string& path, int gap, std::function<void()> news);
    ~DeviceWatch();
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    bool watching() const { return notifier_ != nullptr; }

private:
    void readable();
    bool drain(); // false once the device is gone
    void stop();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer pause_;
    std::function<void()> news_;
};

} // namespace ui::qt
