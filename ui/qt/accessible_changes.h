#pragma once

#include "ui/control.h"
#include "ui/form.h"
#include "ui/qt/widget_tree.h"

#include <QAccessibleInterface>
#include <QString>

#include <optional>
#include <vector>

namespace ui::qt {

// Tells a screen reader what the last events changed in what the panels paint: a label's text,
// a gauge's position, a light's colour, a control shown or hidden, a panel's caption. The widgets
// tell their own changes. Costs nothing while no screen reader listens.
class AccessibleChanges {
public:
    AccessibleChanges(const ui::Form& form, const WidgetTree& widgets);

    void report();

private:
    // What a screen reader last heard of one control.
    struct Heard {
        QString name;
        int value = 0;
        bool showing = false;

        friend bool operator==(const Heard&, const Heard&) = default;
    };

    static std::optional<Heard> heardOf(const ui::Control& control);
    QAccessibleInterface* interfaceOf(const ui::Control& control) const;
    void tell(const ui::Control& control, const Heard& before, const Heard& now) const;

    const ui::Form& form_;
    const WidgetTree& widgets_;
    std::vector<std::optional<Heard>> heard_; // by position in the form's controls; empty: not yet listened
};

} // namespace ui::qt
