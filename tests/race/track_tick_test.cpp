// The track tick: engine and wall sounds, wall contacts, the scroll, gauges, places, markers and
// the end of the race.

#include "race/race_state.h"
#include "tests/race/race_fixture.h"
#include "tests/support/case_printer.h"
#include "ui/virtual_keys.h"

namespace race::testing {
namespace {

using test_support::PrintTo;

// A human race just past its start lights, car 6 still with the computer.
class TrackTick : public RaceFixture {
protected:
    // Empties the sound log once the race has started. Some tests compare the whole list of calls,
    // and a sound left over from the start would break them.
    void SetUp() override
    {
        startHumanRace();
        takeSoundCalls();
    }
    // A speed that rounds to a scroll of 0, so the track stands still.
    static constexpr double Crawling = 0.4;
};

TEST_F(TrackTick, ShowsPlaceElevenForBothPlayersAtTheFirstTick)
{
    advanceBy(50);
    EXPECT_EQ(form->race().Place.Caption, "11");
    EXPECT_EQ(form->race().Placey.Caption, "11");
    EXPECT_EQ(form->race().Gauge2.Progress(), 3);
}

// Car 0's Top before the tick and whether that counts as touching a wall. Both limits belong to
// the wall: 0 touches and 1 does not, 178 touches and 177 does not.
struct WallCase {
    int top;
    bool atWall;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the one TrackTick already has, and the base would be ambiguous.
class Wall : public TrackTick, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Wall, TouchesAtTopZeroOrABottomEdgeAt196)
{
    at(0).Top = GetParam().top;
    form->raceState().CarSpeed[0] = 10.0;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().CarDamage[0], GetParam().atWall ? 15 : 0);
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], GetParam().atWall ? 2.0 : 10.0);
}

INSTANTIATE_TEST_SUITE_P(Tops, Wall,
                         ::testing::Values(WallCase{-1, true}, WallCase{0, true}, WallCase{1, false},
                                           WallCase{177, false}, WallCase{178, true}));

// Each contact leaves a fifth of the speed, 15.0 to 3.0 to 0.6 to 0.12, and there the cutting
// stops, as another fifth would give 0.024. The damage goes on at 15 a tick, 75 after five.
TEST_F(TrackTick, AWallSlowsACarFrom15To3To06To012AndDamagesItEveryTick)
{
    at(0).Top = 0;
    form->raceState().CarSpeed[0] = 15.0;
    const double speeds[] = {3.0, 0.6, 0.12, 0.12, 0.12};
    for (int tick = 0; tick < 5; ++tick) {
        view(0).Flash.fill({-100, -100}); // what the cars tick between would do
        // Loudness goes by the speed before the cut. On tick 1 the car comes in at 3.0 and leaves
        // at 0.6, and still sounds and flashes; tick 2 comes in at 0.6 and is quiet.
        const double before = form->race().CarSpeed[0];
        form->TimerBanaTimer();
        const auto calls = takeSoundCalls();
        const bool loud = before > 1.0;
        EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], speeds[tick]) << "tick " << tick;
        EXPECT_EQ(form->race().CarDamage[0], 15 * (tick + 1));
        EXPECT_EQ(form->race().Gauge3.Progress(), 200 - 15 * (tick + 1));
        EXPECT_EQ(std::ranges::count(calls, "Play #1"), loud ? 1 : 0) << "tick " << tick;
        EXPECT_EQ(form->race().BilT.Left, loud ? 88 : -100);
        EXPECT_EQ(form->race().BilT2.Top, loud ? 0 : -100);
    }
    EXPECT_EQ(form->race().CarDir[0], 0) << "the track tick does not turn car 0";
}

