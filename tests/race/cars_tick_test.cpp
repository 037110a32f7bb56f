// The cars tick: edge turns, drift, the three kinds of contact, rear hits, wrecks, the speed
// build-up and the bottom view.

#include "race/race_state.h"
#include "tests/race/race_fixture.h"
#include "tests/support/case_printer.h"

#include <cmath>

namespace race::testing {
namespace {

using test_support::PrintTo;

// A race whose cars are all far apart; each test brings the cars it needs together. The
// generator is set back to its first draw, Random(2) = 0, so the tick re-steers no car.
class CarsTick : public RaceFixture {
protected:
    void SetUp() override
    {
        keepOnly({});
        // Direction 1 is down and a tick drifts a car by 3 pixels, so a car placed at Top 90
        // stands at 93 when contacts are judged. Tests that need the way up set 0 themselves.
        form->raceState().CarDir.fill(1);
        // The tests that count draws start a second generator from this same seed and compare the
        // two afterwards.
        form->raceState().RandSeed = 0;
    }
    // Both coordinates at -100 mean that the tick found no contact for this flash.
    bool parked(const ui::Image& flash) const { return flash.Left == -100 && flash.Top == -100; }
    bool over(const ui::Image& flash, int left, int top) const { return flash.Left == left && flash.Top == top; }
};

TEST_F(CarsTick, BuildsAPlayerCarUpToTheTopSpeedInSixtyEightTicks)
{
    std::vector<double> speeds;
    for (int tick = 1; tick <= 70; ++tick) {
        keepOnly({}); // the opponents gain faster and would catch up with car 6
        form->TimerCarsTimer();
        speeds.push_back(form->race().CarSpeed[0]);
        EXPECT_EQ(form->race().CarSpeed[6], form->race().CarSpeed[0]) << "both player cars follow the same rule";
    }
    // A tick makes eight speed steps of 1.005, so ten ticks from 1.0 give 1.005^80, about 1.49.
    EXPECT_NEAR(speeds[9], 1.49, 0.005);
    EXPECT_LT(speeds[66], 15.0);
    // The limit is passed inside tick 68: 1.005^536 is about 14.5 after tick 67, and step 543 is
    // the first to reach 15.0. The steps left in that tick then change nothing, which is why the
    // next tick shows the same speed.
    EXPECT_GE(speeds[67], 15.0);
    EXPECT_EQ(speeds[68], speeds[67]) << "no build-up at the top speed";
    EXPECT_EQ(form->race().Gauge1.Progress(), 100);
    EXPECT_EQ(form->race().Gauge4.Progress(), 100);
}

TEST_F(CarsTick, DrawsOnceInEachPassOfEachCarThatIsNotWrecked)
{
    form->raceState().CarDamage[4] = 201; // a wrecked car draws nothing
    // A separate state serves as a plain generator here: what is compared is how far its seed has
    // moved, which gives the number of draws the tick made.
    RaceState expected;
    expected.RandSeed = 0;
    // One draw decides on the re-steering, then eleven of the twelve cars draw once in each of
    // their eight passes, 89 in all. The range given to Random does not matter to the count, so 3
    // stands in for the re-steering's 2 as well.
    for (int draw = 0; draw < 1 + 11 * 8; ++draw)
        expected.Random(3);
    form->TimerCarsTimer();
    EXPECT_EQ(form->race().RandSeed, expected.RandSeed);
}

// One contact with car 3, which goes at 1.0. The first car is car 8 or, where first is 0, the
// player car at its fixed column.
struct ContactDraws {
    const char* name;
    int first;
    double speed;
    int dy;    // first car's Top minus car 3's
    int draws; // besides the re-steering's and the speed steps'
};

class DrawsOfAContact : public CarsTick, public ::testing::WithParamInterface<ContactDraws> {};

// The factor of an edge contact is drawn in every such contact, the damage of an opponent only
// when it is fast enough to take it.
TEST_P(DrawsOfAContact, AreMadeWhereTheRulesSay)
{
    const ContactDraws& c = GetParam();
    // Car 8 comes to stand 20 columns behind car 3. Car 0 keeps to column 88, so for it car 3 is
    // moved to 100 below, 12 columns ahead, before the tick runs.
    place(3, 500, 90);
    form->raceState().CarSpeed[3] = 1.0;
    place(c.first, c.first == 0 ? 88 : 480, 90 + c.dy);
    if (c.first == 0)
        place(3, 100, 90);
    form->raceState().CarSpeed[c.first] = c.speed;
    RaceState expected;
    expected.RandSeed = 0;
    // The base is 97: one re-steering draw and eight passes of twelve cars, none of them wrecked.
    // In the player case from above the two extra draws are both factors, car 0's and then car 3's
    // from below; the damage of a player car takes no draw.
    for (int draw = 0; draw < 1 + 12 * 8 + c.draws; ++draw)
        expected.Random(3);
    form->TimerCarsTimer();
    EXPECT_EQ(form->race().RandSeed, expected.RandSeed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawsOfAContact,
                         ::testing::Values(ContactDraws{"SlowOverlap", 8, 4.0, 0, 0},
                                           ContactDraws{"RearHit", 8, 10.0, 0, 1},
                                           ContactDraws{"SlowFromAbove", 8, 4.0, -16, 1},
                                           ContactDraws{"FastFromAbove", 8, 10.0, -16, 2},
                                           ContactDraws{"FastFromBelow", 8, 10.0, 16, 2},
                                           ContactDraws{"PlayerCarFromAboveAndCar3FromBelow", 0, 10.0, -16, 2},
                                           ContactDraws{"PlayerCarRearHit", 0, 10.0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A seed from which the re-steering picks car 6.
std::uint32_t seedPickingCar6()
{
    // The search has no upper bound; it ends at the first seed that fits.
    for (std::uint32_t seed = 0;; ++seed) {
        RaceState probe;
        probe.RandSeed = seed;
        // The draws stand in the tick's own order: a 1 from Random(2) means that a car is
        // re-steered, and 1 + Random(11) picks one of cars 1 to 11. The && matters, as the second
        // draw may come only after the first gave 1.
        if (probe.Random(2) == 1 && 1 + probe.Random(11) == 6)
            return seed;
    }
}

TEST_F(CarsTick, APickOfCar6DrawsItsDirectionOnlyWhileTheComputerDrivesIt)
{
    for (const bool cpu : {true, false}) {
        form->raceState().Player2Cpu = cpu;
        form->raceState().RandSeed = seedPickingCar6();
        RaceState expected;
        expected.RandSeed = form->race().RandSeed;
        const int resteerDraws = cpu ? 3 : 2;
        expected.Random(2);
        expected.Random(11);
        // The direction is drawn only for the computer, which leaves the expected seed one draw
        // further on. A car 6 driven by a player must keep the 1 it is given below. Where the
        // computer happens to draw a 1 too, it is the seed comparison that tells the two cases
        // apart.
        const int newDir = cpu ? expected.Random(2) : 1;
        for (int draw = 0; draw < 12 * 8; ++draw)
            expected.Random(3);
        form->raceState().CarDir[6] = 1;
        form->TimerCarsTimer();
        EXPECT_EQ(form->race().CarDir[6], newDir) << "cpu " << cpu;
        EXPECT_EQ(form->race().RandSeed, expected.RandSeed) << resteerDraws << " draws for the re-steering";
        // The tick has moved the cars, so they are set apart again before the second round.
        keepOnly({});
    }
}

// The kinds are seen from the first car: FromAbove means that it is the upper of the two.
enum class Kind { None, Overlap, FromAbove, FromBelow };

struct Pair {
    int dy; // first car's Top minus the second car's
    int dx; // first car's Left minus the second car's
};

// Both cars drift alike in ContactKinds, so the distances at placing are still those at the
// contact. For example dy -16 with dx -5 is FromAbove, dy -12 with dx -5 is None, and dx -29 gives
// Overlap at dy 0 but None at dy -16.
Kind expectedKind(int dy, int dx)
{
    if (dx < -29 || dx > 28)
        return Kind::None;
    // This test must come before the one for dx -29, or an overlap with one pixel of air would be
    // lost.
    if (dy >= -9 && dy <= 9)
        return Kind::Overlap;
    if (dx == -29)
        return Kind::None; // the one pixel of air counts only for an overlap
    if (dy >= -18 && dy <= -14)
        return Kind::FromAbove;
    if (dy >= 14 && dy <= 18)
        return Kind::FromBelow;
    // What is left is the gap of 10 to 13 pixels between an overlap and an edge contact, and
    // distances of 19 and more.
    return Kind::None;
}

class ContactKinds : public CarsTick, public ::testing::WithParamInterface<Pair> {};

// Car 8 can only be a first car, so each pair is tested once. Both drift down together.
TEST_P(ContactKinds, FollowTheVerticalDistance)
{
    const auto [dy, dx] = GetParam();
    place(3, 500, 90);
    place(8, 500 + dx, 90 + dy);
    form->raceState().CarSpeed[3] = 8.0;
    form->raceState().CarSpeed[8] = 10.0;

    form->TimerCarsTimer();

    // The first car's Top after the drift of 3. The flashes are expected at the columns where the
    // cars were placed, although their speeds differ.
    const int topM = 93 + dy;
    switch (expectedKind(dy, dx)) {
    case Kind::None:
        EXPECT_TRUE(parked(form->race().BilT) && parked(form->race().BilT2));
        EXPECT_EQ(form->race().CarDir[8], 1);
        break;
    case Kind::Overlap:
        EXPECT_TRUE(over(form->race().BilT, 500 + dx, topM));
        EXPECT_TRUE(over(form->race().BilT2, 500, 93));
        EXPECT_EQ(form->race().CarDir[8], 1);
        break;
    case Kind::FromAbove:
        EXPECT_TRUE(over(form->race().BilT, 500 + dx, topM));
        EXPECT_TRUE(over(form->race().BilT2, 500, 93));
        EXPECT_EQ(form->race().CarDir[8], 0) << "turns up, away from the other car";
        break;
    case Kind::FromBelow:
        EXPECT_TRUE(over(form->race().BilT, 500 + dx, topM)) << "laid over the other car, then over this one";
        EXPECT_TRUE(parked(form->race().BilT2));
        EXPECT_EQ(form->race().CarDir[8], 1);
        break;
    }
    EXPECT_EQ(form->race().CarDamage[3], 0) << "a contact never damages the second car";
}

std::vector<Pair> pairs()
{
    // Each dy is crossed with columns on both sides of the limits: -30 and 29 are out of reach,
    // -29 reaches for an overlap alone, -28 and 28 are the outermost for edge contacts. The rows
    // run 3 pixels past the last contact at 18. That makes 43 * 8 = 344 cases.
    std::vector<Pair> all;
    for (int dy = -21; dy <= 21; ++dy)
        for (int dx : {-30, -29, -28, -5, 0, 5, 28, 29})
            all.push_back({dy, dx});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Distances, ContactKinds, ::testing::ValuesIn(pairs()), [](const auto& info) {
    // GoogleTest takes only letters, digits and underscores in a case name, so a minus sign is
    // spelled out: dy -16 with dx 5 becomes dy_minus16_dx_5.
    const auto name = [](int v) { return (v < 0 ? "minus" : "") + std::to_string(std::abs(v)); };
    return "dy_" + name(info.param.dy) + "_dx_" + name(info.param.dx);
});

TEST_F(CarsTick, AFlashFromBelowOverAStandingCarStaysOverIt)
{
    place(3, 500, 94);
    form->raceState().CarDamage[3] = 300; // wrecked and standing: it does not drift
    form->raceState().CarSpeed[3] = 0.0;
    place(8, 505, 107); // drifts to 110, 16 pixels below car 3's top
    form->raceState().CarSpeed[8] = 10.0;
    form->TimerCarsTimer();
    // With a moving car 3 the same contact would end with BilT over car 8, as in the FromBelow
    // case of ContactKinds. Here the second laying is left out, and the flash keeps car 3's
    // undrifted Top of 94.
    EXPECT_TRUE(over(form->race().BilT, 500, 94));
    EXPECT_TRUE(parked(form->race().BilT2));
    EXPECT_EQ(form->race().CarDir[8], 1);
}

// M marks the first car, here car 8, and O the other one, car 0. A hit needs M behind O, faster
// than O, above 5.0 and not wrecked; each case without a hit fails one of these.
struct RearHitCase {
    const char* name;
    double speedM;
    double speedO;
    int leftM; // car 0, the second car, stands at the anchor column 88
    bool wreckedM;
    bool hits;
};

class RearHit : public CarsTick, public ::testing::WithParamInterface<RearHitCase> {};

double afterPlayerSpeedSteps(double speed, int steps)
{
    // The steps are multiplied one by one, as the tick does it, so that the rounding stays close
    // enough for EXPECT_DOUBLE_EQ. There is no top speed in here: the result holds only for speeds
    // that stay below it.
    for (int i = 0; i < steps; ++i)
        speed *= 1.005;
    return speed;
}

// Car 8 meets car 0 in its first pass, before its own first speed step; car 0's eight passes
// have run by then.
TEST_P(RearHit, NeedsAFasterCarBehindAboveFive)
{
    const RearHitCase& c = GetParam();
    place(0, 88, 90);
    place(8, c.leftM, 90);
    form->raceState().CarSpeed[0] = c.speedO;
    form->raceState().CarSpeed[8] = c.speedM;
    form->raceState().CarDamage[8] = c.wreckedM ? 201 : 0;

    form->TimerCarsTimer();

    // Car 0 goes through its eight passes before car 8's turn, so the hit sees the grown speed:
    // 6.0 becomes about 6.24, and the push of 2.0 makes it 8.24. Car 8 is still at its placed
    // speed then, which lets 5.0 and 5.0001 test the limit exactly.
    const double speed0 = afterPlayerSpeedSteps(c.speedO, 8);
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], speed0 + (c.hits ? 2.0 : 0.0));
    EXPECT_EQ(form->race().CarDamage[0], 0) << "car 0 is never the first car with car 8";
    if (c.hits) {
        EXPECT_GE(form->race().CarDamage[8], 10);
        EXPECT_LE(form->race().CarDamage[8], 19);
        // The hitting car drops to half of the other's speed before the push, about 3.12 for 6.24.
        // All eight of its speed steps are still to come, and each multiplies by 1.02 at most,
        // whatever it draws, so the speed is checked against a range.
        EXPECT_GE(form->race().CarSpeed[8], speed0 / 2);
        EXPECT_LE(form->race().CarSpeed[8], speed0 / 2 * std::pow(1.02, 8));
    } else {
        EXPECT_EQ(form->race().CarDamage[8], c.wreckedM ? 201 : 0);
        // Without a hit the speed can only stay or grow, except for a wreck, which loses a factor
        // of 1.002 in each of its eight passes: 10.0 falls to about 9.84.
        EXPECT_GE(form->race().CarSpeed[8], c.wreckedM ? c.speedM / std::pow(1.002, 8) : c.speedM);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RearHit,
                         ::testing::Values(RearHitCase{"Behind", 10.0, 6.0, 68, false, true},
                                           RearHitCase{"JustAboveFive", 5.0001, 2.0, 68, false, true},
                                           RearHitCase{"AtFive", 5.0, 2.0, 68, false, false},
                                           RearHitCase{"NotFaster", 8.0, 8.0, 68, false, false},
                                           RearHitCase{"Ahead", 10.0, 6.0, 108, false, false},
                                           RearHitCase{"Level", 10.0, 6.0, 88, false, false},
                                           RearHitCase{"Wrecked", 10.0, 6.0, 68, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarsTick, ARearHitOnAStandingCarDropsToHalfAndPushesItOffWithTwo)
{
    place(3, 500, 90);
    form->raceState().CarDamage[3] = 300;
    form->raceState().CarSpeed[3] = 0.0;
    // Car 3 does not drift, so after the tick's drift car 8 is at 93 against 90. That is within
    // the 9 pixels of an overlap, and 20 columns behind makes it a rear hit.
    place(8, 480, 90);
    form->raceState().CarSpeed[8] = 10.0;

    form->TimerCarsTimer();

    EXPECT_EQ(form->race().CarSpeed[3], 2.0) << "car 3 had its speed steps before car 8's passes";
    EXPECT_GE(form->race().CarSpeed[8], 0.5);
    // Pass numbers count from 0 and name the car that is met. Car 8 meets car 3 in pass 3, so the
    // steps of passes 3 to 7 follow the hit and lift 0.5 to about 0.55 at most.
    EXPECT_LE(form->race().CarSpeed[8], 0.5 * std::pow(1.02, 5)) << "five speed steps after the hit";
    EXPECT_TRUE(over(form->race().BilT, 480, 93));
    EXPECT_TRUE(parked(form->race().BilT2)) << "a standing car gets no flash";
}

TEST_F(CarsTick, RearHitBetweenOpponentsAsInTheWorkedExample)
{
    place(3, 300, 60);
    place(5, 320, 64);
    form->raceState().CarSpeed[3] = 12.0;
    form->raceState().CarSpeed[5] = 8.0;

    form->TimerCarsTimer();

    // Car 3 has its turn before car 5, so it meets car 5 in pass 5 at an unchanged 8.0 and drops
    // to half of that, 4.0. Three steps, those of passes 5 to 7, remain to it.
    EXPECT_GE(form->race().CarSpeed[3], 4.0);
    EXPECT_LE(form->race().CarSpeed[3], 4.0 * std::pow(1.02, 3));
    // The push comes before car 5's own turn: 8.0 + 2.0 is 10.0, and all eight of its speed steps
    // build on that.
    EXPECT_GE(form->race().CarSpeed[5], 10.0);
    EXPECT_LE(form->race().CarSpeed[5], 10.0 * std::pow(1.02, 8));
    EXPECT_GE(form->race().CarDamage[3], 10);
    EXPECT_LE(form->race().CarDamage[3], 19);
    EXPECT_EQ(form->race().CarDamage[5], 0) << "car 5 is ahead, so its own pass changes nothing";
    EXPECT_TRUE(over(form->race().BilT, 320, 67)) << "car 5's pass lays the flash again with the roles swapped";
    EXPECT_TRUE(over(form->race().BilT2, 300, 63));
}

TEST_F(CarsTick, APlayerCarHitFromAboveTurnsUpBrakesAndTakesTen)
{
    place(3, 100, 106); // drifts to 109: its top edge 2 pixels above car 0's bottom edge
    form->raceState().CarSpeed[3] = 5.0;
    place(0, 88, 90);
    form->raceState().CarSpeed[0] = 8.0;

    form->TimerCarsTimer();

    // Car 0 meets car 3 in pass 3, after three speed steps; the factor is the draw after the
    // re-steering's and those three steps'.
    RaceState draws;
    draws.RandSeed = 0;
    draws.Random(2);
    for (int pass = 0; pass < 3; ++pass)
        draws.Random(3);
    // The factor runs from 2.00 to 2.38. Car 0 arrives at 8.0 * 1.005^3, about 8.12, so even the
    // largest factor leaves about 3.41. That is above 3.0, and the damage of 10 is certain
    // whatever is drawn.
    const double f = 2.0 + 0.02 * draws.Random(20);
    // The order matters: three steps, the division by the factor, the further brake of 1.08, then
    // the five steps of passes 3 to 7.
    const double speed = afterPlayerSpeedSteps(afterPlayerSpeedSteps(8.0, 3) / f / 1.08, 5);

    EXPECT_EQ(form->race().CarDir[0], 0);
    EXPECT_EQ(form->race().CarDamage[0], 10);
    EXPECT_EQ(form->race().Gauge3.Progress(), 190);
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], speed);
    // In its own first pass car 3 meets car 0 from below, but 5.0 over a factor of at least 2.0 is
    // 2.5 or less, too slow to take damage.
    EXPECT_EQ(form->race().CarDamage[3], 0);
}

// A seed whose draws give no re-steering, any speed step, then the factor 2.0.
std::uint32_t seedForFactorTwo()
{
    for (std::uint32_t seed = 0;; ++seed) {
        RaceState probe;
        probe.RandSeed = seed;
        // The comma operator throws the speed step's draw away, since its value is of no interest,
        // but the draw must be made to bring the generator to the factor. A 0 from Random(20)
        // gives 2.0 + 0.02 * 0.
        if (probe.Random(2) == 0 && (probe.Random(3), probe.Random(20) == 0))
            return seed;
    }
}

TEST_F(CarsTick, APlayerCarAtExactlyThreeAfterTheFactorTakesNoDamage)
{
    form->raceState().MaxSpeed = 5.0; // car 0 above it keeps its speed through its speed steps
    place(0, 88, 90);
    form->raceState().CarSpeed[0] = 6.0;
    // Car 0 meets car 1 in pass 1, with just the one speed step of pass 0 before it. That is the
    // single Random(3) which seedForFactorTwo allows for, so another partner would need another
    // seed.
    place(1, 100, 106); // car 0's bottom edge 2 pixels below car 1's top edge, after the drift
    form->raceState().CarSpeed[1] = 1.0;
    form->raceState().RandSeed = seedForFactorTwo();
    form->TimerCarsTimer();
    EXPECT_EQ(form->race().CarDir[0], 0) << "the contact from above happened";
    EXPECT_EQ(form->race().CarDamage[0], 0) << "6.0 / 2.0 is 3.0, not above it";
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], afterPlayerSpeedSteps(3.0 / 1.08, 7)) << "below the top speed again";
}

TEST_F(CarsTick, CarsEightToElevenPassThroughEachOther)
{
    // The passes of a car run over cars 0 to 7 as the second car, so neither of these two is ever
    // met by the other, although car 8 is behind, faster and in reach.
    place(8, 480, 90);
    place(9, 490, 90);
    form->raceState().CarSpeed[8] = 10.0;
    form->raceState().CarSpeed[9] = 8.0;
    form->TimerCarsTimer();
    EXPECT_TRUE(parked(form->race().BilT) && parked(form->race().BilT2));
    EXPECT_EQ(form->race().CarDamage[8], 0);
    EXPECT_GE(form->race().CarSpeed[8], 10.0);
    // A push of 2.0 would have brought car 9 to at least 10.0, while its eight speed steps alone
    // can lift 8.0 no higher than about 9.37.
    EXPECT_LT(form->race().CarSpeed[9], 10.0);
}

TEST_F(CarsTick, AnOpponentAmongEightToElevenPushesAPlayerCarWithoutDamagingIt)
{
    place(0, 88, 90);
    form->raceState().CarSpeed[0] = 8.0;
    place(9, 70, 90);
    form->raceState().CarSpeed[9] = 12.0;
    form->TimerCarsTimer();
    double expected = 8.0;
    for (int pass = 0; pass < 8; ++pass)
        expected *= 1.005;
    // Car 0's eight steps come first and the push is added to their result: 8.0 grows to about
    // 8.33 and ends at 10.33. Adding the 2.0 before the steps would give about 10.41.
    EXPECT_DOUBLE_EQ(form->race().CarSpeed[0], expected + 2.0);
    EXPECT_EQ(form->race().CarDamage[0], 0);
    EXPECT_EQ(form->race().Gauge3.Progress(), 200);
    EXPECT_GE(form->race().CarDamage[9], 10);
}

TEST_F(CarsTick, APushAboveTheTopSpeedIsKeptByTheSpeedStep)
{
    place(0, 88, 90);
    // Two steps take 14.9 to about 15.05, where the build-up stops. Car 9 at 15.5 is still faster
    // than that, so it hits and pushes car 0 to about 17.05.
    form->raceState().CarSpeed[0] = 14.9;
    place(9, 70, 90);
    form->raceState().CarSpeed[9] = 15.5;
    form->TimerCarsTimer();
    const double pushed = form->race().CarSpeed[0];
    EXPECT_GT(pushed, 15.0);
    // Setting the cars apart leaves the second tick with speed steps alone, so that a changed
    // speed could come from nothing else.
    keepOnly({});
    form->TimerCarsTimer();
    EXPECT_EQ(form->race().CarSpeed[0], pushed);
}

struct WreckCase {
    int car;
    int damage;
    bool wrecked;
};

class Wreck : public CarsTick, public ::testing::WithParamInterface<WreckCase> {};

TEST_P(Wreck, StartsAboveTwoHundred)
{
    const auto [i, damage, isWrecked] = GetParam();
    place(i, i == 0 ? 88 : 600, 90);
    form->raceState().CarSpeed[i] = 10.0;
    form->raceState().CarDamage[i] = damage;
    // Direction 0 is up: a car that still drives goes from 90 to 87, and a wreck stays at 90.
    form->raceState().CarDir[i] = 0;

    form->TimerCarsTimer();

    EXPECT_EQ(car(i).Top, isWrecked ? 90 : 87) << "a wrecked car does not drift";
    // The eight divisions, one for each pass, are written out to round as the tick's do; a single
    // division by 1.002^8 could differ in the last digits.
    if (isWrecked)
        EXPECT_DOUBLE_EQ(form->race().CarSpeed[i],
                         10.0 / 1.002 / 1.002 / 1.002 / 1.002 / 1.002 / 1.002 / 1.002 / 1.002);
    else
        EXPECT_GT(form->race().CarSpeed[i], 10.0);
}

// Exactly 200 still drives and 201 is wrecked, for a player car, car 6 and an opponent alike.
INSTANTIATE_TEST_SUITE_P(Cases, Wreck,
                         ::testing::Values(WreckCase{0, 200, false}, WreckCase{0, 201, true}, WreckCase{6, 200, false},
                                           WreckCase{6, 201, true}, WreckCase{3, 200, false}, WreckCase{3, 201, true}));

class Stop : public CarsTick, public ::testing::WithParamInterface<int> {};

TEST_P(Stop, AWreckedCarAtOneStopsInItsFirstPassAndCarsToSixShowRed)
{
    const int i = GetParam();
    // At 1.0 a wreck is not slowed by another 1.002 but set to exactly 0.0, the value that marks a
    // standing car in the other tests.
    form->raceState().CarSpeed[i] = 1.0;
    form->raceState().CarDamage[i] = 250;
    // The picture is kept from before the tick because cars 7 and up must still show it
    // afterwards.
    const auto before = form->race().Marker[static_cast<std::size_t>(i)]->Picture();
    form->TimerCarsTimer();
    EXPECT_EQ(form->race().CarSpeed[i], 0.0);
    const auto after = form->race().Marker[static_cast<std::size_t>(i)]->Picture();
    if (i <= 6)
        EXPECT_EQ(after, form->race().br.Picture());
    else
        EXPECT_EQ(after, before);
}

// Cars 6 and 7 stand on the two sides of the limit for the red marker.
INSTANTIATE_TEST_SUITE_P(Cars, Stop, ::testing::Values(0, 1, 5, 6, 7, 11));

TEST_F(CarsTick, AWreckedCarCoastsFromTenForAbout145Ticks)
{
    place(3, 3300, 30); // clear of the others, which would push it
    form->raceState().CarSpeed[3] = 10.0;
    form->raceState().CarDamage[3] = 201;
    int ticks = 0;
    // From 10.0 down to 1.0 takes ln 10 / ln 1.002, about 1153 divisions, which at eight a tick is
    // 145 ticks. The bound of 1000 ends the loop should the car never stop.
    while (form->race().CarSpeed[3] > 0.0 && ticks < 1000) {
        keepOnly({3});
        form->TimerCarsTimer();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 145, 2);
}

// The turn is decided before the drift of the same tick. An opponent heading up at 15 turns and
// ends at 18, and one at 16 goes on to 13.
struct EdgeCase {
    const char* name;
    int car;
    bool cpu;
    int top;
    int dir;
    int topAfter;
};

class EdgeTurn : public CarsTick, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeTurn, TurnsEachCarAtItsOwnMargin)
{
    const EdgeCase& c = GetParam();
    form->raceState().Player2Cpu = c.cpu;
    place(c.car, c.car == 0 ? 88 : 600, c.top);
    form->raceState().CarDir[c.car] = c.dir;
    form->TimerCarsTimer();
    EXPECT_EQ(car(c.car).Top, c.topAfter);
}

// The margins are 15 and 165 for opponents, 0 and 180 for car 0, and 10 and 170 for car 6 under
// the computer. A car 6 driven by a player has none here and drifts on past the edge, to -3 or
// 183.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeTurn,
    ::testing::Values(EdgeCase{"Opponent15", 3, true, 15, 0, 18}, EdgeCase{"Opponent16", 3, true, 16, 0, 13},
                      EdgeCase{"Opponent165", 7, true, 165, 1, 162}, EdgeCase{"Opponent164", 7, true, 164, 1, 167},
                      EdgeCase{"Player1At0", 0, true, 0, 0, 3}, EdgeCase{"Player1At1", 0, true, 1, 0, -2},
                      EdgeCase{"Player1At180", 0, true, 180, 1, 177}, EdgeCase{"Player1At179", 0, true, 179, 1, 182},
                      EdgeCase{"CpuCar6At10", 6, true, 10, 0, 13}, EdgeCase{"CpuCar6At11", 6, true, 11, 0, 8},
                      EdgeCase{"CpuCar6At170", 6, true, 170, 1, 167}, EdgeCase{"CpuCar6At169", 6, true, 169, 1, 172},
                      EdgeCase{"HumanCar6At0", 6, false, 0, 0, -3}, EdgeCase{"HumanCar6At180", 6, false, 180, 1, 183}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarsTick, BuildsTheBottomViewAroundCar6)
{
    place(6, 300, 128);        // car 6 and car 0 keep the same speed, so it stays at 300
    view(0).Flash[0].Left = 5; // laid by a track tick: the cars tick parks it first
    view(0).GoalLeft = 7000;
    form->TimerCarsTimer();
    // The numbers below rest on this column: the view is shifted by 300 - 88 = 212, which puts car
    // 6 at the anchor column and car 0 at 88 - 212 = -124.
    ASSERT_EQ(form->race().Bil6.Left, 300);
    EXPECT_EQ(form->race().bil6y.Left, 88);
    EXPECT_EQ(form->race().bil6y.Top, form->race().Bil6.Top);
    EXPECT_EQ(form->race().CarY[0]->Left, -124);
    EXPECT_EQ(form->race().goaly.Left, 7000 - 212);
    for (std::size_t i = 0; i < form->race().Car.size(); ++i) {
        EXPECT_EQ(form->race().CarY[i]->Left, form->race().Car[i]->Left - 212) << i;
        EXPECT_EQ(form->race().CarY[i]->Top, form->race().Car[i]->Top) << i;
    }
    EXPECT_TRUE(parked(form->race().bilty) && parked(form->race().bilt2y));
}

TEST_F(CarsTick, BottomFlashesFollowTheirTwinsByTheViewOffset)
{
    place(6, 300, 128);
    place(3, 500, 90);
    place(8, 490, 90);
    form->raceState().CarSpeed[3] = 8.0;
    form->raceState().CarSpeed[8] = 10.0;
    form->TimerCarsTimer();
    // Without a contact the flashes are parked at -100 in both views, and the offset of 212 would
    // not hold between them.
    ASSERT_FALSE(parked(form->race().BilT));
    EXPECT_TRUE(over(form->race().bilty, form->race().BilT.Left - 212, form->race().BilT.Top));
    EXPECT_TRUE(over(form->race().bilt2y, form->race().BilT2.Left - 212, form->race().BilT2.Top));
}

// Car 0 at the top speed and a pushed car 6 above it keep their speeds through the speed steps.
TEST_F(CarsTick, MovesTheOtherCarsByTheRoundedSpeedDifferenceWithHalvesToEven)
{
    // The differences to 15.0 are 0, 0.5, 1.5, 2.5 and 3.5. Rounding halves up would give 1 and 3
    // where 0 and 2 are expected. Halves are exact in binary, so no rounding error can tip a case
    // over.
    const std::pair<double, int> cases[] = {{15.0, 0}, {15.5, 0}, {16.5, 2}, {17.5, 2}, {18.5, 4}};
    for (const auto& [speed6, movedRight] : cases) {
        keepOnly({});
        form->raceState().CarSpeed[0] = 15.0;
        form->raceState().CarSpeed[6] = speed6;
        place(6, 600, 90);
        form->TimerCarsTimer();
        EXPECT_EQ(car(6).Left, 600 + movedRight) << "car 6 at " << speed6;
    }
}

} // namespace
} // namespace race::testing
