#include "ui/qt/painting.h"

#include "ui/qt/picture_image.h"

#include <algorithm>

namespace ui::qt {

void paint(QPainter& painter, const ui::Image& image, const LayoutScale& scale)
{
    if (!image.Picture())
        return;
    const QImage& pixels = pictureImage(image.Picture(), image.Transparent);
    const QRect box = boxOf(image);
    // The painter never smooths: each picture pixel stays a sharp block at any size.
    if (image.Stretch) {
        if (scale.factor == 1 || box.isEmpty())
            painter.drawImage(box, pixels);
        else
            painter.drawImage(scale.toWindow(box), stretchedImage(image.Picture(), image.Transparent, box.size()));
        return;
    }
    // Unstretched, the picture sits in the top-left corner and is cut off at the control's edge.
    const QRect shown(0, 0, std::min(box.width(), pixels.width()), std::min(box.height(), pixels.height()));
    painter.drawImage(scale.toWindow(shown.translated(box.topLeft())), pixels, shown);
}

} // namespace ui::qt
