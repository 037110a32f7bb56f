#include "ui/qt/notification_accessible.h"

#include <QWindow>

namespace ui::qt {

NotificationAccessible::NotificationAccessible(QString sentence, QWidget& window)
    : sentence_(std::move(sentence)),
      window_(&window)
{
}

QWindow* NotificationAccessible::window() const { return window_ ? window_->windowHandle() : nullptr; }

QAccessibleInterface* NotificationAccessible::parent() const
{
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QAccessible::State NotificationAccessible::state() const
{
    // A reader passes over an object with no state at all.
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

} // namespace ui::qt
