/*
 * Turns readiness of a device file into calls of news_, spaced by a pause. Each wake drains the
 * descriptor, disables the notifier and starts a single-shot timer, whose timeout enables it
 * again. End of file or a read error ends the watch for good.
 */
#include "ui/qt/device_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace ui::qt {

DeviceWatch::DeviceWatch(const std::string& path, int gap, std::function<void()> news) : news_(std::move(news))
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readable(); });
    pause_.setSingleShot(true);
    pause_.setInterval(gap);
    QObject::connect(&pause_, &QTimer::timeout, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
    });
}

DeviceWatch::~DeviceWatch() { stop(); }

void DeviceWatch::readable()
{
    if (!drain()) {
        stop();
        news_(); // its reader learns that it is gone
        return;
    }
    // Reports that arrive during the pause wait in the kernel, so the notifier fires soon after it
    // is enabled again.
    notifier_->setEnabled(false);
    pause_.start();
    news_();
}

bool DeviceWatch::drain()
{
    std::array<char, 4096> buffer;
    while (true) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN means the queue is empty but the device is alive; 0 or another error means it is
        // gone.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

void DeviceWatch::stop()
{
    // The notifier may be the one whose signal is running: it goes once that is over.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
    }
    pause_.stop();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace ui::qt
