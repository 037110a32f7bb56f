#include "ui/qt/painting.h"

#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

namespace ui::qt {

void paint(QPainter& painter, const ui::Label& label, const LayoutScale& scale)
{
    const QRect box = pixelBoxOf(label, scale);
    if (!label.Transparent)
        painter.fillRect(box, qtColor(label.Color));
    if (label.Caption.empty())
        return;
    const Qt::Alignment across = label.Alignment == ui::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.setFont(qtFont(label.Font, scale));
    painter.setPen(qtColor(label.Font.color));
    // The stand-in fonts run a little wider than the faces the layout was made for, so a caption
    // may reach past its box rather than lose its last letters.
    painter.drawText(box, across | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(label.Caption));
}

} // namespace ui::qt
