#include "ui/control_look.h"

#include "ui/control_visit.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

class LookTrackerTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    ui::Panel& panel = form.create<ui::Panel>("Panel", nullptr);
    ui::Label& label = form.create<ui::Label>("Label", &panel);
    ui::Gauge& gauge = form.create<ui::Gauge>("Gauge", &panel);
    ui::Button& button = form.create<ui::Button>("Button", &panel);

    struct Change {
        std::string name;
        ui::Look before;
        ui::Look now;
    };

    std::vector<Change> changes(ui::LookTracker& tracker)
    {
        std::vector<Change> seen;
        tracker.takeChanges([&](const ui::Control& control, const ui::Look& before, const ui::Look& now) {
            seen.push_back({control.Name, before, now});
        });
        return seen;
    }
};

TEST_F(LookTrackerTest, ReportsOnlyWhatChangedSinceTheLastCall)
{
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
    std::vector<std::string> kinds;
    for (const auto& control : form.controls())
        ui::visit(static_cast<const ui::Control&>(*control), [&](ui::AnyKind auto& kind) {
            static_assert(std::is_const_v<std::remove_reference_t<decltype(kind)>>);
            kinds.push_back(std::is_same_v<std::remove_cvref_t<decltype(kind)>, ui::Label> ? "label" : kind.Name);
        });
    EXPECT_EQ(kinds, (std::vector<std::string>{"Panel", "label", "Gauge", "Button"}));
}

} // namespace
