#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui::qt {

// One sentence a screen reader speaks by itself when it shows ("Go"): a notification without a
// widget of its own, inside the window, named by the sentence. It takes no room on the screen, so
// a review of the screen passes it by.
class NotificationAccessible final : public QAccessibleInterface {
public:
    NotificationAccessible(QString sentence, QWidget& window);

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? sentence_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const QString sentence_;
    QPointer<QWidget> window_;
};

} // namespace ui::qt
