#include "ui/qt/repaint_tracker.h"

#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/qt/control_box.h"

namespace ui::qt {

RepaintTracker::RepaintTracker(const ui::Form& form, const WidgetTree& widgets, const LayoutScale& scale)
    : form_(form),
      widgets_(widgets),
      scale_(scale)
{
    for (const auto& control : form.controls())
        looks_.push_back(lookOf(*control));
}

RepaintTracker::Look RepaintTracker::lookOf(const ui::Control& control)
{
    Look look;
    look.visible = control.Visible;
    look.box = boxOf(control);
    look.font = control.Font;
    switch (control.kind()) {
    case ui::ControlKind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(control);
        look.caption = panel.Caption;
        look.color = panel.Color;
        look.bevelInner = panel.BevelInner;
        look.bevelOuter = panel.BevelOuter;
        break;
    }
    case ui::ControlKind::Image: {
        const auto& image = static_cast<const ui::Image&>(control);
        look.picture = image.Picture().get();
        look.transparent = image.Transparent;
        look.stretch = image.Stretch;
        break;
    }
    case ui::ControlKind::Label: {
        const auto& label = static_cast<const ui::Label&>(control);
        look.caption = label.Caption;
        look.alignment = label.Alignment;
        look.color = label.Color;
        look.transparent = label.Transparent;
        break;
    }
    case ui::ControlKind::Gauge: {
        const auto& gauge = static_cast<const ui::Gauge&>(control);
        look.progress = gauge.Progress();
        look.minValue = gauge.MinValue;
        look.maxValue = gauge.MaxValue;
        look.fore = gauge.ForeColor;
        look.back = gauge.BackColor;
        break;
    }
    default:
        break; // buttons and boxes are Qt widgets, which repaint themselves
    }
    return look;
}

void RepaintTracker::repaintChanges()
{
    const auto& controls = form_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Look now = lookOf(*controls[i]);
        if (now != looks_[i]) {
            repaint(*controls[i], looks_[i], now);
            looks_[i] = std::move(now);
        }
    }
}

void RepaintTracker::repaint(const ui::Control& control, const Look& before, const Look& now) const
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
        area |= before.box;
    if (now.visible)
        area |= now.box;
    if (!area.isEmpty())
        client->update(scale_.toWindow(area));
}

} // namespace ui::qt