TEST_F(TrackTick, HandlesCar6AtTheWallOnlyOncePlayer2Drives)
{
    form->raceState().CarSpeed[6] = 10.0;
    // Top 180 is beyond the touching limit of 178, so the first tick is quiet because of
    // Player2Cpu and not because of the position.
    at(6) = {88, 180};
    form->raceState().CarDir[6] = 1;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().CarDamage[6], 0) << "the computer turns before the wall";
    EXPECT_TRUE(takeSoundCalls().empty());

    // Only the flag changes between the two ticks, so the turn, the cut and the damage all follow
    // from it. The bottom wall sets direction 0 and the top wall sets 1.
    form->raceState().Player2Cpu = false;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().CarDir[6], 0) << "turned away from the bottom wall";
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[6], 2.0);
    EXPECT_EQ(form->race().CarDamage[6], 15);
    EXPECT_EQ(form->race().Gauge6.Progress(), 185);
    EXPECT_EQ((std::pair<int, int>(form->race().bilty.Left, form->race().bilty.Top)), std::pair(88, 180));
    EXPECT_EQ((std::pair<int, int>(form->race().bilt2y.Left, form->race().bilt2y.Top)), std::pair(88, 180));
    const auto calls = takeSoundCalls();
    EXPECT_EQ(std::ranges::count(calls, "Play #1"), 1);
    // 15000 is 10.0 times 1500. Had the wall cut the speed to 2.0 first, the engine would be tuned
    // to 3000.
    EXPECT_EQ(std::ranges::count(calls, "SetFrequency #5 15000"), 1) << "the engine comes first, at 10.0";

    at(6).Top = 0;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().CarDir[6], 1) << "turned away from the top wall";
}

TEST_F(TrackTick, RetunesAndRestartsTheEnginesAboveSpeedOne)
{
    form->raceState().CarSpeed[0] = 15.0;
    form->raceState().CarSpeed[6] = 15.0;
    form->TimerBanaTimer();
    // The whole list is compared because the order counts: tune, stop, rewind, play. 18000 is 15.0
    // times 1200, while car 6 below gets its speed times 1500, so equal speeds do not sound alike.
    const std::vector<std::string> Player1Only{"SetFrequency #4 18000", "Stop #4", "SetCurrentPosition #4 0",
                                               "Play #4"};
    EXPECT_EQ(takeSoundCalls(), Player1Only) << "car 6 is silent while the computer drives it";

    form->raceState().Player2Cpu = false;
    form->raceState().CarSpeed[0] = 1.0;
    form->raceState().CarSpeed[6] = 1.0005; // 1500.75 rounds to 1501
    form->TimerBanaTimer();
    const std::vector<std::string> player2Only{"SetFrequency #5 1501", "Stop #5", "SetCurrentPosition #5 0", "Play #5"};
    EXPECT_EQ(takeSoundCalls(), player2Only) << "car 0 at 1.0 is silent";

    form->raceState().DemoMode = true;
    form->raceState().CarSpeed[0] = 15.0;
    form->TimerBanaTimer();
    EXPECT_TRUE(takeSoundCalls().empty());
}

TEST_F(TrackTick, ShowsWOAnd998ForAStoppedPlayerCarShortOfTheGoal)
{
    form->raceState().Player2Cpu = false; // so the race goes on
    form->raceState().CarSpeed[6] = 0.0;
    form->raceState().CarDamage[6] = 300;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().Placey.Caption, "W.O.");
    EXPECT_EQ(form->race().KlockTy.Caption, "998");
    EXPECT_EQ(form->race().Place.Caption, "11");
    EXPECT_TRUE(form->TimerBana->Enabled()) << "player 1 is still racing";
}

TEST_F(TrackTick, ACarWithItsRightEdgeOnTheGoalLineIsNotDone)
{
    // The car has to crawl. At 0.0 it would count as stopped and so as done, and a faster car
    // would scroll the goal line off the pixel set here.
    form->raceState().CarSpeed[0] = Crawling;
    view(0).GoalLeft = 116; // BilX's right edge
    // The 7 shows whether the tick writes the place. With the right edge on the line it does not,
    // and the clock stays at 000 too, yet the race ends only once the edge is past the line.
    form->get<ui::Label>("Place").Caption = "7";
    form->TimerBanaTimer();
    form->TimerClockTimer();
    EXPECT_EQ(form->race().Place.Caption, "7");
    EXPECT_EQ(form->race().KlockT.Caption, "000");
    EXPECT_TRUE(form->TimerBana->Enabled());

    view(0).GoalLeft = 115;
    form->TimerBanaTimer();
    EXPECT_FALSE(form->TimerBana->Enabled()) << "past the goal, and the computer drives car 6";
    EXPECT_EQ(form->race().Place.Caption, "7");
}

