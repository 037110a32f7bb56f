#include "ui/qt/repaint_tracker.h"

#include "ui/qt/control_box.h"
#include "ui/qt/qt_geometry.h"

namespace ui::qt {

namespace {

long long areaOf(const QRect& box) { return static_cast<long long>(box.width()) * box.height(); }

} // namespace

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
    for (const QRect& area : damageOf(before, now))
        client->update(toClientPixels(area, control.parent(), scale_));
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
