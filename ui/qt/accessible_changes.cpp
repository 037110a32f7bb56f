#include "ui/qt/accessible_changes.h"

#include "ui/control_visit.h"
#include "ui/qt/accessible_texts.h"
#include "ui/qt/client_accessible.h"
#include "ui/qt/window_accessible.h"

#include <QAccessible>

namespace ui::qt {

AccessibleChanges::AccessibleChanges(const ui::Form& form, QWidget& window, const WidgetTree& widgets)
    : form_(form),
      window_(window),
      widgets_(widgets)
{
}

// Gauges, clocks and places change several times a second while a race runs, and none of them
// can hold the focus: their values and texts are read when the user asks, and never sent, or a
// screen reader would read them out over the whole race. A light's colour, a panel's caption and
// a control shown or hidden are sent.
std::optional<AccessibleChanges::Heard> AccessibleChanges::heardOf(const ui::Control& control)
{
    return ui::visit(control, ui::Overloaded{
                                  [](const ui::Panel& panel) -> std::optional<Heard> {
                                      return Heard{QString::fromStdString(panel.Caption), panel.showing()};
                                  },
                                  // their widgets tell of their own changes
                                  [](const ui::OneOf<ui::Button, ui::Edit, ui::ListBox> auto&) -> std::optional<Heard> {
                                      return std::nullopt;
                                  },
                                  // a light tells its colour by its name
                                  [](const ui::Image& image) -> std::optional<Heard> {
                                      if (!readAloud(image))
                                          return std::nullopt;
                                      return Heard{accessibleName(image), image.showing()};
                                  },
                                  [](const ui::OneOf<ui::Label, ui::Gauge> auto& painted) -> std::optional<Heard> {
                                      if (!readAloud(painted))
                                          return std::nullopt;
                                      return Heard{QString(), painted.showing()};
                                  },
                              });
}

void AccessibleChanges::announce(const std::string& text)
{
    if (QAccessible::isActive())
        announcements_.push_back(QString::fromStdString(text));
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
    tellAnnouncements();
}

void AccessibleChanges::tellAnnouncements()
{
    if (auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window_)))
        for (const QString& text : announcements_)
            window->notify(text);
    announcements_.clear();
}

QAccessibleInterface* AccessibleChanges::interfaceOf(const ui::Control& control) const
{
    if (control.windowed())
        return QAccessible::queryAccessibleInterface(widgets_.clientOf(&control));
    auto* client =
        dynamic_cast<ClientAccessible*>(QAccessible::queryAccessibleInterface(widgets_.clientOf(control.parent())));
    return client ? client->paintedChild(control) : nullptr;
}

void AccessibleChanges::tell(const ui::Control& control, const Heard& before, const Heard& now) const
{
    QAccessibleInterface* accessible = interfaceOf(control);
    if (!accessible)
        return;
    if (now.name != before.name) {
        QAccessibleEvent changed(accessible, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // A panel's widget says itself when it is shown or hidden.
    if (now.showing != before.showing && !control.windowed()) {
        QAccessibleEvent changed(accessible, now.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace ui::qt
