/*
 * Draws an image control's picture at the window's scale, stretched to the control's box or cut
 * off at it.
 */
#include "ui/qt/painting.h"

#include "ui/qt/picture_image.h"

#include <algorithm>

namespace ui::qt {

void paint(QPainter& painter, const ui::Image& image, const LayoutScale& scale)
{
    if (!image.Picture())
        return;
    const QRect box = boxOf(image);
    if (box.isEmpty())
        return;
    // Unstretched, the picture sits in the top-left corner and is cut off at the control's edge.
    const QSize pictureSize = image.Stretch ? box.size() : QSize(image.Picture()->width(), image.Picture()->height());
    // A 50 by 20 picture in a 30 by 40 box shows 30 by 20.
    const QRect shown(0, 0, std::min(box.width(), pictureSize.width()), std::min(box.height(), pictureSize.height()));
    const ui::Point origin = ui::clientOrigin(image.parent());
    const QRect target = toClientPixels(QRect(box.topLeft(), pictureSize), origin, scale);
    const QRect clip = toClientPixels(shown.translated(box.topLeft()), origin, scale);
    const std::optional<QSize> stretched = image.Stretch ? std::optional(box.size()) : std::nullopt;
    // The size asked for is the whole picture's, not the clipped part's, so cutting it off doesn't
    // squeeze it.
    const QImage& pixels = screenImage(image.Picture(), image.Transparent, stretched, scale, target.size());
    // The source rectangle counts from the picture's own corner, hence the subtraction.
    painter.drawImage(clip.topLeft(), pixels, QRect(clip.topLeft() - target.topLeft(), clip.size()));
}

} // namespace ui::qt
