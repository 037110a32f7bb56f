/*
 * Takes snapshots of how controls look and reports those that differ from the last one. lookOf
 * fills the fields shared by all kinds, then visit picks the addLook overload for the rest.
 * LookTracker keeps one snapshot per control, and compare replaces it after reporting a change.
 */
#include "ui/control_look.h"

#include "ui/control_place.h"
#include "ui/control_visit.h"

#include <utility>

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
    // Compared by address: a Bitmap never changes once made, so the pixels need no comparing.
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

LookTracker::LookTracker(const Form& form)
{
    // compare indexes by creationOrder, so the form's controls must come in that order, numbered
    // from 0.
    for (const auto& control : form.controls())
        looks_.push_back(lookOf(*control));
}

void LookTracker::compare(std::span<const Control* const> listed, const Change& changed)
{
    for (const Control* control : listed) {
        Look& before = looks_[static_cast<std::size_t>(control->creationOrder())];
        Look now = lookOf(*control);
        // The callback runs before the old look is overwritten, as it needs both; a control listed
        // twice is reported once unless it changes in between.
        if (now != before) {
            changed(*control, before, now);
            before = std::move(now);
        }
    }
}

} // namespace ui
