/*
 * Describes a control that is painted on the client widget, and so has no widget of its own, to
 * assistive technology. The client's accessible object is its parent, and the client gives it its
 * window and its place on the screen. The client can go away first, so the methods that use it
 * test it for null. Texts, values and role are worked out from the control at each call, so they
 * follow its changes.
 */
#include "ui/qt/painted_accessible.h"

#include "ui/control_visit.h"
#include "ui/qt/accessible_texts.h"
#include "ui/qt/control_box.h"

#include <QWidget>

#include <algorithm>

namespace ui::qt {

PaintedAccessible::PaintedAccessible(const ui::Control& control, ClientWidget& client)
    : control_(control),
      client_(&client)
{
}

bool PaintedAccessible::isValid() const { return !client_.isNull(); }

QWindow* PaintedAccessible::window() const { return client_ ? client_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PaintedAccessible::parent() const
{
    return client_ ? QAccessible::queryAccessibleInterface(client_.data()) : nullptr;
}

QString PaintedAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return accessibleName(control_);
    case QAccessible::Description:
        return accessibleDescription(control_);
    case QAccessible::Value:
        return holdsValue(control_) ? QString::number(accessibleRange(control_).value) : QString();
    default:
        return {};
    }
}

QRect PaintedAccessible::rect() const
{
    if (!client_)
        return {};
    // The box is in the client's pixels: only its corner needs mapping to the screen, its size
    // stays.
    const QRect box = pixelBoxOf(control_, client_->scale());
    return {client_->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::Role PaintedAccessible::role() const { return accessibleRole(control_); }

QAccessible::State PaintedAccessible::state() const
{
    QAccessible::State state;
    // The null test comes first, so a client that is gone counts as invisible and isn't asked
    // further.
    state.invisible = !client_ || !client_->isVisible() || !control_.showing();
    state.readOnly = true;
    return state;
}

// The cast to the interface comes before the conversion to a void pointer: each base can lie at
// its own address, and the caller turns the pointer straight back into that interface.
void* PaintedAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface && holdsValue(control_))
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface && hasReading())
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QVariant PaintedAccessible::currentValue() const { return accessibleRange(control_).value; }

QVariant PaintedAccessible::maximumValue() const { return accessibleRange(control_).maximum; }

QVariant PaintedAccessible::minimumValue() const { return accessibleRange(control_).minimum; }

bool PaintedAccessible::hasReading() const
{
    // No branch catches the rest, so a kind of control in neither list has no overload here.
    return ui::visit(control_, ui::Overloaded{
                                   [](const ui::OneOf<ui::Label, ui::Gauge> auto&) { return true; },
                                   [](const ui::OneOf<ui::Image, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                                       return false;
                                   },
                               });
}

QString PaintedAccessible::reading() const { return accessibleReading(control_); }

QString PaintedAccessible::text(int startOffset, int endOffset) const
{
    // A negative end means the text's end. Of 10 characters, 3 to -1 gives the last seven, 8 to 20
    // the last two, and 5 to 2 none, as the start is held to the end.
    const QString all = reading();
    const int end = endOffset < 0 ? all.size() : std::min(endOffset, static_cast<int>(all.size()));
    const int start = std::clamp(startOffset, 0, end);
    return all.mid(start, end - start);
}

QString PaintedAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of no attributes over the whole text.
    *startOffset = 0;
    *endOffset = std::max(characterCount(), offset);
    return {};
}

} // namespace ui::qt
