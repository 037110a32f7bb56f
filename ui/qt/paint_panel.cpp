#include "ui/qt/painting.h"

#include "ui/qt/qt_color.h"

namespace ui::qt {

namespace {

// One layout pixel of bevel, `thickness` window pixels wide: light above and left, dark below
// and right for a raised one, the other way round for a lowered one. Returns what lies inside it.
QRect paintBevel(QPainter& painter, const QRect& box, ui::Bevel bevel, int thickness)
{
    if (bevel == ui::Bevel::None || box.isEmpty())
        return box;
    const QColor light = qtColor(ui::Color::White);
    const QColor dark = qtColor(ui::Color::Gray);
    const bool raised = bevel == ui::Bevel::Raised;
    const QColor& topLeft = raised ? light : dark;
    const QColor& bottomRight = raised ? dark : light;
    painter.fillRect(box.left(), box.top(), box.width() - thickness, thickness, topLeft);
    painter.fillRect(box.left(), box.top(), thickness, box.height() - thickness, topLeft);
    painter.fillRect(box.left(), box.bottom() - thickness + 1, box.width(), thickness, bottomRight);
    painter.fillRect(box.right() - thickness + 1, box.top(), thickness, box.height(), bottomRight);
    return box.adjusted(thickness, thickness, -thickness, -thickness);
}

// Every bevel line equally thick, whatever the scale: a whole number of window pixels.
int bevelThickness(const LayoutScale& scale) { return scale.ratio.nearestWhole(); }

QRect insideBevels(const ui::Panel& panel, const QRect& client, const LayoutScale& scale)
{
    const int bevels = (panel.BevelOuter != ui::Bevel::None) + (panel.BevelInner != ui::Bevel::None);
    const int inset = bevels * bevelThickness(scale);
    return client.adjusted(inset, inset, -inset, -inset);
}

} // namespace

std::optional<CaptionPlace> captionOf(const ui::Panel& panel, const QRect& client, const LayoutScale& scale)
{
    if (panel.Caption->empty() || client.isEmpty())
        return std::nullopt;
    return CaptionPlace{insideBevels(panel, client, scale), Qt::AlignCenter | Qt::TextSingleLine, panel.Caption,
                        panel.Font};
}

void paintPanelFace(QPainter& painter, const ui::Panel& panel, const QRect& client, const QRect& area,
                    const LayoutScale& scale)
{
    painter.fillRect(area & client, qtColor(panel.Color));
    if (client.isEmpty())
        return;
    // Most of a race's rectangles lie well inside the bevels, which they would only clip away.
    if (!insideBevels(panel, client, scale).contains(area)) {
        const int thickness = bevelThickness(scale);
        paintBevel(painter, paintBevel(painter, client, panel.BevelOuter, thickness), panel.BevelInner, thickness);
    }
}

} // namespace ui::qt
