// The end of a race: the clocks' last texts, the name entries of a fast finish and the way back
// to the menu.

#include "race/finish.h"

#include "race/flash_sprites.h"
#include "race/menu.h"
#include "race/race_handlers.h"
#include "race/track_lines.h"
#include "ui/numbers.h"

namespace race {

namespace {

constexpr const char* ComputerTime = "999";

double clockValue(const ui::Label& clock) { return ui::numberFromText(clock.Caption); }

bool qualifies(const Race& race, const ui::Label& clock, const ui::Image& car)
{
    return highscore::beatsTenth(race.scores.High, clockValue(clock)) && pastGoal(car, race.Goal) && !race.DemoMode;
}

} // namespace

void endRace(Race& race)
{
    race.TimerBana.SetEnabled(false);
    race.TimerCars.SetEnabled(false);
    race.TimerClock.SetEnabled(false);
    // Writing the clock back as a number only changes the set-up text "000", to "0".
    ui::Label& rewritten = race.BilX.Left > race.Bil6.Left || race.Player2Cpu ? race.KlockTy : race.KlockT;
    rewritten.Caption = ui::textFromNumber(clockValue(rewritten));
    race.window.KeyPreview = false;
    park(race.BilT);
    park(race.BilT2);
    if (race.Player2Cpu)
        race.KlockTy.Caption = ComputerTime;
    // At most one entry opens here; player 2's follows player 1's confirmed one.
    if (qualifies(race, race.KlockT, race.BilX))
        highscore::openHighEntry(race.scores, 1);
    else if (qualifies(race, race.KlockTy, race.Bil6))
        highscore::openHighEntry(race.scores, 2);
    else
        showMenu(race);
}

// Anything that takes the focus from the name box confirms the entry.
void confirmHighEntry(Race& race)
{
    highscore::HighScores& scores = race.scores;
    const ui::Label& clock = scores.HighForPlayer1 ? race.KlockT : race.KlockTy;
    const auto saveFailure = highscore::closeHighEntry(scores, ui::rounded(clockValue(clock)));
    race.window.KeyPreview = true;

    const bool player2Qualifies = scores.HighForPlayer1 &&
                                  highscore::beatsTenth(scores.High, clockValue(race.KlockTy)) &&
                                  pastGoal(race.Bil6, race.Goal);
    if (player2Qualifies) {
        race.window.KeyPreview = false;
        highscore::openHighEntry(scores, 2);
    } else {
        showMenu(race);
    }
    if (saveFailure)
        throw *saveFailure;
}

} // namespace race
