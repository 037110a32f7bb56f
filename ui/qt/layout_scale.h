#pragma once

#include "ui/scale.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui::qt {

// How many of the window's pixels one pixel of the layout takes, across and down, whole or not.
// The form keeps the layout's coordinates; only the window's widgets and painting go through
// this. Boxes map edge by edge, rounded to whole window pixels, so neighbours still meet.
struct LayoutScale {
    ui::Scale ratio;

    QPoint toWindow(const QPoint& point) const { return {ratio.toScreen(point.x()), ratio.toScreen(point.y())}; }
    QRect toWindow(const QRect& box) const
    {
        const QPoint topLeft = toWindow(box.topLeft());
        const QPoint pastEnd = toWindow(box.topLeft() + QPoint(box.width(), box.height()));
        return {topLeft, QSize(pastEnd.x() - topLeft.x(), pastEnd.y() - topLeft.y())};
    }
    // A whole window size in the layout's pixels: what a part pixel adds is left over.
    QSize toLayout(const QSize& size) const { return {ratio.toLayout(size.width()), ratio.toLayout(size.height())}; }
    // A length of the layout, such as a font's height, in window pixels.
    int toWindow(int length) const { return ratio.toScreen(length); }
};

} // namespace ui::qt
