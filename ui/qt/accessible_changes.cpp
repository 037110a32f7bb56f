#include "ui/qt/accessible_changes.h"

#include "ui/control_visit.h"
#include "ui/qt/accessible_texts.h"
#include "ui/qt/client_accessible.h"

#include <QAccessible>

namespace ui::qt {

AccessibleChanges::AccessibleChanges(const ui::Form& form, const WidgetTree& widgets) : form_(form), widgets_(widgets)
{
}

std::optional<AccessibleChanges::Heard> AccessibleChanges::heardOf(const ui::Control& control)
{
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Panel& panel) -> std::optional<Heard> {
                             return Heard{QString::fromStdString(panel.Caption), 0, panel.showing()};
                         },
                         // their widgets tell of their own changes
                         [](const ui::OneOf<ui::Button, ui::Edit, ui::ListBox> auto&) -> std::optional<Heard> {
                             return std::nullopt;
                         },
                         [](const ui::OneOf<ui::Image, ui::Label, ui::Gauge> auto& painted) -> std::optional<Heard> {
                             if (!readAloud(painted))
                                 return std::nullopt;
                             return Heard{accessibleName(painted), accessibleRange(painted).value, painted.showing()};
                         },
                     });
}

void AccessibleChanges::report()
{
    // Qt drops every change event while no screen reader listens; so do the comparisons.
    if (!QAccessible::isActive())
        return;
    const auto& controls = form_.controls();
    const bool firstLook = heard_.empty();
    heard_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        std::optional<Heard> now = heardOf(*controls[i]);
        if (!now || now == heard_[i])
            continue;
        if (!firstLook)
            tell(*controls[i], *heard_[i], *now);
        heard_[i] = std::move(now);
    }
}

QAccessibleInterface* AccessibleChanges::interfaceOf(const ui::Control& control) const
{
    if (control.windowed())
        return QAccessible::queryAccessibleInterface(widgets_.clientOf(&control));
    auto* client =
        dynamic_cast<ClientAccessible*>(QAccessible::queryAccessibleInterface(widgets_.clientOf(control.parent())));
    return client ? client->paintedChild(control) : nullptr;
}

// Gauges and clocks change several times a second while a race runs. They send the plain change
// events, which a screen reader reads when the user asks or when it follows that control, and
// never an announcement or a live region, which would talk over the whole race.
void AccessibleChanges::tell(const ui::Control& control, const Heard& before, const Heard& now) const
{
    QAccessibleInterface* accessible = interfaceOf(control);
    if (!accessible)
        return;
    if (now.name != before.name) {
        QAccessibleEvent changed(accessible, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (now.value != before.value) {
        QAccessibleValueChangeEvent changed(accessible, now.value);
        QAccessible::updateAccessibility(&changed);
    }
    // A panel's widget says itself when it is shown or hidden.
    if (now.showing != before.showing && !control.windowed()) {
        QAccessibleEvent changed(accessible, now.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace ui::qt
