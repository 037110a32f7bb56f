#pragma once

#include "ui/bitmap.h"

#include <QImage>
#include <QSize>

namespace ui::qt {

// The picture as an image, its background colour (bottom-left pixel) see-through if
// `transparent`.
QImage toImage(const ui::Bitmap& bitmap, bool transparent);

// The same, made once per picture and kept: pictures never change, and the sprites are drawn
// many times a second.
const QImage& pictureImage(const ui::Picture& picture, bool transparent);

// The picture stretched to `size` in the layout's pixels, made once per size and kept, so that a
// scaled window shows each of its pixels as a block and not a stretch of its own.
const QImage& stretchedImage(const ui::Picture& picture, bool transparent, const QSize& size);

} // namespace ui::qt
