#pragma once

#include "ui/control.h"
#include "ui/qt/client_widget.h"

#include <QAccessibleInterface>
#include <QPointer>

namespace ui::qt {

// A label, gauge or light as a screen reader sees it: a child without a widget of its own inside
// the client area that paints it, the way an item view's cells are. A gauge tells its position
// through the value interface.
class PaintedAccessible final : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    PaintedAccessible(const ui::Control& control, ClientWidget& client);

    const ui::Control& control() const { return control_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // Where it lies on the screen now, at the window's scale.
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface, a gauge's; the game sets its values, nobody else.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    const ui::Control& control_;
    QPointer<ClientWidget> client_;
};

} // namespace ui::qt
