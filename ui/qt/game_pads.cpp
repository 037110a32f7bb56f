#include "ui/qt/game_pads.h"

namespace ui::qt {

namespace {

// A look at SDL costs a few microseconds; 10 ms keeps a pad's press well inside a race tick.
constexpr int PollWhileAttached = 10;
constexpr int PollForHotplug = 1000;

} // namespace

GamePads::GamePads(ui::Form& form, ui::PadKeyMap keys, ui::KeyRepeat repeat, std::function<void()> start)
    : keys_(form, keys, repeat, std::move(start)), players_(keys_),
      repeats_(keys_.repeats(), [](ui::Timer& timer) { timer.OnTimer(); })
{
    if (!sdl_.available())
        return;
    QObject::connect(&poll_, &QTimer::timeout, [this] { pump(); });
    pump();
}

void GamePads::pump()
{
    sdl_.pump(players_);
    repeats_.rearm();
    poll_.start(sdl_.anyOpen() ? PollWhileAttached : PollForHotplug);
}

} // namespace ui::qt
