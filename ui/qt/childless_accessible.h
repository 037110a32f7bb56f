#pragma once

#include <QAccessibleInterface>

namespace ui::qt {

// What a screen reader sees of an object the window paints or tells, not a widget: it has no
// Qt object and no children, and nobody sets its texts.
class ChildlessAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

} // namespace ui::qt