TEST_F(TrackTick, PlacesASandDotAtExactlyMinus60AgainLeftFirstThenTop)
{
    // Parks the dots at 300, so that only those set below can be due for a new place and use up
    // random numbers.
    for (const ui::Image* dot : form->race().Sand)
        form->get<ui::Image>(dot->Name).Left = 300;
    for (const ui::Image* dot : form->race().SandY)
        form->get<ui::Image>(dot->Name).Left = 300;
    // Sand5 is Sand[2] and sand9y is SandY[6], as the names count from 3. The check comes before
    // the scroll: Sand6 at -59 moves by 5 to -64 and is not placed again in this tick.
    form->get<ui::Image>("Sand5").Left = -60;
    form->get<ui::Image>("Sand6").Left = -59;
    form->get<ui::Image>("sand9y").Left = -61;
    form->raceState().CarSpeed[0] = 5.0;
    form->raceState().CarSpeed[6] = 7.0;
    // A second RaceState with the same seed foretells the draws, so the seed has to be copied
    // before the tick. The order is checked too: left before top, player 1's dot before player
    // 2's.
    RaceState draws;
    draws.RandSeed = form->race().RandSeed;
    const int left = 600 + draws.Random(300);
    const int top = draws.Random(150);
    const int leftY = 600 + draws.Random(300);
    const int topY = draws.Random(150);

    form->TimerBanaTimer();

    EXPECT_EQ((std::pair<int, int>(form->race().Sand[2]->Left, form->race().Sand[2]->Top)), std::pair(left, top));
    EXPECT_EQ(form->race().Sand[3]->Left, -64);
    EXPECT_EQ(form->race().Sand[0]->Left, 295);
    EXPECT_EQ((std::pair<int, int>(form->race().SandY[6]->Left, form->race().SandY[6]->Top)), std::pair(leftY, topY));
    EXPECT_EQ(form->race().SandY[0]->Left, 293);
    EXPECT_EQ(form->race().RandSeed, draws.RandSeed) << "no other draws";
}

TEST_F(TrackTick, ScrollsEachViewByItsPlayersRoundedSpeed)
{
    // Halves round to the even number: 0.5 gives 0, while 1.5 and 2.5 both give 2. Just above a
    // half, 0.51 gives 1.
    const std::pair<double, int> cases[] = {{0.5, 0}, {0.51, 1}, {1.5, 2}, {2.5, 2}, {15.0, 15}};
    for (const auto& [speed, step] : cases) {
        view(0).GoalLeft = 5000;
        form->get<ui::Image>("Sand3").Left = 500;
        form->get<ui::Image>("sand3y").Left = 500;
        form->raceState().CarSpeed[0] = speed;
        form->raceState().CarSpeed[6] = speed;
        form->TimerBanaTimer();
        EXPECT_EQ(form->race().Goal.Left, 5000 - step) << "speed " << speed;
        EXPECT_EQ(form->race().Sand[0]->Left, 500 - step) << "speed " << speed;
        EXPECT_EQ(form->race().SandY[0]->Left, 500 - step) << "speed " << speed;
    }
}

TEST_F(TrackTick, StopsTheStartLineAtItsFirstLeftAtOrBelowMinus60)
{
    form->get<ui::Image>("Start").Left = -55;
    form->get<ui::Image>("starty").Left = -55;
    form->raceState().CarSpeed[0] = 10.0;
    form->raceState().CarSpeed[6] = 2.0;
    // A line moves until a tick leaves it at -60 or below, then it stands. Start goes from -55 to
    // -65 in one step of 10; starty takes steps of 2 through -57 and -59 and stops at -61.
    const int expected[][2] = {{-65, -57}, {-65, -59}, {-65, -61}, {-65, -61}};
    for (const auto& [start, startY] : expected) {
        form->TimerBanaTimer();
        EXPECT_EQ(form->race().Start.Left, start);
        EXPECT_EQ(form->race().starty.Left, startY);
        EXPECT_TRUE(form->race().Start.Visible) << "above -160 it stays visible outside the view";
    }
}

struct LineCase {
    int left;
    bool visible;
};

class LineWindow : public TrackTick, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineWindow, ShowsTheLinesBetweenMinus160AndTheViewsRightEdgePlus10)
{
    form->raceState().CarSpeed[0] = 10.0; // the test uses the Left from before the scroll
    // The step of 10 tells the two orders apart. If the check came after the scroll, a goal line
    // at 804 would be at 794 and visible, and one at -159 would be at -169 and hidden.
    view(0).GoalLeft = GetParam().left;
    form->get<ui::Image>("Start").Left = GetParam().left;
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().Goal.Visible, GetParam().visible);
    EXPECT_EQ(form->race().Start.Visible, GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Lefts, LineWindow,
                         ::testing::Values(LineCase{-160, false}, LineCase{-159, true}, LineCase{803, true},
                                           LineCase{804, false}, LineCase{8000, false}));

