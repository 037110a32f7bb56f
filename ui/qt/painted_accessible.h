#pragma once

#include "ui/control.h"
#include "ui/qt/childless_accessible.h"
#include "ui/qt/client_widget.h"

#include <QPointer>

namespace ui::qt {

// A label, gauge or light as a screen reader sees it: a child without a widget of its own inside
// the client area that paints it, the way an item view's cells are. A gauge tells its position
// through the value interface. A label and a gauge also hold, as their text, what a review of the
// screen reads of them, asked afresh every time: their changes are never sent (see
// AccessibleChanges), so a name or value a screen reader keeps may be old.
class PaintedAccessible final : public ChildlessAccessible,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface {
public:
    PaintedAccessible(const ui::Control& control, ClientWidget& client);

    const ui::Control& control() const { return control_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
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

    // QAccessibleTextInterface, read-only, with no caret and no selection; every character lies
    // in the control's box, as the text is not drawn.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(reading().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    bool hasReading() const;
    QString reading() const;

    const ui::Control& control_;
    QPointer<ClientWidget> client_;
};

} // namespace ui::qt
