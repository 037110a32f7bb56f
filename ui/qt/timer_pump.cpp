/*
 * Ties the form's virtual scheduler to Qt's event loop: rearm() starts the one timer for the next
 * due time, and its timeout hands the current time to the wake-up function and then arms again.
 */
#include "ui/qt/timer_pump.h"

#include <algorithm>
#include <limits>

namespace ui::qt {

namespace {

// The time that passes, even while an event holds the form's clock.
std::function<std::int64_t()> realTime(const ui::Form& form)
{
    // The returned function keeps this pointer, so the clock has to live as long as the pump.
    if (const ui::EventClock* clock = form.eventClock())
        return [clock] { return clock->sourceNow(); };
    return [&form] { return form.scheduler().clock().now(); };
}

} // namespace

TimerPump::TimerPump(ui::Form& form)
    : TimerPump(form.scheduler(), realTime(form), [&form](std::int64_t time) { form.wakeUp(time); })
{
}

TimerPump::TimerPump(ui::Scheduler& scheduler, std::function<void(ui::Timer&)> fire)
    : TimerPump(
          scheduler, [&scheduler] { return scheduler.clock().now(); },
          [&scheduler, fire = std::move(fire)](std::int64_t time) { scheduler.runDue(time, fire); })
{
}

TimerPump::TimerPump(ui::Scheduler& scheduler, std::function<std::int64_t()> now,
                     std::function<void(std::int64_t)> wakeUp)
    : scheduler_(scheduler),
      now_(std::move(now)),
      wakeUp_(std::move(wakeUp))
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
    const std::int64_t wait = *due - now_();
    // A due time already past gives a negative wait, which becomes 0. A wait too long for an int
    // is cut short, and the early wake-up arms for the rest.
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max())));
}

void TimerPump::runDue()
{
    wakeUp_(now_());
    rearm();
}

} // namespace ui::qt
