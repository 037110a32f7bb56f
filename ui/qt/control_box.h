#pragma once

#include "ui/control.h"
#include "ui/control_place.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/qt_geometry.h"

#include <QRect>

namespace ui::qt {

// Where a control lies in its parent's client area, in the layout's pixels.
inline QRect boxOf(const ui::Control& control) { return qtRect(ui::placeOf(control)); }

// A box of a client area that lies at `origin` on the window, in the layout's pixels, as pixels
// of the widget that shows that client area. Boxes map from where they lie on the whole window,
// so a control's edges fall on the same screen pixels whichever panel holds it.
inline QRect toClientPixels(const QRect& box, ui::Point origin, const LayoutScale& scale)
{
    const QPoint shift(origin.x, origin.y);
    return scale.toWindow(box.translated(shift)).translated(-scale.toWindow(shift));
}

// The same for a box of `container`'s client area (null: the window's). A repaint that maps many
// boxes of one client area works its origin out once instead.
inline QRect toClientPixels(const QRect& box, const ui::Control* container, const LayoutScale& scale)
{
    return toClientPixels(box, ui::clientOrigin(container), scale);
}

// Where a control lies in the widget of its parent's client area, in that widget's pixels.
inline QRect pixelBoxOf(const ui::Control& control, const LayoutScale& scale)
{
    return toClientPixels(boxOf(control), control.parent(), scale);
}

// Where a control lies in the window's client area, in window pixels: what it covers on screen.
inline QRect windowBoxOf(const ui::Control& control, const LayoutScale& scale)
{
    const ui::Point origin = ui::clientOrigin(control.parent());
    return scale.toWindow(boxOf(control).translated(origin.x, origin.y));
}

} // namespace ui::qt
