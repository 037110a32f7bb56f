#pragma once

#include "ui/clock.h"

#include <cstdint>
#include <vector>

namespace ui {

// The time of the event being dispatched. While a handler runs the clock stands still at its
// event's time, so however long its steps take they all read one time, and a trace or a
// recording can name that time. The timers that fall due in one wake-up of the timer pump all
// run at the wake-up's time, as they do when a virtual clock jumps to it. An event dispatched
// under a modal box that a handler opened has a time of its own.
class EventClock final : public Clock {
public:
    explicit EventClock(const Clock& source) : source_(source) {}

    std::int64_t now() const override { return held_.empty() ? sourceNow() : held_.back().time; }
    // The source's time, held or not, counted from the start.
    std::int64_t sourceNow() const { return source_.now() - origin_; }
    // The source's present time becomes zero; for a clock nothing has read yet.
    void startAtZero() { origin_ = source_.now(); }

    // An event is being dispatched: in a wake-up, at its time, otherwise at the present.
    void holdForEvent();
    void holdForWakeUp(std::int64_t time);
    void release() { held_.pop_back(); }

private:
    struct Hold {
        std::int64_t time;
        bool wakeUp;
    };

    const Clock& source_;
    std::int64_t origin_ = 0;
    std::vector<Hold> held_;
};

// Holds the clock for one scope; does nothing without a clock.
class ClockHold {
public:
    ClockHold(EventClock* clock) : clock_(clock)
    {
        if (clock_)
            clock_->holdForEvent();
    }
    ClockHold(EventClock* clock, std::int64_t wakeUp) : clock_(clock)
    {
        if (clock_)
            clock_->holdForWakeUp(wakeUp);
    }
    ~ClockHold()
    {
        if (clock_)
            clock_->release();
    }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

private:
    EventClock* clock_;
};

} // namespace ui