// The cases fit these sums: the gauge shows 103 - goalLeft / 80, held at 100; marker 0 stands at
// (8000 - goalLeft) / 16; marker 3 stands at the same value plus (carLeft - 100) / 16. Rounding
// comes last.
struct StripCase {
    int goalLeft;
    int distance; // Gauge2
    int marker0Left;
    int carLeft; // car 3's Left
    int marker3Left;
};

class Strip : public TrackTick, public ::testing::WithParamInterface<StripCase> {};

TEST_P(Strip, ShowsTheDistanceAndPlacesTheMarkers)
{
    const StripCase& c = GetParam();
    form->raceState().Player2Cpu = false; // the race must not end under the test
    form->raceState().CarSpeed[0] = Crawling;
    view(0).GoalLeft = c.goalLeft;
    view(1).GoalLeft = 4000;
    at(3) = {c.carLeft, 100};
    form->TimerBanaTimer();
    EXPECT_EQ(form->race().Gauge2.Progress(), c.distance);
    EXPECT_EQ(form->race().Gauge5.Progress(), 53);
    EXPECT_EQ(form->race().Marker[0]->Left, c.marker0Left);
    EXPECT_EQ(form->race().Marker[3]->Left, c.marker3Left);
    EXPECT_EQ(form->race().Marker[3]->Top, 18);
    EXPECT_EQ(form->race().Marker[0]->Top, 11); // car 0 at Top 64
}

INSTANTIATE_TEST_SUITE_P(Cases, Strip,
                         ::testing::Values(StripCase{8000, 3, 0, 88, -1},      // -0.75
                                           StripCase{4000, 53, 250, 88, 249},  // 249.25
                                           StripCase{1000, 90, 438, 300, 450}, // 90.5 and 437.5 to even
                                           StripCase{117, 100, 493, 1000, 549}));

TEST_F(TrackTick, LeavesTheMarkerOfAStandingCarWhereItStood)
{
    form->raceState().Player2Cpu = false;
    form->raceState().CarSpeed[5] = 0.0;
    form->get<ui::Image>("b6").Left = 77;
    form->get<ui::Image>("b6").Top = 7;
    form->TimerBanaTimer();
    EXPECT_EQ((std::pair<int, int>(form->race().Marker[5]->Left, form->race().Marker[5]->Top)), std::pair(77, 7));
    EXPECT_NE(form->race().Marker[4]->Top, -10);
}

enum class Outcome { Player1Entry, Player2Entry, Menu, Racing };

// clock1 and clock2 are the captions before the tick, shown1 and shown2 those after it. They
// differ where the end of the race rewrites a time: 999 for the computer, 998 for a stopped player
// 2.
struct EndCase {
    const char* name;
    bool demo;
    bool cpu;
    bool car0Past;
    double speed0;
    bool car6Past;
    double speed6;
    const char* clock1;
    const char* clock2;
    Outcome outcome;
    const char* shown1;
    const char* shown2;
};

class RaceEnd : public TrackTick, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RaceEnd, OpensTheRightEntryOrTheMenu)
{
    const EndCase& c = GetParam();
    form->raceState().DemoMode = c.demo;
    form->raceState().Player2Cpu = c.cpu;
    // At 110 the line is behind BilX's right edge at 116, at 300 well ahead of it. Car 6 is placed
    // against view(0)'s line too: 20 to its left the car reaches over the line, 40 to its left it
    // falls short.
    view(0).GoalLeft = c.car0Past ? 110 : 300;
    form->raceState().CarSpeed[0] = c.speed0;
    at(6).Left = view(0).GoalLeft + (c.car6Past ? -20 : -40);
    form->raceState().CarSpeed[6] = c.speed6;
    form->get<ui::Label>("KlockT").Caption = c.clock1;
    form->get<ui::Label>("KlockTy").Caption = c.clock2;
    // Moves one flash away from -100, so that finding it there after the end shows that the tick
    // put it back.
    view(0).Flash[0] = {5, 5};

    form->TimerBanaTimer();

