// The end of a race: the clocks' last texts, the name entries of a fast finish and the way back
// to the menu.

#include "race/finish.h"

#include "highscore/high_scores.h"
#include "race/flash_sprites.h"
#include "race/menu.h"
#include "race/race_frame.h"
#include "race/race_handlers.h"
#include "race/race_moments.h"
#include "race/track_lines.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/timer.h"

namespace race {

namespace {

constexpr const char* ComputerTime = "999";

double clockValue(const ui::Label& clock) { return ui::numberFromText(clock.Caption.get()); }

bool fastFinish(const Race& race, const Player& player)
{
    return highscore::beatsLastRow(race.scores->High, clockValue(*player.clock)) &&
           pastGoal(boxOf(race, player.car), goalLeft(race));
}

// The player whose name entry is open: the table's own flag says which.
std::size_t entryPlayer(const Race& race) { return race.scores->HighForPlayer1 ? 0 : 1; }

// Writing the clock back as a number only changes the set-up text "000", to "0". It is player
// 2's clock while car 0 is ahead of car 6 or the computer drives car 6, else player 1's.
void rewriteOneClock(Race& race)
{
    Player& first = race.players[0];
    Player& second = race.players[1];
    const bool firstAhead = race.CarPlace[first.car].Left > race.CarPlace[second.car].Left;
    ui::Label& rewritten = firstAhead || computerDrives(race, second) ? *second.clock : *first.clock;
    rewritten.Caption = ui::textFromNumber(clockValue(rewritten));
}

void openNameEntry(Race& race, const Player& player)
{
    highscore::openHighEntry(*race.scores, player.number);
    tellHighEntry(race, player);
}

} // namespace

void endRace(Race& race)
{
    race.TimerBana->SetEnabled(false);
    race.TimerCars->SetEnabled(false);
    race.TimerClock->SetEnabled(false);
    rewriteOneClock(race);
    race.window->KeyPreview = false;
    park(race.Views[FramePlayer].Flash);
    for (Player& player : race.players)
        if (computerDrives(race, player))
            player.clock->Caption = ComputerTime;
    // At most one entry opens here; the next player's follows the confirmed one.
    if (race.DemoMode) {
        showMenu(race);
        return;
    }
    for (Player& player : race.players) {
        if (fastFinish(race, player)) {
            openNameEntry(race, player);
            return;
        }
    }
    showMenu(race);
}

// Anything that takes the focus from the name box confirms the entry.
void confirmHighEntry(Race& race)
{
    highscore::HighScores& scores = *race.scores;
    const std::size_t current = entryPlayer(race);
    const auto saveFailure = highscore::closeHighEntry(scores, ui::rounded(clockValue(*race.players[current].clock)));
    race.window->KeyPreview = true;

    const std::size_t next = current + 1;
    if (next < race.players.size() && fastFinish(race, race.players[next])) {
        race.window->KeyPreview = false;
        openNameEntry(race, race.players[next]);
    } else {
        showMenu(race);
    }
    if (saveFailure)
        throw *saveFailure;
}

} // namespace race
