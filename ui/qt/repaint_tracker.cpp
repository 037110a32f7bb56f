#include "ui/qt/repaint_tracker.h"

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
    if (control.kind() == ui::ControlKind::Panel) {
        // Its own widget moves and shows itself; what it draws inside is its face.
        widgets_.clientOf(&control)->update();
        return;
    }
    if (control.windowed())
        return;
    QWidget* client = widgets_.clientOf(control.parent());
    if (control.kind() == ui::ControlKind::Label && (before.caption != now.caption || before.font != now.font)) {
        client->update(); // a caption may reach past its label's box
        return;
    }
    QRect area;
    if (before.visible)
        area |= qtRect(before.box);
    if (now.visible)
        area |= qtRect(now.box);
    if (!area.isEmpty())
        client->update(toClientPixels(area, control.parent(), scale_));
}

} // namespace ui::qt
