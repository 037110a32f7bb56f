#pragma once

#include "ui/font.h"
#include "ui/qt/layout_scale.h"

#include <QPainter>
#include <QRect>

#include <string>

namespace ui::qt {

// Draws `text` in the layout's `font` at `scale` into `box` as QPainter::drawText would, from a
// picture of the caption made once and kept: the view captions, places and clocks are repainted
// many times a second with the sprites that move over or beside them, and at the larger scales
// Qt renders big text from the font's outlines on every repaint. A new string, font, colour,
// box size, scale or desktop scale is a new picture.
void drawCaption(QPainter& painter, const QRect& box, int flags, const std::string& text, const ui::Font& font,
                 const LayoutScale& scale);

} // namespace ui::qt
