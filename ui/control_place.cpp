/*
 * Works out places from the controls' live geometry, without caching.
 */
#include "ui/control_place.h"

#include "ui/panel.h"

#include <algorithm>

namespace ui {

Box placeOf(const Control& control)
{
    return {control.Left, control.Top, std::max(0, control.Width), std::max(0, control.Height)};
}

Point clientOrigin(const Control* container)
{
    Point origin;
    // A bordered panel at (10, 20) inside a borderless one at (5, 5) gives (16, 26).
    for (const Control* c = container; c; c = c->parent()) {
        const auto* panel = dynamic_cast<const Panel*>(c);
        const int border = panel && panel->SingleBorder ? 1 : 0;
        origin.x += c->Left + border;
        origin.y += c->Top + border;
    }
    return origin;
}

} // namespace ui
