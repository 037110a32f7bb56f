#pragma once

#include "ui/control.h"
#include "ui/control_look.h"
#include "ui/form.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/widget_tree.h"

#include <QRect>

#include <vector>

namespace ui::qt {

// The layout boxes a change of look repaints.
std::vector<QRect> damageOf(const ui::Look& before, const ui::Look& now);

// Asks for a repaint of just the places whose look the last events changed: a moving sprite
// repaints where it was and where it is, not the whole window, which keeps a running race cheap.
class RepaintTracker {
public:
    RepaintTracker(ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale);

    void repaintChanges();

private:
    void repaint(const ui::Control& control, const ui::Look& before, const ui::Look& now) const;
    // Where a picture, label or gauge was and where it is now.
    void repaintBoxes(const ui::Control& graphic, const ui::Look& before, const ui::Look& now) const;

    ui::LookTracker looks_;
    const WidgetTree& widgets_;
    const LayoutScale& scale_;
};

} // namespace ui::qt
