#pragma once

#include "ui/bitmap.h"
#include "ui/qt/layout_scale.h"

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

// The picture stretched to `size` in the layout's pixels (none: its own size) as it shows on the
// screen at `scale`, `onScreen` pixels large: each layout pixel first a whole block at the whole
// scale at or above `scale`, then, at a scale that is not whole, smoothed down to `onScreen`, so
// each is a block of one colour with at most one blended pixel at its edges. Made once per size
// and kept: a moving sprite takes one of a few sizes that differ by a pixel.
const QImage& screenImage(const ui::Picture& picture, bool transparent, std::optional<QSize> size,
                          const LayoutScale& scale, const QSize& onScreen);

} // namespace ui::qt
