/*
 * Switches a timer on and off through due_, the due time that Scheduler reads and advances.
 */
#include "ui/timer.h"

#include "ui/scheduler.h"

#include <stdexcept>

namespace ui {

Timer::Timer(std::string name, int interval, Scheduler& scheduler)
    : Name(std::move(name)),
      interval_(interval),
      scheduler_(scheduler)
{
    // Scheduler::runDue divides by the interval, so zero must not get through.
    if (interval <= 0)
        throw std::invalid_argument("Timer " + Name + ": the interval must be positive");
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    if (enabled)
        due_ = scheduler_.clock().now() + interval_;
    else
        due_.reset();
}

} // namespace ui
