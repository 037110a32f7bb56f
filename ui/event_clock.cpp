/*
 * Stacks one hold per dispatch; an event directly inside a wake-up inherits its time, deeper ones
 * read the source.
 */
#include "ui/event_clock.h"

namespace ui {

void EventClock::holdForEvent()
{
    const bool inWakeUp = !held_.empty() && held_.back().wakeUp;
    held_.push_back({inWakeUp ? held_.back().time : sourceNow(), false});
}

void EventClock::holdForWakeUp(std::int64_t time) { held_.push_back({time, true}); }

} // namespace ui
