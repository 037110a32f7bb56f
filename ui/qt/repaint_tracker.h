#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/widget_tree.h"

#include <QRect>

#include <string>
#include <vector>

namespace ui::qt {

// Finds what the last events changed in how the panels and their images, labels and gauges look,
// and asks for a repaint of just those places: a moving sprite repaints where it was and where
// it is, not the whole window, which keeps a running race cheap.
class RepaintTracker {
public:
    RepaintTracker(const ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale);

    void repaintChanges();

private:
    // Everything a panel's client area draws of one control.
    struct Look {
        bool visible = false;
        QRect box;
        const ui::Bitmap* picture = nullptr;
        bool transparent = false;
        bool stretch = false;
        std::string caption;
        ui::Alignment alignment = ui::Alignment::Left;
        ui::Color color = ui::Color::Black;
        ui::Bevel bevelInner = ui::Bevel::None;
        ui::Bevel bevelOuter = ui::Bevel::None;
        ui::Font font;
        int progress = 0;
        int minValue = 0;
        int maxValue = 0;
        ui::Color fore = ui::Color::Black;
        ui::Color back = ui::Color::Black;

        friend bool operator==(const Look&, const Look&) = default;
    };

    static Look lookOf(const ui::Control& control);
    void repaint(const ui::Control& control, const Look& before, const Look& now) const;

    const ui::Form& form_;
    const WidgetTree& widgets_;
    const LayoutScale& scale_;
    std::vector<Look> looks_; // by position in the form's controls
};

} // namespace ui::qt
