#pragma once

#include "ui/bitmap.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace ui::qt {

// The picture as an image, its background colour (bottom-left pixel) see-through if
// `transparent`.
QImage toImage(const ui::Bitmap& bitmap, bool transparent);

// The same, made once per picture and kept: pictures never change, and the sprites are drawn
// many times a second.
const QImage& pictureImage(const ui::Picture& picture, bool transparent);

// The picture stretched to `size` in the layout's pixels (none: its own size), then each of those
// pixels a `whole` x `whole` block: made once per size and scale and kept, so a scaled window
// shows each layout pixel as a block and not a stretch of its own.
const QImage& screenImage(const ui::Picture& picture, bool transparent, std::optional<QSize> size, int whole);

} // namespace ui::qt
