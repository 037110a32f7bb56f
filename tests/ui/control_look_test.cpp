/*
 * Checks how changes to controls reach whoever redraws them. A form gathers the controls whose
 * look may have changed, a tracker compares their present looks with the ones it last saw, and a
 * callback receives the old and new look of those that differ. Taking the form's list empties it,
 * so a second comparison straight afterwards must report nothing. The parameterised tests set one
 * property at a time and expect exactly one report, and the last test checks the form's list
 * without a tracker.
 */
#include "ui/control_look.h"

#include "ui/bitmap.h"
#include "ui/control_visit.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class LookTrackerTest : public ::testing::Test {
protected:
    // Members are built in this order: the form needs the clock, and the controls below are
    // created by the form. The references stay bound to controls the form keeps.
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    ui::Panel& panel = form.create<ui::Panel>("Panel", nullptr);
    ui::Label& label = form.create<ui::Label>("Label", &panel);
    ui::Gauge& gauge = form.create<ui::Gauge>("Gauge", &panel);
    ui::Button& button = form.create<ui::Button>("Button", &panel);
    ui::Image& image = form.create<ui::Image>("Image", &panel);

    // Holds copies, so a test can look at a change after the callback has returned and after
    // further changes.
    struct Change {
        std::string name;
        ui::Look before;
        ui::Look now;
    };

    // Takes the form's list of changed controls and lets the tracker filter it through its
    // callback. The list is used up by the call, so a test keeps the result if it wants to check
    // more than one thing about it.
    std::vector<Change> changes(ui::LookTracker& tracker)
    {
        std::vector<Change> seen;
        tracker.compare(form.takeLookChanges(),
                        [&](const ui::Control& control, const ui::Look& before, const ui::Look& now) {
                            seen.push_back({control.Name, before, now});
                        });
        return seen;
    }
};

TEST_F(LookTrackerTest, ReportsOnlyWhatChangedSinceTheLastCall)
{
    // The tracker has to exist before the assignments, since it can only report a difference from
    // looks it has already seen. The empty result that follows shows that creating controls does
    // not itself count as a change.
    ui::LookTracker tracker(form);
    EXPECT_TRUE(changes(tracker).empty());
    label.Caption = "Demo";
    gauge.SetProgress(40);
    const auto seen = changes(tracker);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "Label");
    EXPECT_EQ(seen[0].before.caption, "");
    EXPECT_EQ(seen[0].now.caption, "Demo");
    EXPECT_EQ(seen[1].name, "Gauge");
    EXPECT_EQ(seen[1].before.progress, 0);
    EXPECT_EQ(seen[1].now.progress, 40);
    EXPECT_TRUE(changes(tracker).empty());
}

TEST_F(LookTrackerTest, AMoveOrAHideIsAChangeOfLook)
{
    ui::LookTracker tracker(form);
    label.Left = 30;
    // A negative width shows as 0 in the look, so the box expected below is 30, 0, 0, 0. The two
    // assignments to the label still make one change, which with the button's gives two.
    label.Width = -5;
    button.Visible = false;
    const auto seen = changes(tracker);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].now.box, (ui::Box{30, 0, 0, 0}));
    EXPECT_EQ(seen[1].name, "Button");
    EXPECT_TRUE(seen[1].before.visible);
    EXPECT_FALSE(seen[1].now.visible);
}

TEST_F(LookTrackerTest, AButtonsCaptionIsItsOwnWidgetsAndNoLook)
{
    ui::LookTracker tracker(form);
    button.Caption = "OK";
    EXPECT_TRUE(changes(tracker).empty());
}

TEST_F(LookTrackerTest, VisitHandsEachControlOverAsItsOwnClassConstKept)
{
    // The label is recorded in lower case only when the visitor receives it as a ui::Label, while
    // the others give their Name. "label" in second place therefore proves that the class was
    // recovered from the base reference.
    std::vector<std::string> kinds;
    for (const auto& control : form.controls())
        ui::visit(static_cast<const ui::Control&>(*control), [&](ui::AnyKind auto& kind) {
            // Checked when the test is compiled: a visit that dropped const from the control would
            // not build.
            static_assert(std::is_const_v<std::remove_reference_t<decltype(kind)>>);
            kinds.push_back(std::is_same_v<std::remove_cvref_t<decltype(kind)>, ui::Label> ? "label" : kind.Name);
        });
    EXPECT_EQ(kinds, (std::vector<std::string>{"Panel", "label", "Gauge", "Button", "Image"}));
}

