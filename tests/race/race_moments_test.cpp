// What a screen reader is told of a race as it happens: the green light, each player's finish and
// a name entry, each once, and nothing of a demo race.

#include "tests/race/race_fixture.h"
#include "tests/support/case_printer.h"
#include "ui/virtual_keys.h"

#include <string>
#include <vector>

namespace race::testing {
namespace {

using test_support::PrintTo;
using Texts = std::vector<std::string>;

const std::string Go = "Go";
constexpr double Moving = 0.4; // rounds to a scroll of 0, so the track stands still
// Car 0 is set up at Left 88, so a goal at 110 counts as passed, while one at 300 is still ahead
// of it.
constexpr int GoalPastCar0 = 110;
constexpr int GoalAheadOfCar0 = 300;

std::string entryText(int player, int place)
{
    return "New high score for Player " + std::to_string(player) + ", place " + std::to_string(place) +
           ". Type your name, then Enter.";
}

class RaceMoments : public RaceFixture {
protected:
    // The announcements since the last look.
    Texts takeAnnouncements()
    {
        Texts told = std::move(boxes.announcements);
        // A moved-from vector may hold anything, so it is emptied explicitly; otherwise old texts
        // could turn up in the next look.
        boxes.announcements.clear();
        return told;
    }
    // Past the start lights, with player 2 at the wheel and both cars short of the goal.
    void raceTwoPlayers()
    {
        // "New Race" as the menu would start it, also while a race runs.
        dispatch([this] { form->New1Click(); });
        advanceBy(2000);
        // Also takes "Go" out of the list, so that later looks hold only what follows the start.
        ASSERT_EQ(takeAnnouncements(), Texts{Go});
        // The set-up hands car 6 to the computer, and a computer's finish is not told. This must
        // come after New1Click, which would set it back.
        form->raceState().Player2Cpu = false;
        view(0).GoalLeft = GoalAheadOfCar0;
        form->raceState().CarSpeed[0] = form->raceState().CarSpeed[6] = Moving;
        at(6).Left = GoalAheadOfCar0 - 40;
    }
    // Writes place and clock by hand, so the expected words don't depend on how the race went. The
    // clock counts tenths of a second: "301" is told as 30.1 seconds. Player 2 stays short of the
    // goal, which keeps the race running.
    void player1PastTheGoal(const char* place, const char* clock)
    {
        form->get<ui::Label>("Place").Caption = place;
        form->get<ui::Label>("KlockT").Caption = clock;
        view(0).GoalLeft = GoalPastCar0;
        at(6).Left = GoalPastCar0 - 40; // still short of it
    }
};

TEST_F(RaceMoments, AWholeRaceTellsGoTheFinishAndTheNameEntryOnceEach)
{
    form->click(form->get<ui::Button>("Button1"));
    // Three of the four lights are green by 1500 ms; the fourth, at 2000 ms, starts the race and
    // is what "Go" goes with.
    advanceBy(1500);
    EXPECT_EQ(takeAnnouncements(), Texts{}) << "the lights are still counting down";
    advanceBy(500);
    EXPECT_EQ(takeAnnouncements(), Texts{Go});

    driveToTheEnd();
    ASSERT_TRUE(form->highScores().PanelHigh->Visible);
    // Builds the expected time from the clock the race really ended with: 335 gives "33.5
    // seconds", while 300 drops its zero tenth and gives "30 seconds".
    const int tenths = std::stoi(form->race().KlockT.Caption);
    const std::string seconds =
        std::to_string(tenths / 10) + (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10)) + " seconds";
    // The computer drove car 6: no finish of player 2's is told.
    const Texts told = takeAnnouncements();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].starts_with("Player 1 finished " + form->race().Place.Caption.get())) << told[0];
    EXPECT_TRUE(told[0].ends_with(", " + seconds)) << told[0];
    // The scores sit in a fresh directory of this test's own, and the time is expected to take the
    // first row.
    EXPECT_EQ(told[1], entryText(1, 1));

    form->typeText(form->get<ui::Edit>("HighText"), "Ann");
    form->keyDown(ui::VK_RETURN);
    advanceBy(5000);
    EXPECT_EQ(takeAnnouncements(), Texts{}) << "the entry is confirmed and the menu is back";
    EXPECT_TRUE(form->Panelval->Visible);
}

TEST_F(RaceMoments, TheDemoRaceTellsNothing)
{
    // The demo's fourth light comes at 2000 ms, so at 3000 ms the race itself is under way and the
    // silence below covers more than the countdown.
    advanceBy(3000);
    ASSERT_TRUE(form->raceState().DemoMode);
    ASSERT_TRUE(form->TimerBana->Enabled()) << "the demo race runs";
    advanceBy(60000);
    EXPECT_EQ(takeAnnouncements(), Texts{});
}

