/*
 * Adds notifications to the window's accessible children, for a screen reader to speak. They are
 * numbered after the window's own widget children; childCount, child and indexOfChild share that
 * numbering and must change together. notify registers each notification in Qt's accessibility
 * cache and keeps its id, dropping the oldest when KeptNotifications are held.
 */
#include "ui/qt/window_accessible.h"

#include "ui/qt/main_window.h"
#include "ui/qt/notification_accessible.h"

namespace ui::qt {

namespace {

// More than a race tells at once: both finishes and a name entry.
constexpr std::size_t KeptNotifications = 4;

void tell(QAccessibleInterface* accessible, QAccessible::Event type)
{
    QAccessibleEvent event(accessible, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

WindowAccessible::WindowAccessible(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}

WindowAccessible::~WindowAccessible()
{
    // The cache owns what was registered in it, so the notifications are deleted there by id;
    // otherwise they would outlast the window.
    for (const QAccessible::Id id : notifications_)
        QAccessible::deleteAccessibleInterface(id);
}

int WindowAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + static_cast<int>(notifications_.size());
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    // With one widget and three notifications, index 2 is notifications_[1], and index 4 is past
    // the end and gives null.
    const auto notification = static_cast<std::size_t>(index - widgets);
    return notification < notifications_.size() ? QAccessible::accessibleInterface(notifications_[notification])
                                                : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < notifications_.size(); ++i)
        if (QAccessible::accessibleInterface(notifications_[i]) == child)
            return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
}

void WindowAccessible::notify(const QString& sentence)
{
    if (notifications_.size() == KeptNotifications)
        dropOldest();
    auto* notification = new NotificationAccessible(sentence, *widget());
    // Put in the list before the events go out, so that a reader that looks it up at once finds it
    // among the children.
    notifications_.push_back(QAccessible::registerAccessibleInterface(notification));
    tell(notification, QAccessible::ObjectCreated);
    tell(notification, QAccessible::ObjectShow);
}

void WindowAccessible::dropOldest()
{
    const QAccessible::Id oldest = notifications_.front();
    // Told while the notification is still in the list and the cache. The id then leaves the list
    // before the interface is deleted, so the list holds no dead one.
    tell(QAccessible::accessibleInterface(oldest), QAccessible::ObjectDestroyed);
    notifications_.pop_front();
    QAccessible::deleteAccessibleInterface(oldest);
}

namespace {

QAccessibleInterface* windowAccessibleFor(const QString&, QObject* object)
{
    auto* window = dynamic_cast<MainWindow*>(object);
    return window ? new WindowAccessible(*window) : nullptr;
}

} // namespace

void installWindowAccessibility()
{
    // Once in Qt's list, however many windows are made.
    QAccessible::removeFactory(windowAccessibleFor);
    QAccessible::installFactory(windowAccessibleFor);
}

} // namespace ui::qt
