/*
 * Starts a human race through the form's own button and runs its timers on the virtual clock past
 * the lights, then writes the finish straight into the race state and labels.
 */
#include "finished_race.h"

#include "ui/scheduler.h"

namespace highscore::testing {

namespace {

constexpr int GoalLeftAtFinish = 40;
constexpr int PastTheStartLights = 2600; // the fifth light step comes 2500 ms after "New Race"

} // namespace

void finishRace(shell::TForm1& form, ui::VirtualClock& clock, const Finish& finish)
{
    form.click(form.get<ui::Button>("Button1"));
    ui::advanceVirtualClock(form.scheduler(), clock, clock.now() + PastTheStartLights,
                            [&form](ui::Timer& timer) { form.fireTimer(timer); });
    // These stop before the finish is written, so that no later tick of theirs changes it.
    for (ui::Timer* timer : {&*form.TimerBana, &*form.TimerCars, &*form.TimerClock})
        timer->SetEnabled(false);
    form.KeyPreview = false;
    race::RaceState& state = form.raceState();
    state.Views[0].GoalLeft = GoalLeftAtFinish;
    state.CarPlace[race::Player1Car].Left = race::AnchorColumn;
    // Short of the goal, car 6 has its right edge at 40 - 300 = -260, whatever its width.
    state.CarPlace[race::Player2Car].Left =
        finish.car6PastGoal ? race::AnchorColumn : GoalLeftAtFinish - form.race().Bil6.Width - 300;
    form.get<ui::Label>("KlockT").Caption = finish.player1Clock;
    form.get<ui::Label>("KlockTy").Caption = finish.player2Clock;
}

void openEntry(shell::TForm1& form, int player)
{
    form.dispatch({ui::EventKind::Timer, form.TimerBana->Name}, [&] { form.OpenHighEntry(player); });
}

} // namespace highscore::testing
