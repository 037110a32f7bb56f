#pragma once

#include "ui/clock.h"
#include "ui/deep_const.h"
#include "ui/timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// Drives every timer of the window from one clock. A timer's due times lie on its own grid
// (enable time + k x interval), so periods never drift. Timers due at the same instant fire in
// creation order. A timer that is overdue by more than its period fires once and skips ahead to
// its next grid point, so a stall never turns into a burst of ticks.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Creation order is the order of these calls.
    Timer& add(std::string name, int interval);

    const Clock& clock() const { return clock_; }
    std::span<DeepConst<std::unique_ptr<Timer>>> timers() { return timers_; }
    const std::vector<DeepConst<std::unique_ptr<Timer>>>& timers() const { return timers_; }

    // The earliest due time of any enabled timer; none while the timers are held.
    std::optional<std::int64_t> nextDue() const;

    // Fires, through `fire`, every timer that has fallen due by `now`, earliest first; none while
    // the timers are held.
    void runDue(std::int64_t now, const std::function<void(Timer&)>& fire);

    // From `now` no timer falls due until release(), which moves every due time on by the time
    // held: each timer goes on with what was left of its period, on its grid shifted by the hold.
    // Disabling and enabling the timers instead would start their periods afresh.
    void hold(std::int64_t now);
    void release(std::int64_t now);
    bool held() const { return heldSince_.has_value(); }

private:
    Timer* earliestDueBy(std::int64_t now);

    const Clock& clock_;
    std::vector<DeepConst<std::unique_ptr<Timer>>> timers_;
    std::optional<std::int64_t> heldSince_;
};

// Moves a virtual clock to `target`, dispatching every due time on the way at its own instant.
void advanceVirtualClock(Scheduler& scheduler, VirtualClock& clock, std::int64_t target,
                         const std::function<void(Timer&)>& fire);

} // namespace ui
