#include "ui/qt/playback.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace ui::qt {

namespace {

// Mouse moves, paints and timer events are not listed, so they still get through.
bool isPlayersInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

Playback::Playback(QWidget& window, std::function<std::optional<std::int64_t>()> nextTime, std::function<bool()> step)
    : window_(window),
      nextTime_(std::move(nextTime)),
      step_(std::move(step))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { runDueSteps(); });
    // Installed after the window's own input filter, so it sees every input first.
    QCoreApplication::instance()->installEventFilter(this);
}

void Playback::start()
{
    elapsed_.start();
    timer_.start(0); // in the event loop, which a recording with nothing to play ends at once
}

void Playback::end()
{
    window_.close();
    // A window closed as soon as it was shown may not count as the last one closed.
    QCoreApplication::exit(0);
}

void Playback::runDueSteps()
{
    for (;;) {
        const auto due = nextTime_();
        if (!due) {
            end();
            return;
        }
        const std::int64_t wait = *due - elapsed_.elapsed();
        if (wait > 0) {
            timer_.start(static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
            return;
        }
        if (!step_()) {
            end();
            return;
        }
    }
}

bool Playback::eventFilter(QObject* receiver, QEvent* event)
{
    // The filter sees events for the whole application. A dialog is a window of its own, so its
    // input passes and it can still be answered.
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != &window_ ||
        !isPlayersInput(event->type()))
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        window_.close();
    return true;
}

} // namespace ui::qt
