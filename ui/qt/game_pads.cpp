#include "ui/qt/game_pads.h"

namespace ui::qt {

namespace {

// A pad without a watched device file is looked at every 10 ms, so its press lands well inside a
// race tick; a new pad is looked for once a second, which costs nothing to speak of.
constexpr int PollWhileAttached = 10;
constexpr int PollForHotplug = 1000;
constexpr int StartDelay = 500;

} // namespace

GamePads::GamePads(ui::Form& form, const QWidget& window, const ui::PadKeyMap& keys, ui::KeyRepeat repeat,
                   std::function<void()> onStart)
    : keys_(form, keys, repeat, std::move(onStart)),
      players_(keys_),
      repeats_(keys_.repeats(), [](ui::Timer& timer) { timer.OnTimer(); }),
      joysticks_("/dev/input", [this] { start(); })
{
    keys_.windowTakesKeys = [&window] { return window.isActiveWindow(); };
    QObject::connect(&poll_, &QTimer::timeout, [this] { pump(); });
    QTimer::singleShot(StartDelay, &poll_, [this] {
        if (joysticks_.present())
            start();
    });
}

void GamePads::start()
{
    if (sdl_)
        return;
    sdl_.emplace();
    if (sdl_->available())
        pump();
}

void GamePads::pump()
{
    sdl_->pump(players_);
    repeats_.rearm();
    watchDevices();
    const int interval = unwatched_ ? PollWhileAttached : PollForHotplug;
    if (!poll_.isActive() || poll_.interval() != interval)
        poll_.start(interval);
}

void GamePads::watchDevices()
{
    std::map<std::string, std::unique_ptr<DeviceWatch>> watches;
    unwatched_ = false;
    for (const std::string& path : sdl_->devicePaths()) {
        if (path.empty()) {
            unwatched_ = true;
            continue;
        }
        if (auto watch = watches_.extract(path); !watch.empty())
            watches.insert(std::move(watch));
        else // queued: the watch that brings news must not be dropped while it tells it
            watches.emplace(path, std::make_unique<DeviceWatch>(path, PollWhileAttached, [this] {
                                QMetaObject::invokeMethod(
                                    &poll_, [this] { pump(); }, Qt::QueuedConnection);
                            }));
        unwatched_ = unwatched_ || !watches.at(path)->watching();
    }
    watches_ = std::move(watches);
}

} // namespace ui::qt
