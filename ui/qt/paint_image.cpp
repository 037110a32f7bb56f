#include "ui/qt/painting.h"

#include "ui/qt/picture_image.h"

#include <algorithm>

namespace ui::qt {

void paintImage(QPainter& painter, const ui::Image& image)
{
    if (!image.Picture())
        return;
    const QImage& pixels = pictureImage(image.Picture(), image.Transparent);
    const QRect box = boxOf(image);
    if (image.Stretch) {
        painter.drawImage(box, pixels); // the painter never smooths: pixel art stays sharp
        return;
    }
    // Unstretched, the picture sits in the top-left corner and is cut off at the control's edge.
    const QRect shown(0, 0, std::min(box.width(), pixels.width()), std::min(box.height(), pixels.height()));
    painter.drawImage(box.topLeft(), pixels, shown);
}

} // namespace ui::qt
