/*
 * Paints a gauge as a black box with a bar laid one layout pixel inside it, split into a filled
 * and an unfilled strip.
 */
#include "ui/qt/painting.h"

#include "ui/qt/qt_color.h"

namespace ui::qt {

void paint(QPainter& painter, const ui::Gauge& gauge, const LayoutScale& scale)
{
    const QRect box = boxOf(gauge);
    if (box.isEmpty())
        return;
    const ui::Point origin = ui::clientOrigin(gauge.parent());
    const auto onScreen = [&](const QRect& part) { return toClientPixels(part, origin, scale); };
    painter.fillRect(onScreen(box), Qt::black);
    // A box two pixels or less across or down has no bar and stays all black.
    const QRect bar = box.adjusted(1, 1, -1, -1);
    if (bar.isEmpty())
        return;
    // In a box 100 wide the bar is 98: 30 filled leaves 68.
    const int filled = gauge.filledWidth(bar.width());
    painter.fillRect(onScreen(QRect(bar.left(), bar.top(), filled, bar.height())), qtColor(gauge.ForeColor));
    painter.fillRect(onScreen(QRect(bar.left() + filled, bar.top(), bar.width() - filled, bar.height())),
                     qtColor(gauge.BackColor));
}

} // namespace ui::qt
