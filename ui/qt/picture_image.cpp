/*
 * Turns bitmaps into Qt images in steps: pixel by pixel first, then stretched to the layout size,
 * then scaled to the size on the screen. The plain images and the screen-sized ones each have a
 * static map that holds them until the program ends. A screen-sized image not yet made is built
 * from the plain one, which is made first if need be.
 */
#include "ui/qt/picture_image.h"

#include "ui/qt/qt_color.h"

#include <QPainter>

#include <map>
#include <tuple>
#include <utility>

namespace ui::qt {

QImage toImage(const ui::Bitmap& bitmap, bool transparent)
{
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32_Premultiplied);
    const ui::Color background = bitmap.background();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const ui::Color color = bitmap.pixel(x, y);
            // Each pixel of the background colour turns see-through wherever it lies, inside the
            // picture as well as around it.
            image.setPixel(x, y, transparent && color == background ? qRgba(0, 0, 0, 0) : qtColor(color).rgb());
        }
    return image;
}

const QImage& pictureImage(const ui::Picture& picture, bool transparent)
{
    // The key's picture is kept alive with its image, so its address is never reused.
    static std::map<std::pair<const ui::Bitmap*, bool>, std::pair<ui::Picture, QImage>> made;
    const auto key = std::make_pair(picture.get(), transparent);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, std::make_pair(picture, toImage(*picture, transparent))).first;
    // The reference stays good as the map grows: std::map does not move its elements, and nothing
    // is erased here.
    return it->second.second;
}

namespace {

QImage stretched(const QImage& pixels, const QSize& size)
{
    QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    // Stretched by the same painter as an unscaled window would stretch it, so both agree.
    QPainter painter(&stretched);
    // Source copies the alpha as it is instead of blending it with what is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(stretched.rect(), pixels);
    painter.end();
    return stretched;
}

} // namespace

const QImage& screenImage(const ui::Picture& picture, bool transparent, std::optional<QSize> size,
                          const LayoutScale& scale, const QSize& onScreen)
{
    using Key = std::tuple<const ui::Bitmap*, bool, int, int, int, int>;
    static std::map<Key, std::pair<ui::Picture, QImage>> made;
    const QSize layoutSize = size.value_or(QSize(picture->width(), picture->height()));
    const Key key{picture.get(),       transparent,      layoutSize.width(),
                  layoutSize.height(), onScreen.width(), onScreen.height()};
    auto it = made.find(key);
    if (it == made.end()) {
        const QImage& pixels = pictureImage(picture, transparent);
        const QImage sized = layoutSize == pixels.size() ? pixels : stretched(pixels, layoutSize);
        const int whole = scale.ratio.wholeAbove();
        // At a scale of 1.5, a layout size of 10 x 10 becomes 20 x 20 in whole blocks here and 15
        // x 15 below.
        QImage blocks =
            whole == 1 ? sized : sized.scaled(layoutSize * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Blocks that already have the target size stay sharp, and an empty target leaves them as
        // they are.
        if (blocks.size() != onScreen && !onScreen.isEmpty())
            blocks = blocks.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = made.emplace(key, std::make_pair(picture, std::move(blocks))).first;
    }
    return it->second.second;
}

} // namespace ui::qt
