// The players' keys: the key table, the limits at the track edges, braking and the take-over of
// car 6.

#include "tests/race/race_fixture.h"
#include "tests/support/case_printer.h"
#include "ui/virtual_keys.h"

#include <cmath>

namespace race::testing {
namespace {

using test_support::PrintTo;

// One key press with the state before it and after it. The two expected outcomes that differ most
// easily are steering, which leaves the gauge alone, and braking, which sets it even where the car
// is too slow to lose speed.
struct KeyCase {
    const char* name;
    int key;
    int car;       // the player car the key is about
    int top;       // that car's Top
    double speed;  // its speed
    int dirBefore; // its direction
    // expected
    int dir;
    double speedAfter;
    bool cpu;  // Player2Cpu afterwards; it starts true
    int gauge; // that car's speed gauge, -1 where the key leaves it at 55
};

class KeyTable : public RaceFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, ActsOnTheRaceStateOnly)
{
    const KeyCase& c = GetParam();
    // Starting a race first takes the form out of the demo, which the last check relies on. The
    // values of the case are set afterwards, so that the start can't overwrite them.
    dispatch([&] { form->New1Click(); });
    form->raceState().Player2Cpu = true;
    at(c.car).Top = c.top;
    form->raceState().CarSpeed[c.car] = c.speed;
    form->raceState().CarDir[c.car] = c.dirBefore;
    ui::Gauge& gauge = form->get<ui::Gauge>(c.car == Player1Car ? "Gauge1" : "Gauge4");
    // 55 is a mark that no case expects as a speed display, so finding it again proves that the
    // key did not touch the gauge.
    gauge.SetProgress(55);
    const int other = c.car == Player1Car ? Player2Car : Player1Car;
    // The tuple holds copies, so it still has the values from before the key when it is compared
    // below.
    const auto otherState = std::tuple(form->race().CarDir[other], form->race().CarSpeed[other], at(other).Top);

    form->FormKeyDown(c.key);

    EXPECT_EQ(form->race().CarDir[c.car], c.dir);
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[c.car], c.speedAfter);
    EXPECT_EQ(form->race().Player2Cpu, c.cpu);
    EXPECT_EQ(gauge.Progress(), c.gauge < 0 ? 55 : c.gauge);
    EXPECT_EQ(std::tuple(form->race().CarDir[other], form->race().CarSpeed[other], at(other).Top), otherState);
    EXPECT_EQ(at(c.car).Top, c.top) << "a key moves no car";
    EXPECT_FALSE(form->race().DemoMode);
}

