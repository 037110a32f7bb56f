// The race set-up from every phase it can run in, the start lights and the players' clocks.

#include "race/race_state.h"
#include "tests/race/race_fixture.h"
#include "tests/support/case_printer.h"
#include "ui/exact_table.h"
#include "ui/virtual_keys.h"

#include <algorithm>
#include <functional>

namespace race::testing {
namespace {

using test_support::PrintTo;

struct Spot {
    int left;
    int top;
};

// Indexed by car number: car 0 starts at Left 88, Top 64. Both players' views use the same places,
// so one table serves the sprites in Car and in CarY.
constexpr auto CarStart = ui::exactTable<CarCount, Spot>({
    {88, 64},
    {152, 72},
    {120, 96},
    {128, 40},
    {200, 136},
    {200, 56},
    {88, 128},
    {168, 24},
    {152, 120},
    {184, 96},
    {112, 6},
    {208, 8},
});
// Left of each sand dot after a set-up, the same in both views; three of them start off the left
// edge at -100.
constexpr auto SandStart = ui::exactTable<SandDotCount>({600, 1600, 2000, 2100, -100, -100, -100});

int count(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<int>(std::ranges::count(calls, call));
}

struct Phase {
    const char* name;
    // Brings a freshly created window into the phase. It takes the base class because SetUp is
    // declared further down; the entries cast back to SetUp, which holds because the test passes
    // itself.
    std::function<void(RaceFixture&)> enter;
    bool demoRunning; // then the set-up plays no race-start sound
};

// Opens the fixture's protected helpers to the lambdas in Phases, which are not members and could
// not call them otherwise.
class SetUp : public RaceFixture, public ::testing::WithParamInterface<Phase> {
public:
    void startHuman() { startHumanRace(); }
    void run(std::int64_t ms) { advanceBy(ms); }
    shell::TForm1& window() { return *form; }
};

// Each entry starts from the demo countdown the fixture leaves behind, so DemoStartLights has
// nothing to do. The names become part of the test names and must stay unique and free of spaces.
const Phase Phases[] = {
    {"DemoStartLights", [](RaceFixture&) {}, true},
    {"DemoRace", [](RaceFixture& f) { static_cast<SetUp&>(f).run(6000); }, true},
    {"HumanStartLights",
     [](RaceFixture& f) {
         auto& s = static_cast<SetUp&>(f);
         // Lets the demo's lights run out first, so the human countdown starts its own period.
         // After another 1200 ms two of its four lights are green, at 500 and 1000 ms.
         s.run(3000);
         s.window().click(s.window().get<ui::Button>("Button1"));
         s.run(1200);
     },
     false},
    {"HumanRace",
     [](RaceFixture& f) {
         auto& s = static_cast<SetUp&>(f);
         s.startHuman();
         for (int i = 0; i < 40; ++i) {
             // Even rounds press X and odd ones Down, for four seconds in all, so the set-up meets
             // a race whose state has been changed by driving.
             s.window().keyDown(i % 2 ? ui::VK_DOWN : ui::VK_X);
             s.run(100);
         }
     },
     false},
    {"MenuAfterAWreck",
     [](RaceFixture& f) {
         auto& s = static_cast<SetUp&>(f);
         s.startHuman();
         // Wrecks player 1 outright; ten seconds are then enough for the race to end and the menu
         // to return, which the assertion confirms.
         s.window().raceState().CarDamage[0] = 500;
         s.run(10000);
         ASSERT_TRUE(s.window().Panelval->Visible);
     },
     false},
};

TEST_P(SetUp, PutsEverythingAtItsStartState)
{
    GetParam().enter(*this);
    // An ASSERT inside enter leaves only the lambda, so its failure has to be checked here to stop
    // the test as well.
    ASSERT_FALSE(HasFatalFailure());
    const auto dirOfCar0 = form->race().CarDir[0];
    // A second generator with the window's own seed, copied before the set-up runs. It then yields
    // the same numbers the set-up draws, so the directions can be predicted without fixing the
    // seed.
    RaceState expectedDraws;
    expectedDraws.RandSeed = form->race().RandSeed;
    // Discards the sounds of the phase, so the count below sees only those of the set-up.
    takeSoundCalls();

    dispatch([&] { form->New1Click(); });

    EXPECT_EQ(count(takeSoundCalls(), "Play #0"), GetParam().demoRunning ? 0 : 1);
    EXPECT_TRUE(boxes.errors.empty());
    for (const ui::Image* flash : {&form->race().BilT, &form->race().BilT2, &form->race().bilty, &form->race().bilt2y})
        EXPECT_EQ((std::pair<int, int>(flash->Left, flash->Top)), std::pair(-100, -100)) << flash->Name;
    // Car 0 gets no new direction: whatever it had before the set-up is kept.
    EXPECT_EQ(form->race().CarDir[0], dirOfCar0);
    // The order matters: car 1 takes the first draw and car 11 the last. A draw added or moved in
    // the set-up shifts the directions after it.
    for (int i = 1; i < CarCount; ++i)
        EXPECT_EQ(form->race().CarDir[i], expectedDraws.Random(2)) << "car " << i;
    // Equal seeds after eleven draws on each side show that the set-up used the generator for
    // nothing else.
    EXPECT_EQ(form->race().RandSeed, expectedDraws.RandSeed) << "the set-up draws only the eleven directions";
    for (int i = 0; i < CarCount; ++i) {
        EXPECT_EQ(form->race().CarSpeed[i], 1.0) << "car " << i;
        EXPECT_EQ(form->race().CarDamage[i], 0) << "car " << i;
        // Both sprites of a car, one per player's view, must stand at the same spot.
        for (const ui::Image* sprite : {form->race().Car[i], form->race().CarY[i]})
            EXPECT_EQ((std::pair<int, int>(sprite->Left, sprite->Top)), std::pair(CarStart[i].left, CarStart[i].top))
                << sprite->Name;
        EXPECT_EQ(form->race().Marker[i]->Top, -10);
    }
    // The two players' cars, 0 and 6, have markers of their own; the other ten share one picture.
    EXPECT_EQ(form->race().Marker[0]->Picture(), form->race().BGul.Picture());
    EXPECT_EQ(form->race().Marker[6]->Picture(), form->race().bb.Picture());
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        EXPECT_EQ(form->race().Marker[i]->Picture(), form->race().bg.Picture()) << "marker of car " << i;
    for (std::size_t i = 0; i < SandStart.size(); ++i) {
        EXPECT_EQ(form->race().Sand[i]->Left, SandStart[i]);
        EXPECT_EQ(form->race().SandY[i]->Left, SandStart[i]);
    }
    EXPECT_EQ(form->race().Start.Left, 240);
    EXPECT_EQ(form->race().starty.Left, 240);
    EXPECT_EQ(form->race().Goal.Left, 8000);
    EXPECT_EQ(form->race().goaly.Left, 8000);
    EXPECT_TRUE(form->race().Start.Visible);
    EXPECT_FALSE(form->race().Goal.Visible);
    EXPECT_EQ(form->race().Gauge3.Progress(), 200);
    EXPECT_EQ(form->race().Gauge6.Progress(), 200);
    for (const ui::Gauge* gauge :
         {&form->race().Gauge1, &form->race().Gauge2, &form->race().Gauge4, &form->race().Gauge5})
        EXPECT_EQ(gauge->Progress(), 0) << gauge->Name;
    EXPECT_FALSE(form->race().DemoMode);
    EXPECT_TRUE(form->race().Player2Cpu);
    EXPECT_TRUE(form->KeyPreview);
    EXPECT_EQ(form->race().PanelSpel.Caption, "");
    EXPECT_EQ(form->race().PanelSpely.Caption, "");
    EXPECT_FALSE(form->New->Visible);
    EXPECT_FALSE(form->Panelval->Visible);
    EXPECT_EQ(form->race().Place.Caption, "12");
    EXPECT_EQ(form->race().Placey.Caption, "12");
    EXPECT_EQ(form->race().KlockT.Caption, "000");
    EXPECT_EQ(form->race().KlockTy.Caption, "000");
    EXPECT_EQ(form->race().StartTick, 0);
    for (const ui::Image* light : form->race().Lights)
        EXPECT_EQ(light->Picture(), form->race().LV.Picture()) << light->Name;
    EXPECT_TRUE(form->race().PanelStart->Visible);
    // Of the timers checked here only TimerStart may run after a set-up. The others wait for the
    // fourth light, or a race left from the earlier phase would go on moving behind the countdown.
    EXPECT_FALSE(form->TimerBana->Enabled());
    EXPECT_FALSE(form->TimerCars->Enabled());
    EXPECT_FALSE(form->race().TimerClock->Enabled());
    EXPECT_FALSE(form->race().TimerDemo->Enabled());
    EXPECT_TRUE(form->TimerStart->Enabled());
}

INSTANTIATE_TEST_SUITE_P(FromEveryPhase, SetUp, ::testing::ValuesIn(Phases),
                         [](const auto& info) { return std::string(info.param.name); });

class StartLights : public RaceFixture {
protected:
    // A human race set up once the demo's countdown is over, so its lights keep their own period.
    void setUpAfterTheDemoLights()
    {
        // The demo's last start step is at 2500 ms, so at 3000 ms the start timer is free and the
        // click begins a full period: lights at 3500, 4000, 4500 and 5000.
        advanceBy(3000);
        form->click(form->get<ui::Button>("Button1"));
        takeSoundCalls();
    }

