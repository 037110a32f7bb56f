#include "ui/control_look.h"

#include "ui/control_place.h"
#include "ui/control_visit.h"

namespace ui {

namespace {

void addLook(Look& look, const Panel& panel)
{
    look.caption = panel.Caption;
    look.color = panel.Color;
    look.bevelInner = panel.BevelInner;
    look.bevelOuter = panel.BevelOuter;
}

void addLook(Look& look, const Image& image)
{
    look.picture = image.Picture().get();
    look.transparent = image.Transparent;
    look.stretch = image.Stretch;
}

void addLook(Look& look, const Label& label)
{
    look.caption = label.Caption;
    look.alignment = label.Alignment;
    look.color = label.Color;
    look.transparent = label.Transparent;
}

void addLook(Look& look, const Gauge& gauge)
{
    look.progress = gauge.Progress();
    look.minValue = gauge.MinValue;
    look.maxValue = gauge.MaxValue;
    look.fore = gauge.ForeColor;
    look.back = gauge.BackColor;
}

void addLook(Look&, const OneOf<Button, Edit, ListBox> auto&) {} // buttons and boxes draw themselves

} // namespace

Look lookOf(const Control& control)
{
    Look look;
    look.visible = control.Visible;
    look.box = placeOf(control);
    look.font = control.Font;
    visit(control, [&look](const AnyKind auto& kind) { addLook(look, kind); });
    return look;
}

LookTracker::LookTracker(const Form& form) : form_(form)
{
    for (const auto& control : form.controls())
        looks_.push_back(lookOf(*control));
}

void LookTracker::takeChanges(const Change& changed)
{
    const auto& controls = form_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Look now = lookOf(*controls[i]);
        if (now != looks_[i]) {
            changed(*controls[i], looks_[i], now);
            looks_[i] = std::move(now);
        }
    }
}

} // namespace ui
