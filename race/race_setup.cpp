// The start of a race: the set-up that resets everything a race uses, the demo race, the four
// start lights and the players' clocks.

#include "race/flash_sprites.h"
#include "race/menu.h"
#include "race/player_views.h"
#include "race/race_frame.h"
#include "race/race_handlers.h"
#include "race/race_moments.h"
#include "race/race_sounds.h"
#include "race/track_lines.h"
#include "ui/exact_table.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/panel.h"
#include "ui/timer.h"

namespace race {

namespace {

struct StartPosition {
    int left;
    int top;
};

// By car index; each car stands at the same place in every view.
constexpr auto CarStart = ui::exactTable<CarCount, StartPosition>({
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

// Sand3 .. Sand9 and their twins. The last three wait off the view, so that the first track
// tick places them at random near the view's right end.
constexpr auto SandStartLeft = ui::exactTable<SandDotCount>({600, 1600, 2000, 2100, -100, -100, -100});

constexpr int MarkerWaitingTop = -10;    // above the visible part of the strip until the first tick
constexpr int SetupLineHiddenLeft = -60; // the track tick shows the lines further left

void setViewCaptions(Race& race, const char* caption)
{
    for (Player& player : race.players)
        player.view->Caption = caption;
}

void showPlayerCaptions(Race& race)
{
    for (Player& player : race.players)
        player.view->Caption = player.caption;
}

void parkFlashSprites(Race& race)
{
    for (Player& player : race.players)
        park(viewOf(race, player).Flash);
}

void resetSpeedsAndDirections(Race& race)
{
    for (int i = 1; i < CarCount; ++i)
        race.CarSpeed[i] = 1.0;
    for (int i = 1; i < CarCount; ++i)
        race.CarDir[i] = race.Random(2);
    // Car 0 keeps the drift direction it had, so a key pressed before the race sets it.
    race.CarSpeed[Player1Car] = 1.0;
}

void resetDamage(Race& race)
{
    race.CarDamage.fill(0);
    for (Player& player : race.players)
        player.conditionGauge->SetProgress(DamageLimit);
}

void resetHud(Race& race)
{
    for (Player& player : race.players) {
        player.speedGauge->SetProgress(0);
        player.distanceGauge->SetProgress(0);
        player.place->Caption = "12";
        player.clock->Caption = "000";
    }
}

void placeGoalLines(Race& race)
{
    for (Player& player : race.players)
        viewOf(race, player).GoalLeft = GoalLine;
}

void stopRaceTimers(Race& race)
{
    race.TimerBana->SetEnabled(false);
    race.TimerCars->SetEnabled(false);
    race.TimerClock->SetEnabled(false);
}

void turnLightsRed(Race& race)
{
    for (ui::Image* light : race.Lights)
        light->SetPicture(race.LV.Picture());
    race.PanelStart->Visible = true;
}

void placeTrackSprites(Race& race)
{
    placeGoalLines(race);
    for (Player& player : race.players) {
        player.startLine->Left = StartLine;
        for (std::size_t i = 0; i < SandStartLeft.size(); ++i)
            player.sand[i]->Left = SandStartLeft[i];
    }
}

void placeCars(Race& race)
{
    for (std::size_t i = 0; i < CarStart.size(); ++i)
        race.CarPlace[i] = {CarStart[i].left, CarStart[i].top};
    for (Player& player : race.players)
        viewOf(race, player).ScrollOffset = 0;
}

void resetMarkers(Race& race)
{
    for (ui::Image* marker : race.Marker) {
        marker->Top = MarkerWaitingTop;
        marker->SetPicture(race.bg.Picture());
    }
    // The grey of the others also clears the red of a car wrecked in an earlier race.
    for (Player& player : race.players)
        race.Marker[static_cast<std::size_t>(player.car)]->SetPicture(player.markerPicture.Picture());
}

void setUpRace(Race& race)
{
    if (!race.DemoMode)
        playSound(race, SoundCar);
    parkFlashSprites(race);
    resetSpeedsAndDirections(race);
    resetDamage(race);
    race.DemoMode = false;
    race.Player2Cpu = true;
    hideMenu(race);
    setViewCaptions(race, "");
    race.window->KeyPreview = true;
    placeGoalLines(race);
    resetHud(race);
    stopRaceTimers(race);
    race.StartTick = 0;
    race.finishTold = {};
    turnLightsRed(race);
    placeTrackSprites(race);
    placeCars(race);
    resetMarkers(race);
    Player& frame = framePlayer(race);
    showLineInside(*frame.goalLine, goalLeft(race), SetupLineHiddenLeft, frame.view->Width);
    showLineInside(*frame.startLine, frame.startLine->Left, SetupLineHiddenLeft, frame.view->Width);
    showViews(race);
    // Already enabled while an earlier countdown runs: its period goes on, it does not restart.
    race.TimerStart->SetEnabled(true);
}

void startRaceTimers(Race& race)
{
    race.TimerBana->SetEnabled(true);
    race.TimerCars->SetEnabled(true);
    race.TimerClock->SetEnabled(true);
}

constexpr int LightSteps = 4;

void startLightStep(Race& race)
{
    const int step = race.StartTick;
    if (step > LightSteps) {
        race.PanelStart->Visible = false;
        race.TimerStart->SetEnabled(false);
        return;
    }
    if (step == 1 && !race.DemoMode)
        showPlayerCaptions(race);
    if (step == LightSteps && !race.DemoMode)
        setViewCaptions(race, "");
    race.Lights[static_cast<std::size_t>(step - 1)]->SetPicture(race.LG.Picture());
    // The race starts before the last beep: a beep that fails must not leave the race standing
    // behind a green light.
    if (step == LightSteps) {
        startRaceTimers(race);
        tellGo(race);
    }
    if (!race.DemoMode)
        playSound(race, SoundPlingPho);
}

// A clock counts the 100 ms ticks in which its car is moving and short of the goal.
void advanceClock(Race& race, Player& player)
{
    if (!race.DemoMode && shortOfGoal(boxOf(race, player.car), goalLeft(race)) && race.CarSpeed[player.car] > 0)
        player.clock->Caption = ui::textFromNumber(ui::numberFromText(player.clock->Caption.get()) + 1);
}

} // namespace

void newRace(Race& race)
{
    race.ReportedSoundFailure.clear();
    endingAtSoundFailure(race, [&race] { setUpRace(race); });
}

void startDemo(Race& race)
{
    newRace(race);
    race.DemoMode = true;
    setViewCaptions(race, "Demo");
    showMenu(race);
}

void startLightsTick(Race& race)
{
    race.StartTick += 1;
    endingAtSoundFailure(race, [&race] { startLightStep(race); });
}

void clocksTick(Race& race)
{
    for (Player& player : race.players)
        advanceClock(race, player);
}

} // namespace race
