#pragma once

#include "ui/control.h"
#include "ui/control_look.h"
#include "ui/form.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/widget_tree.h"

#include <QRect>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace ui::qt {

// The layout boxes a change of look repaints: none, one or two. Kept off the heap, as a race asks
// for one per sprite and tick.
class Damage {
public:
    void add(const QRect& box) { boxes_[count_++] = box; }
    const QRect* begin() const { return boxes_.data(); }
    const QRect* end() const { return boxes_.data() + count_; }

private:
    std::array<QRect, 2> boxes_;
    std::size_t count_ = 0;
};
Damage damageOf(const ui::Look& before, const ui::Look& now);

// Joins any two of `boxes` into the one box around both while that adds no more than `slack`
// pixels to the two apart, till no two join.
void joinNear(std::vector<QRect>& boxes, long long slack);

// Asks for a repaint of just the places whose look the last events changed: a moving sprite
// repaints where it was and where it is, not the whole window, which keeps a running race cheap.
// Places that lie close, such as cars side by side, are repainted as one where that costs no more
// than a few pixels more: each place is a clip of its own and a rectangle more for the window
// system.
class RepaintTracker {
public:
    RepaintTracker(const ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale);

    // `changed`: the controls whose look may have changed since the last call.
    void repaintChanges(std::span<const ui::Control* const> changed);

private:
    void repaint(const ui::Control& control, const ui::Look& before, const ui::Look& now);
    // Where a picture, label or gauge was and where it is now.
    void repaintBoxes(const ui::Control& graphic, const ui::Look& before, const ui::Look& now);
    void repaintParts();

    // What the changes of one refresh repaint in one client area, in its pixels.
    struct Parts {
        ClientWidget* client;
        std::vector<QRect> areas;
    };

    ui::LookTracker looks_;
    std::vector<Parts> parts_; // kept between refreshes for their memory
    const WidgetTree& widgets_;
    const LayoutScale& scale_;
};

} // namespace ui::qt