// Braking takes 1.0 off above 1.5: 1.6 becomes 0.6 and 1.5 stays. The gauge shows the speed as a
// rounded share of 15.0, so 9.0 gives 60 and 1.0 gives 7. Steering up needs a Top of 0 or more,
// steering down a bottom edge of 196 at most, which is Top 178 for a car 18 high. A and Z take car
// 6 over even when too slow to brake, while S, D and X do so only if the turn is allowed.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(KeyCase{"LeftBrakes", ui::VK_LEFT, 0, 90, 10.0, 0, 0, 9.0, true, 60},
                      KeyCase{"LeftAt16Brakes", ui::VK_LEFT, 0, 90, 1.6, 0, 0, 0.6, true, 4},
                      KeyCase{"LeftAt15OnlyShowsTheSpeed", ui::VK_LEFT, 0, 90, 1.5, 0, 0, 1.5, true, 10},
                      KeyCase{"UpAtTop0", ui::VK_UP, 0, 0, 5.0, 1, 0, 5.0, true, -1},
                      KeyCase{"UpAboveTheTrack", ui::VK_UP, 0, -1, 5.0, 1, 1, 5.0, true, -1},
                      KeyCase{"DownWithBottomAt196", ui::VK_DOWN, 0, 178, 5.0, 0, 1, 5.0, true, -1},
                      KeyCase{"DownWithBottomAt197", ui::VK_DOWN, 0, 179, 5.0, 0, 0, 5.0, true, -1},
                      KeyCase{"ABrakesAndTakesOver", ui::VK_A, 6, 90, 10.0, 0, 0, 9.0, false, 60},
                      KeyCase{"ZTakesOverTooSlowToBrake", ui::VK_Z, 6, 90, 1.0, 0, 0, 1.0, false, 7},
                      KeyCase{"SAtTop0", ui::VK_S, 6, 0, 5.0, 1, 0, 5.0, false, -1},
                      KeyCase{"DAtTop0", ui::VK_D, 6, 0, 5.0, 1, 0, 5.0, false, -1},
                      KeyCase{"SAboveTheTrackKeepsTheComputer", ui::VK_S, 6, -1, 5.0, 1, 1, 5.0, true, -1},
                      KeyCase{"XWithBottomAt196", ui::VK_X, 6, 178, 5.0, 0, 1, 5.0, false, -1},
                      KeyCase{"XWithBottomAt197KeepsTheComputer", ui::VK_X, 6, 179, 5.0, 0, 0, 5.0, true, -1},
                      KeyCase{"RightArrow", ui::VK_RIGHT, 0, 90, 10.0, 0, 0, 10.0, true, -1},
                      KeyCase{"Enter", ui::VK_RETURN, 0, 90, 10.0, 0, 0, 10.0, true, -1},
                      KeyCase{"LowerCaseCodeIsNumpad1", 'a', 6, 90, 10.0, 0, 0, 10.0, true, -1},
                      KeyCase{"Numpad0", ui::VK_NUMPAD0, 6, 90, 10.0, 0, 0, 10.0, true, -1},
                      KeyCase{"Numpad8", ui::VK_NUMPAD0 + 8, 0, 90, 10.0, 1, 1, 10.0, true, -1},
                      KeyCase{"F1", ui::VK_F1, 0, 90, 10.0, 0, 0, 10.0, true, -1},
                      KeyCase{"F12", ui::VK_F12, 6, 90, 10.0, 0, 0, 10.0, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class Keys : public RaceFixture {};

TEST_F(Keys, EveryRepeatOfAHeldBrakeKeyBrakesAgainDownToTheFloor)
{
    dispatch([&] { form->New1Click(); });
    form->raceState().CarSpeed[0] = 4.0;
    std::vector<double> speeds;
    for (int repeat = 0; repeat < 4; ++repeat) {
        form->keyDown(ui::VK_LEFT);
        speeds.push_back(form->race().CarSpeed[0]);
    }
    // The fourth press finds 1.0, which is not above 1.5, and takes nothing off.
    EXPECT_EQ(speeds, (std::vector<double>{3.0, 2.0, 1.0, 1.0}));
}

TEST_F(Keys, APlayer2KeyInADemoHandsCar6OverUntilTheNextSetUp)
{
    // Three seconds without a key are enough for the demo to be running, and the ASSERT keeps the
    // rest from being judged in the menu.
    advanceBy(3000);
    ASSERT_TRUE(form->race().DemoMode);
    form->keyDown(ui::VK_A);
    EXPECT_FALSE(form->race().Player2Cpu);
    // The ticks of these 100 ms must not give the car back to the computer; the new race below
    // does.
    advanceBy(100);
    EXPECT_FALSE(form->race().Player2Cpu);
    form->click(form->get<ui::Button>("Button1"));
    EXPECT_TRUE(form->race().Player2Cpu);
}

TEST_F(Keys, EscAbandonsAHumanRaceForADemoWithTheMenu)
{
    startHumanRace();
    advanceBy(1000);
    // The calls made so far are taken out here, so the count at the end covers what Esc alone sets
    // off.
    takeSoundCalls();
    form->keyDown(ui::VK_ESCAPE);
    EXPECT_TRUE(form->race().DemoMode);
    EXPECT_TRUE(form->Panelval->Visible);
    EXPECT_TRUE(form->New->Visible);
    EXPECT_TRUE(form->race().TimerDemo->Enabled());
    EXPECT_FALSE(form->TimerCars->Enabled());
    EXPECT_EQ(form->race().PanelSpel.Caption, "Demo");
    EXPECT_EQ(std::ranges::count(takeSoundCalls(), "Play #0"), 1) << "a human race was running";
}

TEST_F(Keys, ASteeringKeyInTheMenuSetsCar0sFirstDirection)
{
    // Starting from 1 makes the 0 at the end the key's doing. It also shows that setting up the
    // race keeps a direction chosen before it.
    form->raceState().CarDir[0] = 1;
    form->keyDown(ui::VK_UP);
    form->click(form->get<ui::Button>("Button1"));
    EXPECT_EQ(form->race().CarDir[0], 0);
}

} // namespace
} // namespace race::testing
