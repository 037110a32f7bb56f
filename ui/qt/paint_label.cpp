#include "ui/qt/painting.h"

#include "ui/qt/qt_color.h"

namespace ui::qt {

std::optional<CaptionPlace> captionOf(const ui::Label& label, const LayoutScale& scale)
{
    if (label.Caption->empty())
        return std::nullopt;
    const Qt::Alignment across = label.Alignment == ui::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    // The stand-in fonts run a little wider than the faces the layout was made for, so a caption
    // may reach past its box rather than lose its last letters.
    const int flags = static_cast<int>(across | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip;
    return CaptionPlace{pixelBoxOf(label, scale), flags, label.Caption, label.Font};
}

void paint(QPainter& painter, const ui::Label& label, const LayoutScale& scale)
{
    if (!label.Transparent)
        painter.fillRect(pixelBoxOf(label, scale), qtColor(label.Color));
    if (const auto caption = captionOf(label, scale))
        drawCaption(painter, *caption, scale);
}

} // namespace ui::qt