// The tracker looks only at the controls that said they changed, so every property a look reads
// must say so when it is set.
struct FieldChange {
    // Also used as the test's name suffix, so it must be unique in the list and made of letters
    // and digits. That is why there are both PanelCaption and LabelCaption.
    const char* field;
    // The Name of the one control expected to be reported.
    const char* control;
    std::function<void(ui::Panel&, ui::Label&, ui::Gauge&, ui::Image&)> change;
};

void PrintTo(const FieldChange& change, std::ostream* out) { *out << change.field; }

class EveryLookField : public LookTrackerTest, public ::testing::WithParamInterface<FieldChange> {};

TEST_P(EveryLookField, SaysItChangedAndIsSeen)
{
    ui::LookTracker tracker(form);
    // The change must give the property a value other than its present one, or nothing is reported
    // and the size check fails. A property that forgets to tell the form fails the same way.
    GetParam().change(panel, label, gauge, image);
    const auto seen = changes(tracker);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, GetParam().control);
    EXPECT_NE(seen[0].before, seen[0].now);
    EXPECT_TRUE(changes(tracker).empty());
}

// At namespace scope, so the Picture case's lambda can use it without a capture.
const ui::Picture Dot = std::make_shared<ui::Bitmap>(1, 1, std::vector{ui::Color::Red});

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, EveryLookField, ::testing::Values(
    FieldChange{"Visible", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Visible = false; }},
    FieldChange{"Left", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Left += 3; }},
    FieldChange{"Top", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.Top = 7; }},
    FieldChange{"Width", "Image", [](auto&, auto&, auto&, ui::Image& i) { i.Width = 9; }},
    FieldChange{"Height", "Panel", [](ui::Panel& p, auto&, auto&, auto&) { p.Height = 4; }},
    FieldChange{"Font", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Font = ui::Font{.pixelSize = 20}; }},
    FieldChange{"PanelCaption", "Panel", [](ui::Panel& p, auto&, auto&, auto&) { p.Caption = "Spel"; }},
    FieldChange{"PanelColor", "Panel", [](ui::Panel& p, auto&, auto&, auto&) { p.Color = ui::Color::Navy; }},
    FieldChange{"BevelInner", "Panel", [](ui::Panel& p, auto&, auto&, auto&) { p.BevelInner = ui::Bevel::Lowered; }},
    FieldChange{"BevelOuter", "Panel", [](ui::Panel& p, auto&, auto&, auto&) { p.BevelOuter = ui::Bevel::None; }},
    FieldChange{"Picture", "Image", [](auto&, auto&, auto&, ui::Image& i) { i.SetPicture(Dot); }},
    FieldChange{"ImageTransparent", "Image", [](auto&, auto&, auto&, ui::Image& i) { i.Transparent = true; }},
    FieldChange{"Stretch", "Image", [](auto&, auto&, auto&, ui::Image& i) { i.Stretch = true; }},
    FieldChange{"LabelCaption", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Caption += "0"; }},
    FieldChange{"Alignment", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Alignment = ui::Alignment::Center; }},
    FieldChange{"LabelColor", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Color = ui::Color::Lime; }},
    FieldChange{"LabelTransparent", "Label", [](auto&, ui::Label& l, auto&, auto&) { l.Transparent = true; }},
    FieldChange{"Progress", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.SetProgress(50); }},
    FieldChange{"MinValue", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.MinValue = -10; }},
    FieldChange{"MaxValue", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.MaxValue -= 50; }},
    FieldChange{"ForeColor", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.ForeColor = ui::Color::Red; }},
    FieldChange{"BackColor", "Gauge", [](auto&, auto&, ui::Gauge& g, auto&) { g.BackColor = ui::Color::Gray; }}),
    [](const auto& info) { return std::string(info.param.field); });
// clang-format on

TEST(FormLookChanges, ListEachChangedControlOnceInCreationOrder)
{
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    auto& first = form.create<ui::Label>("First", nullptr);
    auto& second = form.create<ui::Label>("Second", nullptr);
    // Discards whatever creating the labels put on the list, so that only the assignments below
    // count.
    form.takeLookChanges();
    // The second label changes first and twice, yet the list must name it once and after the first
    // label, because the order is that of creation.
    second.Left = 5;
    first.Caption = "1";
    second.Top = 6;
    first.Left = 0; // no change
    EXPECT_EQ(form.takeLookChanges(), (std::vector<const ui::Control*>{&first, &second}));
    second.Left = 5; // no change either
    EXPECT_TRUE(form.takeLookChanges().empty());
}

} // namespace
