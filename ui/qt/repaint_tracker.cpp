#include "ui/qt/repaint_tracker.h"

#include "ui/control_visit.h"
#include "ui/qt/control_box.h"
#include "ui/qt/qt_geometry.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace ui::qt {

namespace {

// The box around two that are not empty, inline: a refresh asks it of every two places.
QRect around(const QRect& a, const QRect& b)
{
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// The box around two, when it adds no more than `slack` pixels to the two apart.
std::optional<QRect> joinedNear(const QRect& a, const QRect& b, long long slack)
{
    if (const QRect both = around(a, b); areaOf(both) <= areaOf(a) + areaOf(b) + slack)
        return both;
    return std::nullopt;
}

// A rectangle more costs the window's thread a clip, a fill and a place in the region, and the X
// server a request, about what painting and sending a square of 32 x 32 pixels more costs: over
// the idle demo, joining places that close cut the window thread's instructions by a ninth to a
// fifth at every scale.
constexpr long long JoinSlack = 32 * 32;

} // namespace

RepaintTracker::RepaintTracker(const ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale)
    : looks_(form),
      widgets_(widgets),
      scale_(scale)
{
}

void RepaintTracker::repaintChanges(std::span<const ui::Control* const> changed)
{
    looks_.compare(changed, [this](const ui::Control& control, const ui::Look& before, const ui::Look& now) {
        repaint(control, before, now);
    });
    repaintParts();
}

void RepaintTracker::repaint(const ui::Control& control, const ui::Look& before, const ui::Look& now)
{
    ui::visit(control,
              ui::Overloaded{
                  // Its own widget moves and shows itself; what it draws inside is its face.
                  [&](const ui::Panel& panel) { widgets_.clientOf(&panel)->update(); },
                  [](const ui::OneOf<ui::Button, ui::Edit, ui::ListBox> auto&) {}, // widgets repaint themselves
                  [&](const ui::Label& label) {
                      if (before.caption != now.caption || before.font != now.font)
                          widgets_.clientOf(label.parent())->update(); // a caption may reach past its box
                      else
                          repaintBoxes(label, before, now);
                  },
                  [&](const ui::OneOf<ui::Image, ui::Gauge> auto& graphic) { repaintBoxes(graphic, before, now); },
              });
}

void RepaintTracker::repaintBoxes(const ui::Control& graphic, const ui::Look& before, const ui::Look& now)
{
    ClientWidget* client = widgets_.clientOf(graphic.parent());
    auto parts = std::ranges::find(parts_, client, &Parts::client);
    if (parts == parts_.end())
        parts = parts_.insert(parts_.end(), {client, {}});
    const Damage damage = damageOf(before, now);
    for (const QRect& box : damage)
        if (const QRect area = toClientPixels(box, graphic.parent(), scale_); !area.isEmpty())
            parts->areas.push_back(area);
}

void RepaintTracker::repaintParts()
{
    for (Parts& parts : parts_) {
        joinNear(parts.areas, JoinSlack);
        parts.client->repaintParts(parts.areas);
        parts.areas.clear();
    }
}

// Where a moved control was and is: one box around both while that is no bigger than the two
// apart, as for a sprite that moved a few pixels, and the two apart otherwise, so a sprite
// brought back from off the view does not repaint the whole band between.
Damage damageOf(const ui::Look& before, const ui::Look& now)
{
    const auto shown = [](const ui::Look& look) { return look.visible ? qtRect(look.box) : QRect(); };
    const QRect was = shown(before);
    const QRect is = shown(now);
    Damage damage;
    if (was.isEmpty() || is.isEmpty()) {
        for (const QRect& box : {was, is})
            if (!box.isEmpty())
                damage.add(box);
    } else if (const auto both = joinedNear(was, is, 0)) {
        damage.add(*both);
    } else {
        damage.add(was);
        damage.add(is);
    }
    return damage;
}

void joinNear(std::vector<QRect>& boxes, long long slack)
{
    // The joined boxes gather at the front. Each box in turn takes in every one of them it joins
    // with, and a joined box never grows once it is in, so no two of them join: one pass does.
    std::size_t joined = 0;
    for (std::size_t next = 0; next < boxes.size(); ++next) {
        QRect box = boxes[next];
        for (std::size_t i = 0; i < joined;) {
            if (const auto both = joinedNear(box, boxes[i], slack)) {
                box = *both;
                boxes[i] = boxes[--joined];
                i = 0; // grown, it may now join one it passed
            } else {
                ++i;
            }
        }
        boxes[joined++] = box;
    }
    boxes.resize(joined);
}

} // namespace ui::qt
