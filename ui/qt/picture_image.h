#pragma once

#include "ui/bitmap.h"

#include <QImage>

namespace ui::qt {

// The picture as an image, its background colour (bottom-left pixel) see-through if
// `transparent`.
QImage toImage(const ui::Bitmap& bitmap, bool transparent);

// The same, made once per picture and kept: pictures never change, and the sprites are drawn
// many times a second.
const QImage& pictureImage(const ui::Picture& picture, bool transparent);

} // namespace ui::qt
