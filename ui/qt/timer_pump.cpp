#include "ui/qt/timer_pump.h"

#include <algorithm>
#include <limits>

namespace ui::qt {

TimerPump::TimerPump(ui::Form& form) : TimerPump(form.scheduler(), [&form](ui::Timer& timer) { form.fireTimer(timer); })
{
}

TimerPump::TimerPump(ui::Scheduler& scheduler, std::function<void(ui::Timer&)> fire)
    : scheduler_(scheduler),
      fire_(std::move(fire))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { runDue(); });
}

void TimerPump::rearm()
{
    const auto due = scheduler_.nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    const std::int64_t wait = *due - scheduler_.clock().now();
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max())));
}

void TimerPump::runDue()
{
    scheduler_.runDue(scheduler_.clock().now(), fire_);
    rearm();
}

} // namespace ui::qt
