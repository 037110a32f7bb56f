#include "ui/qt/caption_image.h"

#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

#include <QFontMetrics>
#include <QImage>

#include <cstddef>
#include <functional>
#include <map>
#include <tuple>

namespace ui::qt {

namespace {

struct Caption {
    QImage pixels;
    QPoint offset; // of the picture's top-left corner from the box's
};

using CaptionKey =
    std::tuple<std::string, std::string, int, bool, bool, bool, ui::Color, int, int, int, int, int, qreal>;
// The same key by reference to the caption's strings, to look it up without copying them.
using CaptionKeyView = std::tuple<const std::string&, const std::string&, int, bool, bool, bool, ui::Color, int, int,
                                  int, int, int, qreal>;

// Far more than one screen shows; a race's clocks count through many texts, which must not pile up.
constexpr std::size_t KeptCaptions = 512;

// Where the text's pixels may fall inside (or, unclipped, around) a box at the origin: the text's
// bounds, widened for the glyphs that reach past their advance, such as italics.
QRect reachOf(const QRect& box, int flags, const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 4 + 1;
    const QRect reach = metrics.boundingRect(box, flags, text).adjusted(-margin, -margin, margin, margin);
    return flags & Qt::TextDontClip ? reach : reach.intersected(box);
}

// Only the part of the box the text covers, on a see-through picture: the caption of a view spans
// the whole view, and every repaint of a sprite blends what lies under it.
Caption drawnCaption(const QSize& size, int flags, const QString& text, const QFont& font, const QColor& color,
                     qreal devicePixelRatio)
{
    const QRect box(QPoint(0, 0), size);
    const QRect reach = reachOf(box, flags, text, font);
    QImage pixels((reach.size().toSizeF() * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(devicePixelRatio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.translate(-reach.topLeft());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, flags, text);
    painter.end();
    return {pixels, reach.topLeft()};
}

} // namespace

void drawCaption(QPainter& painter, const QRect& box, int flags, const std::string& text, const ui::Font& font,
                 const LayoutScale& scale)
{
    static std::map<CaptionKey, Caption, std::less<>> kept;
    const qreal devicePixelRatio = painter.device()->devicePixelRatioF();
    const CaptionKeyView key{text,           font.face,  font.pixelSize,     font.bold,          font.italic,
                             font.underline, font.color, scale.ratio.screen, scale.ratio.layout, box.width(),
                             box.height(),   flags,      devicePixelRatio};
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= KeptCaptions)
            kept.clear();
        it = kept.emplace(CaptionKey(key), drawnCaption(box.size(), flags, QString::fromStdString(text),
                                                        qtFont(font, scale), qtColor(font.color), devicePixelRatio))
                 .first;
    }
    if (!it->second.pixels.isNull())
        painter.drawImage(box.topLeft() + it->second.offset, it->second.pixels);
}

} // namespace ui::qt
