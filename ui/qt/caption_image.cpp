#include "ui/qt/caption_image.h"

#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <stop_token>
#include <thread>
#include <tuple>
#include <utility>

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

CaptionKeyView keyOf(const CaptionPlace& caption, const LayoutScale& scale, qreal devicePixelRatio)
{
    const ui::Font& font = caption.font;
    return {caption.text,         font.face,     font.pixelSize,     font.bold,          font.italic,
            font.underline,       font.color,    scale.ratio.screen, scale.ratio.layout, caption.box.width(),
            caption.box.height(), caption.flags, devicePixelRatio};
}

// Far more than one screen shows; a race's clocks count through many texts, which must not pile up.
constexpr std::size_t KeptCaptions = 512;

// Only the window's thread reads or changes these.
std::map<CaptionKey, Caption, std::less<>>& keptCaptions()
{
    static std::map<CaptionKey, Caption, std::less<>> kept;
    return kept;
}
// What PreparedCaptions are making.
std::map<CaptionKey, std::future<Caption>, std::less<>>& comingCaptions()
{
    static std::map<CaptionKey, std::future<Caption>, std::less<>> coming;
    return coming;
}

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
// the whole view, and every repaint of a sprite blends what lies under it. Any thread may draw.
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

// A caption to be made away from the window's thread, from copies of what it is made of.
struct CaptionOrder {
    QSize size;
    int flags;
    QString text;
    ui::Font font;
    std::promise<Caption> made;
};

void makeAll(const std::stop_token& stop, std::vector<CaptionOrder>& orders, const LayoutScale& scale,
             qreal devicePixelRatio)
{
    for (CaptionOrder& order : orders) {
        if (stop.stop_requested())
            return;
        order.made.set_value(drawnCaption(order.size, order.flags, order.text, qtFont(order.font, scale),
                                          qtColor(order.font.color), devicePixelRatio));
    }
}

// Captions in one face share a thread, which loads that face once.
using FaceKey = std::tuple<std::string, int, bool, bool, bool>;
FaceKey faceOf(const ui::Font& font) { return {font.face, font.pixelSize, font.bold, font.italic, font.underline}; }

} // namespace

CaptionPicture captionPicture(const CaptionPlace& caption, const LayoutScale& scale, qreal devicePixelRatio)
{
    auto& kept = keptCaptions();
    const CaptionKeyView key = keyOf(caption, scale, devicePixelRatio);
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= KeptCaptions)
            kept.clear();
        auto& coming = comingCaptions();
        const auto made = coming.find(key);
        if (made != coming.end()) {
            it = kept.emplace(made->first, made->second.get()).first;
            coming.erase(made);
        } else {
            it = kept.emplace(CaptionKey(key),
                              drawnCaption(caption.box.size(), caption.flags, QString::fromStdString(caption.text),
                                           qtFont(caption.font, scale), qtColor(caption.font.color), devicePixelRatio))
                     .first;
        }
    }
    return {it->second.pixels, caption.box.topLeft() + it->second.offset};
}

QRect CaptionPicture::reach() const { return {at, pixels.deviceIndependentSize().toSize()}; }

void drawCaption(QPainter& painter, const CaptionPicture& picture)
{
    if (!picture.pixels.isNull())
        painter.drawImage(picture.at, picture.pixels);
}

void drawCaption(QPainter& painter, const CaptionPlace& caption, const LayoutScale& scale)
{
    drawCaption(painter, captionPicture(caption, scale, painter.device()->devicePixelRatioF()));
}

struct PreparedCaptions::Work {
    std::vector<std::vector<CaptionOrder>> byThread;
    std::vector<std::jthread> makers;
    std::vector<CaptionKey> keys;
};

PreparedCaptions::PreparedCaptions(const std::vector<CaptionPlace>& captions, const LayoutScale& scale,
                                   qreal devicePixelRatio)
    : work_(std::make_unique<Work>())
{
    std::map<FaceKey, std::vector<CaptionOrder>> byFace;
    auto& coming = comingCaptions();
    for (const CaptionPlace& caption : captions) {
        const CaptionKeyView key = keyOf(caption, scale, devicePixelRatio);
        if (keptCaptions().contains(key) || coming.contains(key))
            continue;
        auto& orders = byFace[faceOf(caption.font)];
        orders.push_back({caption.box.size(), caption.flags, QString::fromStdString(caption.text), caption.font, {}});
        coming.emplace(CaptionKey(key), orders.back().made.get_future());
        work_->keys.emplace_back(key);
    }
    // The window's thread draws too, and waits for what it needs next.
    const std::size_t threads = std::min<std::size_t>(byFace.size(), std::max(1, QThread::idealThreadCount() - 1));
    work_->byThread.resize(threads);
    std::size_t next = 0;
    for (auto& [face, orders] : byFace) {
        auto& share = work_->byThread[next++ % threads];
        std::ranges::move(orders, std::back_inserter(share));
    }
    for (auto& orders : work_->byThread)
        work_->makers.emplace_back([&orders, scale, devicePixelRatio](const std::stop_token& stop) {
            makeAll(stop, orders, scale, devicePixelRatio);
        });
}

std::size_t PreparedCaptions::untaken() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(work_->keys, [](const CaptionKey& key) { return comingCaptions().contains(key); }));
}

PreparedCaptions::~PreparedCaptions()
{
    for (std::jthread& maker : work_->makers)
        maker.request_stop();
    work_->makers.clear(); // joins them
    auto& coming = comingCaptions();
    for (const CaptionKey& key : work_->keys)
        coming.erase(key);
}

} // namespace ui::qt
