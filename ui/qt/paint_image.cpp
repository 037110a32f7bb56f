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
    // Blown up to a whole scale in blocks first; only a scale that is not whole takes the last
    // step smoothly, so each picture pixel stays a block with at most one blended pixel at its
    // edges.
    const int whole = scale.ratio.wholeAbove();
    const QImage& blocks = image.Stretch ? screenImage(image.Picture(), image.Transparent, box.size(), whole)
                                         : screenImage(image.Picture(), image.Transparent, std::nullopt, whole);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !scale.ratio.isWhole());
    // Unstretched, the picture sits in the top-left corner and is cut off at the control's edge.
    const QRect shown(0, 0, std::min(box.width(), blocks.width() / whole),
                      std::min(box.height(), blocks.height() / whole));
    const QRect source(shown.topLeft() * whole, shown.size() * whole);
    painter.drawImage(toClientPixels(shown.translated(box.topLeft()), image.parent(), scale), blocks, source);
}

} // namespace ui::qt
