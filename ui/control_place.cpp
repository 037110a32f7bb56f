/*
 * Computes a control's box within its parent and a container's origin on the window, the latter by
 * summing offsets up the parent chain.
 */
#include "ui/control_place.h"

#include "ui/control_visit.h"

#include <algorithm>

namespace ui {

Box placeOf(const Control& control)
{
    return {control.Left, control.Top, std::max(0, control.Width.get()), std::max(0, control.Height.get())};
}

Point clientOrigin(const Control* container)
{
    Point origin;
    for (const Control* c = container; c; c = c->parent()) {
        const int border =
            visit(*c, Overloaded{
                          [](const Panel& panel) { return panel.SingleBorder ? 1 : 0; },
                          [](const OneOf<Image, Label, Gauge, Button, Edit, ListBox> auto&) { return 0; },
                      });
        // A bordered panel at Left 10 inside a borderless one at Left 5 gives 11 + 5 = 16.
        origin.x += c->Left + border;
        origin.y += c->Top + border;
    }
    return origin;
}

} // namespace ui
