#include "ui/qt/picture_image.h"

#include "ui/qt/qt_color.h"

#include <map>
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

} // namespace ui::qt
