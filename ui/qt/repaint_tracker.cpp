#include "ui/qt/repaint_tracker.h"

#include "ui/control_visit.h"
#include "ui/qt/control_box.h"
#include "ui/qt/qt_geometry.h"

namespace ui::qt {

namespace {

long long areaOf(const QRect& box) { return static_cast<long long>(box.width()) * box.height(); }

} // namespace

RepaintTracker::RepaintTracker(ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale)
    : looks_(form),
      widgets_(widgets),
      scale_(scale)
{
}

void RepaintTracker::repaintChanges()
{
    looks_.takeChanges([this](const ui::Control& control, const ui::Look& before, const ui::Look& now) {
        repaint(control, before, now);
    });
}

void RepaintTracker::repaint(const ui::Control& control, const ui::Look& before, const ui::Look& now) const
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

void RepaintTracker::repaintBoxes(const ui::Control& graphic, const ui::Look& before, const ui::Look& now) const
{
    for (const QRect& area : damageOf(before, now))
        widgets_.clientOf(graphic.parent())->update(toClientPixels(area, graphic.parent(), scale_));
}

// Where a moved control was and is: one box around both while that is no bigger than the two
// apart, as for a sprite that moved a few pixels, and the two apart otherwise, so a sprite
// brought back from off the view does not repaint the whole band between.
std::vector<QRect> damageOf(const ui::Look& before, const ui::Look& now)
{
    const QRect was = before.visible ? qtRect(before.box) : QRect();
    const QRect is = now.visible ? qtRect(now.box) : QRect();
    if (was.isEmpty() || is.isEmpty()) {
        if (const QRect either = was | is; !either.isEmpty())
            return {either};
        return {};
    }
    if (areaOf(was | is) <= areaOf(was) + areaOf(is))
        return {was | is};
    return {was, is};
}

} // namespace ui::qt