    const bool ended = c.outcome != Outcome::Racing;
    EXPECT_EQ(form->TimerBana->Enabled(), !ended);
    EXPECT_EQ(form->TimerCars->Enabled(), !ended);
    EXPECT_EQ(form->race().TimerClock->Enabled(), !ended);
    EXPECT_EQ(form->KeyPreview, !ended);
    EXPECT_EQ(form->race().KlockT.Caption, c.shown1);
    EXPECT_EQ(form->race().KlockTy.Caption, c.shown2);
    if (ended) {
        EXPECT_EQ((std::pair<int, int>(form->race().BilT.Left, form->race().BilT2.Top)), std::pair(-100, -100));
    }
    const bool entry = c.outcome == Outcome::Player1Entry || c.outcome == Outcome::Player2Entry;
    EXPECT_EQ(form->highScores().PanelHigh->Visible, entry);
    EXPECT_EQ(form->highScores().Game1->Enabled, !entry);
    if (entry) {
        EXPECT_EQ(form->highScores().HighText->Text, c.outcome == Outcome::Player1Entry ? "Player1" : "Player2");
    }
    const bool menu = c.outcome == Outcome::Menu || c.demo;
    EXPECT_EQ(form->Panelval->Visible, menu);
    EXPECT_EQ(form->New->Visible, menu);
    EXPECT_EQ(form->race().TimerDemo->Enabled(), menu);
}

// Above 0.0, so the car is not taken for a stopped one, yet rounded to a scroll of 0, so the goal
// line stays put. Crawling has the same value but is protected in TrackTick, out of reach of the
// case list below.
constexpr double Moving = 0.4;

// Against the computer the race ends once car 0 is done, wherever car 6 is; with two players both
// must be done, by passing the line or by stopping. When both times qualify, player 1's entry
// opens. The computer's car can open player 2's entry, but only past the goal:
// ComputerTimeQualifies and ComputerShortOfTheGoal differ in nothing else. In
// SetUpTextRewrittenAsZero player 1's 000 becomes 0 while player 2's stays as it was.
INSTANTIATE_TEST_SUITE_P(Cases, RaceEnd,
                         ::testing::Values(EndCase{"Player1Qualifies", false, true, true, Moving, false, Moving, "300",
                                                   "310", Outcome::Player1Entry, "300", "999"},
                                           EndCase{"ComputerTimeQualifies", false, true, false, 0.0, true, Moving,
                                                   "998", "000", Outcome::Player2Entry, "998", "999"},
                                           EndCase{"ComputerShortOfTheGoal", false, true, false, 0.0, false, Moving,
                                                   "998", "000", Outcome::Menu, "998", "999"},
                                           EndCase{"TooSlow", false, true, true, Moving, false, Moving, "8600", "8700",
                                                   Outcome::Menu, "8600", "999"},
                                           EndCase{"Demo", true, true, true, Moving, true, Moving, "000", "000",
                                                   Outcome::Menu, "000", "999"},
                                           EndCase{"Player2Qualifies", false, false, true, Moving, true, Moving, "9000",
                                                   "500", Outcome::Player2Entry, "9000", "500"},
                                           EndCase{"BothQualifyPlayer1First", false, false, true, Moving, true, Moving,
                                                   "300", "400", Outcome::Player1Entry, "300", "400"},
                                           EndCase{"SetUpTextRewrittenAsZero", false, false, true, Moving, true, Moving,
                                                   "000", "000", Outcome::Player1Entry, "0", "000"},
                                           EndCase{"StoppedPlayer2IsDone", false, false, true, Moving, false, 0.0,
                                                   "300", "000", Outcome::Player1Entry, "300", "998"},
                                           EndCase{"Player2StillRacing", false, false, true, Moving, false, Moving,
                                                   "300", "000", Outcome::Racing, "300", "000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole race on the real timers.
TEST_F(TrackTick, EndsARealRaceWithTheEntryForAFastPlayer1)
{
    driveToTheEnd();
    EXPECT_FALSE(form->TimerBana->Enabled());
    EXPECT_TRUE(form->highScores().PanelHigh->Visible);
    EXPECT_EQ(form->highScores().HighText->Text, "Player1");
    EXPECT_EQ(form->race().KlockTy.Caption, "999");
    // The range leaves room for the course of a whole race but shuts out 998, the time of a
    // stopped car. A caption that is no number makes stod throw, which fails the test as well.
    const double time = std::stod(form->race().KlockT.Caption);
    EXPECT_GT(time, 250);
    EXPECT_LT(time, 400);
    EXPECT_TRUE(boxes.errors.empty());
}

} // namespace
} // namespace race::testing
