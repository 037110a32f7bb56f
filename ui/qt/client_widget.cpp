#include "ui/qt/client_widget.h"

#include "ui/control_visit.h"
#include "ui/qt/painting.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/repaint_areas.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ui::qt {

namespace {

// Enough for the changes of many frames; more, and the window has long been kept from repainting.
constexpr std::size_t MaxAskedParts = 1024;

// Qt adds a rectangle that lies below all a region holds, or beside the last of it, without a
// pass over the region, so the parts go in from the top down.
QRegion unionOf(std::span<QRect> areas)
{
    std::ranges::sort(areas, {}, [](const QRect& area) { return std::pair(area.top(), area.left()); });
    QRegion region;
    for (const QRect& area : areas)
        region += area;
    return region;
}

// Qt intersects every clip with the region being repainted, in a pass over all its rectangles,
// and a frame of a race sets a clip for each sprite that moved. Every area a repaint clips to
// lies inside that region, so the clips are set while the region is put aside, and each costs
// no more than the rectangle itself.
class RegionPutAside {
public:
    explicit RegionPutAside(QPaintEngine& engine) : engine_(engine), region_(engine.systemClip())
    {
        engine_.setSystemClip(QRegion());
    }
    ~RegionPutAside() { engine_.setSystemClip(region_); }
    RegionPutAside(const RegionPutAside&) = delete;
    RegionPutAside& operator=(const RegionPutAside&) = delete;

private:
    QPaintEngine& engine_;
    const QRegion region_;
};

} // namespace

ClientWidget::ClientWidget(const ui::Form& form, const ui::Panel* panel, const LayoutScale& scale, QWidget* parent)
    : QWidget(parent),
      form_(form),
      panel_(panel),
      scale_(scale)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel
}

const std::vector<ui::DeepConst<ui::Control*>>& ClientWidget::held() const
{
    return panel_ ? panel_->children() : form_.topLevel();
}

void ClientWidget::addCaptionsTo(std::vector<CaptionPlace>& captions) const
{
    if (panel_)
        if (const auto caption = captionOf(*panel_, rect(), scale_))
            captions.push_back(*caption);
    for (const ui::Control* child : held()) {
        if (!child->Visible)
            continue;
        ui::visit(*child,
                  ui::Overloaded{
                      [&](const ui::Label& label) {
                          if (const auto caption = captionOf(label, scale_))
                              captions.push_back(*caption);
                      },
                      [](const ui::OneOf<ui::Panel, ui::Image, ui::Gauge, ui::Button, ui::Edit, ui::ListBox> auto&) {},
                  });
    }
}

std::vector<CaptionPlace> captionsShownIn(const QWidget& window)
{
    std::vector<CaptionPlace> captions;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (const auto* client = dynamic_cast<const ClientWidget*>(widget); client && client->isVisible())
            client->addCaptionsTo(captions);
    return captions;
}

void ClientWidget::repaintParts(std::span<const QRect> areas)
{
    if (areas.empty() || !isVisible())
        return; // a widget that shows again repaints whole
    // A window that waits long for its repaint, such as one minimised, repaints by slices.
    if (asked_.size() + areas.size() > MaxAskedParts)
        asked_.clear();
    const std::size_t first = asked_.size();
    for (const QRect& area : areas)
        if (const QRect part = area & rect(); !part.isEmpty())
            asked_.push_back(part);
    update(unionOf(std::span(asked_).subspan(first)));
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    // During a race only the places that moved are repainted; the rest would be clipped away.
    const QRegion& repainted = event->region();
    shown_.clear();
    const ui::Point origin = ui::clientOrigin(panel_);
    for (const ui::Control* child : held())
        if (child->Visible && !child->windowed())
            if (const QRect box = toClientPixels(boxOf(*child), origin, scale_); repainted.intersects(box))
                shown_.push_back({child, reachOf(*child, box)});
    const std::optional<CaptionPicture> caption = faceCaption();
    QPainter painter(this);
    // One rectangle at a time: under a clip of many rectangles Qt's raster engine leaves its fast
    // fills and blits and hands every span to its thread pool.
    areasToPaint(repainted, asked_, areas_);
    const RegionPutAside aside(*painter.paintEngine());
    for (const QRect& area : areas_) {
        painter.setClipRect(area);
        paintFace(painter, area);
        if (caption && area.intersects(caption->reach()))
            drawCaption(painter, *caption);
        for (const Shown& child : shown_)
            if (area.intersects(child.reach))
                paintChild(painter, *child.control);
    }
    asked_.clear();
}

void ClientWidget::paintChild(QPainter& painter, const ui::Control& child) const
{
    ui::visit(child, ui::Overloaded{
                         [&](const ui::OneOf<ui::Image, ui::Label, ui::Gauge> auto& graphic) {
                             paint(painter, graphic, scale_);
                         },
                         [](const ui::OneOf<ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                             // windowed: a widget of its own draws it
                         },
                     });
}

void ClientWidget::paintFace(QPainter& painter, const QRect& area) const
{
    if (panel_)
        paintPanelFace(painter, *panel_, rect(), area, scale_);
    else
        painter.fillRect(area & rect(), qtColor(form_.Color));
}

std::optional<CaptionPicture> ClientWidget::faceCaption() const
{
    if (!panel_)
        return std::nullopt;
    const auto caption = captionOf(*panel_, rect(), scale_);
    if (!caption)
        return std::nullopt;
    return captionPicture(*caption, scale_, devicePixelRatioF());
}

// Pictures and gauges stay inside their boxes; a caption may reach past its label's.
QRect ClientWidget::reachOf(const ui::Control& child, const QRect& box) const
{
    return ui::visit(
        child, ui::Overloaded{
                   [&](const ui::Label&) { return rect(); },
                   [&](const ui::OneOf<ui::Image, ui::Gauge, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                       return box;
                   },
               });
}

} // namespace ui::qt
