#pragma once

#include "ui/qt/childless_accessible.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui::qt {

// One sentence a screen reader speaks by itself when it shows ("Go"): a notification without a
// widget of its own, inside the window, named by the sentence. It takes no room on the screen, so
// a review of the screen passes it by.
class NotificationAccessible final : public ChildlessAccessible {
public:
    NotificationAccessible(QString sentence, QWidget& window);

    bool isValid() const override { return !window_.isNull(); }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? sentence_ : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const QString sentence_;
    QPointer<QWidget> window_;
};

} // namespace ui::qt
