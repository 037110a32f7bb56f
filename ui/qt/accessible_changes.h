#pragma once

#include "ui/control.h"
#include "ui/form.h"
#include "ui/qt/widget_tree.h"

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

// Tells a screen reader what the last events changed in what the panels paint: a light's colour,
// a control shown or hidden, a panel's caption; then the moments the game announced. The widgets
// tell their own changes. Costs nothing while no screen reader listens.
class AccessibleChanges {
public:
    AccessibleChanges(const ui::Form& form, QWidget& window, const WidgetTree& widgets);

    // Told at the next report, after what the same event changed.
    void announce(const std::string& text);
    void report();

private:
    // What a screen reader last heard of one control.
    struct Heard {
        QString name;
        bool showing = false;

        friend bool operator==(const Heard&, const Heard&) = default;
    };

    static std::optional<Heard> heardOf(const ui::Control& control);
    QAccessibleInterface* interfaceOf(const ui::Control& control) const;
    void tell(const ui::Control& control, const Heard& before, const Heard& now) const;

    void tellAnnouncements();

    const ui::Form& form_;
    QWidget& window_;
    const WidgetTree& widgets_;
    std::vector<QString> announcements_;      // not yet told
    std::vector<std::optional<Heard>> heard_; // by position in the form's controls; empty: not yet listened
};

} // namespace ui::qt
