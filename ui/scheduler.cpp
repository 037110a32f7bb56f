#include "ui/scheduler.h"

#include <utility>

namespace ui {

Timer& Scheduler::add(std::string name, int interval)
{
    timers_.push_back(std::make_unique<Timer>(std::move(name), interval, *this));
    return *timers_.back();
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    if (held())
        return std::nullopt;
    std::optional<std::int64_t> next;
    for (const auto& timer : timers_)
        if (timer->due_ && (!next || *timer->due_ < *next))
            next = timer->due_;
    return next;
}

Timer* Scheduler::earliestDueBy(std::int64_t now)
{
    Timer* earliest = nullptr;
    for (auto& timer : timers_) // creation order breaks ties: only a strictly earlier wins
        if (timer->due_ && *timer->due_ <= now && (!earliest || *timer->due_ < *earliest->due_))
            earliest = timer.get();
    return earliest;
}

void Scheduler::runDue(std::int64_t now, const std::function<void(Timer&)>& fire)
{
    while (Timer* timer = held() ? nullptr : earliestDueBy(now)) {
        // Step to the first grid point after `now` before firing: the handler may disable or
        // restart its own timer, and a handler that opens a modal box may come back here.
        const std::int64_t due = *timer->due_;
        const std::int64_t periods = (now - due) / timer->interval_ + 1;
        timer->due_ = due + periods * timer->interval_;
        fire(*timer);
    }
}

void Scheduler::hold(std::int64_t now)
{
    if (!held())
        heldSince_ = now;
}

void Scheduler::release(std::int64_t now)
{
    if (!held())
        return;
    const std::int64_t heldFor = now - *std::exchange(heldSince_, std::nullopt);
    for (auto& timer : timers_)
        if (timer->due_)
            *timer->due_ += heldFor;
}

void advanceVirtualClock(Scheduler& scheduler, VirtualClock& clock, std::int64_t target,
                         const std::function<void(Timer&)>& fire)
{
    while (const auto due = scheduler.nextDue()) {
        if (*due > target)
            break;
        clock.set(*due);
        scheduler.runDue(*due, fire);
    }
    clock.set(target);
}

} // namespace ui