struct FinishCase {
    const char* name;
    const char* place;
    const char* clock;
    const char* told;
};

class FinishWords : public RaceMoments, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishWords, APlayerPastTheGoalIsToldWithPlaceAndTimeOnce)
{
    const FinishCase& c = GetParam();
    raceTwoPlayers();
    player1PastTheGoal(c.place, c.clock);
    form->TimerBanaTimer();
    // The second tick finds the car still past the goal; a finish told per tick instead of per
    // race would show up here as a second text.
    form->TimerBanaTimer();
    ASSERT_TRUE(form->TimerBana->Enabled()) << "player 2 is still racing";
    EXPECT_EQ(takeAnnouncements(), Texts{c.told});
}

// The places cover each ending, with 11 and 12 taking "th" although they end in 1 and 2. The
// clocks cover a whole second (300), a tenth (301) and a time above 100 seconds (1009).
INSTANTIATE_TEST_SUITE_P(Cases, FinishWords,
                         ::testing::Values(FinishCase{"First", "1", "300", "Player 1 finished 1st, 30 seconds"},
                                           FinishCase{"Second", "2", "301", "Player 1 finished 2nd, 30.1 seconds"},
                                           FinishCase{"Third", "3", "335", "Player 1 finished 3rd, 33.5 seconds"},
                                           FinishCase{"Fourth", "4", "1009", "Player 1 finished 4th, 100.9 seconds"},
                                           FinishCase{"Eleventh", "11", "402", "Player 1 finished 11th, 40.2 seconds"},
                                           FinishCase{"Twelfth", "12", "999", "Player 1 finished 12th, 99.9 seconds"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceMoments, AWreckedPlayerIsToldOnce)
{
    raceTwoPlayers();
    // Standing still with 300 damage is what makes car 6 a wreck at the next tick; car 0 is short
    // of the goal and keeps the race alive.
    form->raceState().CarSpeed[6] = 0.0;
    form->raceState().CarDamage[6] = 300;
    form->TimerBanaTimer();
    form->TimerBanaTimer();
    ASSERT_EQ(form->race().Placey.Caption, "W.O.");
    ASSERT_TRUE(form->TimerBana->Enabled()) << "player 1 is still racing";
    EXPECT_EQ(takeAnnouncements(), Texts{"Player 2 wrecked"});
}

// Two kinds of place are kept apart here: the finish texts give the place in the race, the entry
// texts the row in the high score table. Player 1 comes 2nd with 5600 and takes row 2; player 2
// comes 3rd, but the shorter time of 400 takes row 1.
TEST_F(RaceMoments, EachNameEntryIsToldWithThePlaceItsTimeTakes)
{
    raceTwoPlayers();
    form->get<ui::Label>("Place").Caption = "2";
    form->get<ui::Label>("Placey").Caption = "3";
    form->get<ui::Label>("KlockT").Caption = "5600"; // below 5800, the second row
    form->get<ui::Label>("KlockTy").Caption = "400";
    view(0).GoalLeft = GoalPastCar0;
    // Left becomes 90 here against 70 in player1PastTheGoal; those 20 carry the car over the line,
    // so one tick ends the race for both.
    at(6).Left = GoalPastCar0 - 20; // past it too
    form->TimerBanaTimer();
    EXPECT_EQ(takeAnnouncements(),
              (Texts{"Player 1 finished 2nd, 560 seconds", "Player 2 finished 3rd, 40 seconds", entryText(1, 2)}));

    // Enter confirms the first entry with no name typed, and only then is player 2's entry opened
    // and told. The second Enter leads back to the menu.
    form->keyDown(ui::VK_RETURN);
    EXPECT_EQ(takeAnnouncements(), Texts{entryText(2, 1)}) << "player 1's row is in the table already";
    form->keyDown(ui::VK_RETURN);
    EXPECT_EQ(takeAnnouncements(), Texts{});
    EXPECT_TRUE(form->Panelval->Visible);
}

TEST_F(RaceMoments, ANewRaceTellsItsFinishesAgain)
{
    raceTwoPlayers();
    player1PastTheGoal("5", "300");
    form->TimerBanaTimer();
    ASSERT_EQ(takeAnnouncements(), Texts{"Player 1 finished 5th, 30 seconds"});

    // Starts over while the first race still runs, since player 2 never finished it. Place and
    // time differ from the first round, so a leftover text could not pass for the new one.
    raceTwoPlayers();
    player1PastTheGoal("6", "310");
    form->TimerBanaTimer();
    EXPECT_EQ(takeAnnouncements(), Texts{"Player 1 finished 6th, 31 seconds"});
}

} // namespace
} // namespace race::testing
