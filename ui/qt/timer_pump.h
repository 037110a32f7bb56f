#pragma once

#include "ui/form.h"

#include <QTimer>

namespace ui::qt {

// Runs a form's timers on the event loop: one precise single-shot timer, always armed for the
// scheduler's next due time, which fires whatever has fallen due. The due times lie on each
// timer's grid, so re-arming for each of them adds no drift.
class TimerPump {
public:
    explicit TimerPump(ui::Form& form);
    TimerPump(const TimerPump&) = delete;
    TimerPump& operator=(const TimerPump&) = delete;

    // Call after every event: a handler may have enabled, disabled or restarted a timer.
    void rearm();

private:
    void runDue();

    ui::Form& form_;
    QTimer timer_;
};

} // namespace ui::qt