    int greenLights() const
    {
        // A light counts as green when it shows the same picture as LG; there is no separate flag
        // to read.
        return static_cast<int>(std::ranges::count_if(form->race().Lights, [this](const ui::Image* light) {
            return light->Picture() == form->race().LG.Picture();
        }));
    }
};

TEST_F(StartLights, TurnGreenFromTheBottomEveryHalfSecondAndStartTheRaceWithTheFourth)
{
    setUpAfterTheDemoLights();
    // What must hold at a time counted from the set-up. The lights and beeps are running totals,
    // not the change since the row before.
    struct Moment {
        int ms;
        int green;
        int beeps;
        bool racing;
        bool panelShown;
        const char* caption;
    };
    // The rows come in pairs around a step, such as 499 and 500, to pin the exact millisecond. The
    // race starts at 2000 with the fourth light, while the panel stays for one more period, until
    // 2500.
    const Moment moments[] = {
        {499, 0, 0, false, true, ""},         {500, 1, 1, false, true, "Player1"},
        {999, 1, 1, false, true, "Player1"},  {1000, 2, 2, false, true, "Player1"},
        {1500, 3, 3, false, true, "Player1"}, {1999, 3, 3, false, true, "Player1"},
        {2000, 4, 4, true, true, ""},         {2499, 4, 4, true, true, ""},
        {2500, 4, 4, true, false, ""},
    };
    int beeps = 0;
    std::int64_t at = 0;
    for (const Moment& m : moments) {
        // The times are absolute, so only the difference is run: from 999 to 1000 that is 1 ms.
        // The rows must therefore stay in rising order.
        advanceBy(m.ms - at);
        at = m.ms;
        // Each look empties the recorder, so the beeps are added up across the rows.
        beeps += count(takeSoundCalls(), "Play #3");
        EXPECT_EQ(greenLights(), m.green) << m.ms << " ms";
        if (m.green > 0) {
            // With the right number of green lights, this also fixes the order: the newest one is
            // at index green - 1, so they fill up from index 0.
            EXPECT_EQ(form->race().Lights[static_cast<std::size_t>(m.green - 1)]->Picture(), form->race().LG.Picture());
        }
        EXPECT_EQ(beeps, m.beeps) << m.ms << " ms";
        EXPECT_EQ(form->TimerCars->Enabled(), m.racing) << m.ms << " ms";
        EXPECT_EQ(form->TimerBana->Enabled(), m.racing) << m.ms << " ms";
        EXPECT_EQ(form->race().TimerClock->Enabled(), m.racing) << m.ms << " ms";
        EXPECT_EQ(form->race().PanelStart->Visible, m.panelShown) << m.ms << " ms";
        EXPECT_EQ(form->race().PanelSpel.Caption, m.caption) << m.ms << " ms";
        // Compared as a string because == on two char pointers would compare addresses. Player 2's
        // caption comes and goes together with player 1's.
        EXPECT_EQ(form->race().PanelSpely.Caption, std::string(m.caption) == "" ? "" : "Player2") << m.ms << " ms";
    }
    EXPECT_FALSE(form->TimerStart->Enabled());
    // Four steps for the lights and a fifth that hides the panel and stops the timer.
    EXPECT_EQ(form->race().StartTick, 5);
}

TEST_F(StartLights, InADemoCountSilentlyUnderTheDemoCaption)
{
    // The fixture's demo countdown began at time 0, so this runs it through its fifth and last
    // step.
    advanceBy(2500);
    EXPECT_EQ(greenLights(), 4);
    EXPECT_TRUE(form->TimerCars->Enabled());
    EXPECT_EQ(form->race().PanelSpel.Caption, "Demo");
    EXPECT_EQ(form->race().PanelSpely.Caption, "Demo");
    EXPECT_TRUE(takeSoundCalls().empty());
}

TEST_F(StartLights, ASetUpDuringTheCountdownKeepsTheCountdownsPeriod)
{
    setUpAfterTheDemoLights(); // lights due at 3500, 4000, ...
    // The clock is now at 3700, and the start timer's next tick is due at 4000. The new set-up
    // clears the lights but does not restart that timer, so its first light comes after 300 ms
    // instead of 500.
    advanceBy(700);            // first light green at 3500
    dispatch([&] { form->New1Click(); });
    EXPECT_EQ(greenLights(), 0);
    advanceBy(299);
    EXPECT_EQ(greenLights(), 0);
    advanceBy(1);
    EXPECT_EQ(greenLights(), 1) << "the first light of the new countdown, 300 ms after the set-up";
    // Three more periods, at 4500, 5000 and 5500, bring the remaining lights and the start.
    advanceBy(1500);
    EXPECT_EQ(greenLights(), 4);
    EXPECT_TRUE(form->TimerCars->Enabled());
}

struct ClockCase {
    const char* name;
    bool demo;
    int rightEdgeToGoal; // goal Left minus the car's right edge
    double speed;
    bool advances;
};

class RaceClock : public RaceFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RaceClock, CountsTicksWhileTheCarMovesShortOfTheGoal)
{
    const ClockCase& c = GetParam();
    // Both cars go through the same case in one window, so everything a case depends on is set
    // again in each round, captions included.
    for (int player : {Player1Car, Player2Car}) {
        form->raceState().DemoMode = c.demo;
        form->get<ui::Label>("KlockT").Caption = "000";
        form->get<ui::Label>("KlockTy").Caption = "000";
        // The other car moves too, so its clock can only stand still because of its place or the
        // demo, not for want of speed.
        form->raceState().CarSpeed.fill(1.0);
        form->raceState().CarSpeed[player] = c.speed;
        view(0).GoalLeft = 3000;
        // Places the car by its right edge: with a distance of 1 the edge is at 2999 and the clock
        // runs, with 0 it is on the line at 3000 and the clock has stopped.
        at(player).Left = 3000 - c.rightEdgeToGoal - car(player).Width;
        const int other = player == Player1Car ? Player2Car : Player1Car;
        at(other).Left = 5000; // past the goal: its clock stands still

        // Called directly, without moving the virtual clock, so no track tick can change the
        // places and speeds between the two counts.
        form->TimerClockTimer();
        form->TimerClockTimer();

        const ui::Label& clock = player == Player1Car ? form->race().KlockT : form->race().KlockTy;
        const ui::Label& otherClock = player == Player1Car ? form->race().KlockTy : form->race().KlockT;
        // A running clock shows plain "2" after two ticks; one that stands still keeps its "000"
        // untouched, which tells it apart from a clock rewritten as "0".
        EXPECT_EQ(clock.Caption, c.advances ? "2" : "000") << "player car " << player;
        EXPECT_EQ(otherClock.Caption, "000");
    }
}

// Slow shows that a speed of 0.01 is enough to count. RightEdgeOnTheGoalLine and PastTheGoal are
// fast, so there it is the place that stops the clock.
INSTANTIATE_TEST_SUITE_P(Cases, RaceClock,
                         ::testing::Values(ClockCase{"Moving", false, 1, 1.0, true},
                                           ClockCase{"Slow", false, 100, 0.01, true},
                                           ClockCase{"Stopped", false, 100, 0.0, false},
                                           ClockCase{"RightEdgeOnTheGoalLine", false, 0, 5.0, false},
                                           ClockCase{"PastTheGoal", false, -1, 5.0, false},
                                           ClockCase{"Demo", true, 100, 5.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ClockText : public RaceFixture {};

TEST_F(ClockText, IsTheShortestNumberText)
{
    // The fixture leaves a demo counting down, and a demo's clock stands still, so it has to be
    // switched off first.
    form->raceState().DemoMode = false;
    form->get<ui::Label>("KlockT").Caption = "000";
    view(0).GoalLeft = 8000;
    form->raceState().CarSpeed[0] = 3.0;
    std::vector<std::string> shown;
    // Ten ticks go far enough to see the padding of "000" vanish at once and the text grow from
    // one digit to two.
    for (int i = 0; i < 10; ++i) {
        form->TimerClockTimer();
        shown.push_back(form->race().KlockT.Caption);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

} // namespace
} // namespace race::testing
