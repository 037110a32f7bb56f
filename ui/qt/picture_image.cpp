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
    return it->second.second;
}

const QImage& stretchedImage(const ui::Picture& picture, bool transparent, const QSize& size)
{
    using Key = std::tuple<const ui::Bitmap*, bool, int, int>;
    static std::map<Key, std::pair<ui::Picture, QImage>> made;
    const Key key{picture.get(), transparent, size.width(), size.height()};
    auto it = made.find(key);
    if (it == made.end()) {
        QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
        stretched.fill(Qt::transparent);
        // Stretched by the same painter as an unscaled window stretches it, so both agree.
        QPainter painter(&stretched);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(stretched.rect(), pictureImage(picture, transparent));
        painter.end();
        it = made.emplace(key, std::make_pair(picture, std::move(stretched))).first;
    }
    return it->second.second;
}

} // namespace ui::qt
