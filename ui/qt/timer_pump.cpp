#include "ui/qt/timer_pump.h"

#include <algorithm>
#include <limits>

namespace ui::qt {

TimerPump::TimerPump(ui::Form& form) : form_(form)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { runDue(); });
}

void TimerPump::rearm()
{
    const auto due = form_.scheduler().nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    const std::int64_t wait = *due - form_.scheduler().clock().now();
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max())));
}

void TimerPump::runDue()
{
    form_.scheduler().runDue(form_.scheduler().clock().now(), [this](ui::Timer& timer) { form_.fireTimer(timer); });
    rearm();
}

} // namespace ui::qt
