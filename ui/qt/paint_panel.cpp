#include "ui/qt/painting.h"

#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

namespace ui::qt {

namespace {

// One pixel of bevel: light above and left, dark below and right for a raised one, the other
// way round for a lowered one. Returns what lies inside it.
QRect paintBevel(QPainter& painter, const QRect& box, ui::Bevel bevel, const LayoutScale& scale)
{
    if (bevel == ui::Bevel::None || box.isEmpty())
        return box;
    const QColor light = qtColor(ui::Color::White);
    const QColor dark = qtColor(ui::Color::Gray);
    const bool raised = bevel == ui::Bevel::Raised;
    const QColor& topLeft = raised ? light : dark;
    const QColor& bottomRight = raised ? dark : light;
    painter.fillRect(scale.toWindow(QRect(box.left(), box.top(), box.width() - 1, 1)), topLeft);
    painter.fillRect(scale.toWindow(QRect(box.left(), box.top(), 1, box.height() - 1)), topLeft);
    painter.fillRect(scale.toWindow(QRect(box.left(), box.bottom(), box.width(), 1)), bottomRight);
    painter.fillRect(scale.toWindow(QRect(box.right(), box.top(), 1, box.height())), bottomRight);
    return box.adjusted(1, 1, -1, -1);
}

} // namespace

void paintPanel(QPainter& painter, const ui::Panel& panel, const QRect& client, const LayoutScale& scale)
{
    painter.fillRect(scale.toWindow(client), qtColor(panel.Color));
    const QRect outside = paintBevel(painter, client, panel.BevelOuter, scale);
    const QRect inside = paintBevel(painter, outside, panel.BevelInner, scale);
    if (panel.Caption.empty())
        return;
    painter.setFont(qtFont(panel.Font, scale.factor));
    painter.setPen(qtColor(panel.Font.color));
    painter.drawText(scale.toWindow(inside), Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdString(panel.Caption));
}

} // namespace ui::qt
