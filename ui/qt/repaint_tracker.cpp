#include "ui/qt/repaint_tracker.h"

#include "ui/control_visit.h"
#include "ui/qt/control_box.h"
#include "ui/qt/qt_geometry.h"

namespace ui::qt {

RepaintTracker::RepaintTracker(const ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale)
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
    QRect area;
    if (before.visible)
        area |= qtRect(before.box);
    if (now.visible)
        area |= qtRect(now.box);
    if (!area.isEmpty())
        widgets_.clientOf(graphic.parent())->update(toClientPixels(area, graphic.parent(), scale_));
}

} // namespace ui::qt
