#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui::qt {

// How many of the window's pixels one pixel of the layout takes, across and down. The form
// keeps the layout's coordinates; only the window's widgets and painting go through this.
struct LayoutScale {
    int factor = 1;

    QPoint toWindow(const QPoint& point) const { return point * factor; }
    QSize toWindow(const QSize& size) const { return size * factor; }
    QRect toWindow(const QRect& box) const { return {toWindow(box.topLeft()), toWindow(box.size())}; }
    // A whole window size in the layout's pixels: what a part pixel adds is left over.
    QSize toLayout(const QSize& size) const { return {size.width() / factor, size.height() / factor}; }
};

} // namespace ui::qt
