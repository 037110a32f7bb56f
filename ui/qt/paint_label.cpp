#include "ui/qt/painting.h"

#include "ui/qt/caption_image.h"
#include "ui/qt/qt_color.h"

namespace ui::qt {

void paint(QPainter& painter, const ui::Label& label, const LayoutScale& scale)
{
    const QRect box = pixelBoxOf(label, scale);
    if (!label.Transparent)
        painter.fillRect(box, qtColor(label.Color));
    if (label.Caption->empty())
        return;
    const Qt::Alignment across = label.Alignment == ui::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    // The stand-in fonts run a little wider than the faces the layout was made for, so a caption
    // may reach past its box rather than lose its last letters.
    drawCaption(painter, box, across | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, label.Caption, label.Font,
                scale);
}

} // namespace ui::qt
