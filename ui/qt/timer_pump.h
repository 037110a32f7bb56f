#pragma once

#include "ui/form.h"
#include "ui/scheduler.h"

#include <QTimer>

#include <cstdint>
#include <functional>

namespace ui::qt {

// Runs a scheduler's timers on the event loop: one precise single-shot timer, always armed for the
// scheduler's next due time, which fires whatever has fallen due. The due times lie on each
// timer's grid, so re-arming for each of them adds no drift.
class TimerPump {
public:
    // A form's timers: each wake-up is the form's, on the real time behind its event clock.
    explicit TimerPump(ui::Form& form);
    TimerPump(ui::Scheduler& scheduler, std::function<void(ui::Timer&)> fire);
    TimerPump(const TimerPump&) = delete;
    TimerPump& operator=(const TimerPump&) = delete;

    // Call after every event: a handler may have enabled, disabled or restarted a timer.
    void rearm();

private:
    TimerPump(ui::Scheduler& scheduler, std::function<std::int64_t()> now, std::function<void(std::int64_t)> wakeUp);
    void runDue();

    ui::Scheduler& scheduler_;
    std::function<std::int64_t()> now_;
    std::function<void(std::int64_t)> wakeUp_;
    QTimer timer_;
};

} // namespace ui::qt
