#pragma once

#include "ui/font.h"
#include "ui/qt/layout_scale.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ui::qt {

// A caption as a label or a panel draws it: into `box`, aligned by Qt's `flags`.
struct CaptionPlace {
    QRect box;
    int flags;
    const std::string& text;
    const ui::Font& font;
};

// Draws a caption in the layout's font at `scale` as QPainter::drawText would, from a picture of
// it made once and kept: the view captions, places and clocks are repainted many times a second
// with the sprites that move over or beside them, and at the larger scales Qt renders big text
// from the font's outlines on every repaint. A new string, font, colour, box size, scale or
// desktop scale is a new picture.
void drawCaption(QPainter& painter, const CaptionPlace& caption, const LayoutScale& scale);

// The kept picture of a caption and where it lies, found once for a repaint that draws it into
// many rectangles, most of which it does not meet.
struct CaptionPicture {
    QImage pixels;
    QPoint at;
    QRect reach() const; // where its pixels fall
};
CaptionPicture captionPicture(const CaptionPlace& caption, const LayoutScale& scale, qreal devicePixelRatio);
void drawCaption(QPainter& painter, const CaptionPicture& picture);

// Makes the pictures of captions a repaint is about to draw on threads of their own, each face on
// one of them, while the window's thread goes on; drawCaption takes each from here, waiting for
// it if it is not done yet. A first frame draws a few dozen captions in some ten faces, and each
// face Qt loads for a thread costs it as much as drawing several captions; Qt loads one face at a
// time, so the gain is in the window's own work meanwhile. The captions are given up, and their
// threads stopped, when this is destroyed.
class PreparedCaptions {
public:
    // For a window of `devicePixelRatio`; what is already kept is not made again.
    PreparedCaptions(const std::vector<CaptionPlace>& captions, const LayoutScale& scale, qreal devicePixelRatio);
    ~PreparedCaptions();
    PreparedCaptions(const PreparedCaptions&) = delete;
    PreparedCaptions& operator=(const PreparedCaptions&) = delete;

    // How many of what this makes no repaint has drawn yet.
    std::size_t untaken() const;

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

} // namespace ui::qt
