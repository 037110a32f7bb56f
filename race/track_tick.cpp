// The track tick: engine and wall sounds, the players' wall contacts, the scroll of both views,
// the gauges, places and strip markers, and the end of the race.

#include "race/finish.h"
#include "race/flash_sprites.h"
#include "race/hud_values.h"
#include "race/race_handlers.h"
#include "race/race_sounds.h"
#include "race/track_lines.h"
#include "ui/numbers.h"

#include <string>

namespace race {

namespace {

constexpr double SoundSpeed = 1.0; // at or below it a car is silent and its wall contact unflashed
constexpr int Player1EngineRate = 1200;
constexpr int Player2EngineRate = 1500;
constexpr int WallBottomGap = 4;
constexpr double WallSlowDown = 0.2;
constexpr double WallSlowDownSpeed = 0.5;
constexpr int WallDamage = 15;
constexpr int LineHiddenLeft = -160;
constexpr int ScrollStopLeft = -60;
constexpr int SandPlacementLeft = 600;
constexpr int SandPlacementWidth = 300;
constexpr int SandPlacementHeight = 150;
constexpr const char* StoppedPlace = "W.O.";
constexpr const char* StoppedClock = "998";

ui::Image& sprite(Race& race, int car) { return *race.Car[static_cast<std::size_t>(car)]; }

void playEngineSounds(Race& race)
{
    if (race.DemoMode)
        return;
    const double speed0 = race.CarSpeed[Player1Car];
    if (speed0 > SoundSpeed)
        replayEngine(race, SoundEngLow, ui::rounded(speed0 * Player1EngineRate));
    const double speed6 = race.CarSpeed[Player2Car];
    if (!race.Player2Cpu && speed6 > SoundSpeed)
        replayEngine(race, SoundEngine, ui::rounded(speed6 * Player2EngineRate));
}

bool atWall(const Race& race, const ui::Image& car)
{
    return car.Top <= 0 || car.Top + car.Height >= race.PanelSpel.Height - WallBottomGap;
}

// Each view flashes its own player's car: car 0 in the top view, car 6 in the bottom one.
void wallHit(Race& race, int car, ui::Image& flash, ui::Image& flash2, const ui::Image& shown, ui::Gauge& condition)
{
    double& speed = race.CarSpeed[car];
    if (speed > SoundSpeed) {
        if (!race.DemoMode)
            playSound(race, SoundHitWall);
        layOver(flash, shown);
        layOver(flash2, shown);
    }
    if (speed > WallSlowDownSpeed)
        speed *= WallSlowDown;
    race.CarDamage[car] += WallDamage;
    condition.SetProgress(conditionGaugeValue(race.CarDamage[car]));
}

void wallContactOfCar0(Race& race)
{
    if (atWall(race, race.BilX))
        wallHit(race, Player1Car, race.BilT, race.BilT2, race.BilX, race.Gauge3);
}

// While the computer drives car 6 it turns before it reaches a wall.
void wallContactOfCar6(Race& race)
{
    if (race.Player2Cpu || !atWall(race, race.Bil6))
        return;
    race.CarDir[Player2Car] = race.Bil6.Top <= 0 ? 1 : 0;
    wallHit(race, Player2Car, race.bilty, race.bilt2y, race.bil6y, race.Gauge6);
}

void scrollStartLine(ui::Image& line, int step)
{
    if (line.Left > ScrollStopLeft)
        line.Left -= step;
}

// A dot that has left the view is placed again ahead of it, and does not move in this tick.
void scrollSandDots(Race& race, const std::array<ui::Image*, 7>& dots, int step)
{
    for (ui::Image* dot : dots) {
        if (dot->Left > ScrollStopLeft) {
            dot->Left -= step;
        } else {
            dot->Left = SandPlacementLeft + race.Random(SandPlacementWidth);
            dot->Top = race.Random(SandPlacementHeight);
        }
    }
}

void scrollTrack(Race& race)
{
    const int s0 = ui::rounded(race.CarSpeed[Player1Car]);
    const int s6 = ui::rounded(race.CarSpeed[Player2Car]);
    scrollStartLine(race.Start, s0);
    scrollStartLine(race.starty, s6);
    race.Goal.Left -= s0;
    scrollSandDots(race, race.Sand, s0);
    scrollSandDots(race, race.SandY, s6);
}

void setDistanceGauges(Race& race)
{
    race.Gauge2.SetProgress(distanceGaugeValue(race.Goal.Left));
    race.Gauge5.SetProgress(distanceGaugeValue(race.goaly.Left));
}

// Cars level with the player's car do not count as ahead of it. Once past the goal the place
// and clock keep what they showed.
void showPlace(Race& race, int player, ui::Label& place, ui::Label& clock)
{
    const ui::Image& car = sprite(race, player);
    if (!shortOfGoal(car, race.Goal))
        return;
    int ahead = 0;
    for (int i = 0; i < CarCount; ++i)
        if (i != player && sprite(race, i).Left > car.Left)
            ++ahead;
    const double speed = race.CarSpeed[player];
    if (speed > 0) {
        place.Caption = std::to_string(ahead + 1);
    } else if (speed == 0.0) {
        place.Caption = StoppedPlace;
        clock.Caption = StoppedClock;
    }
}

void placeMarkers(Race& race)
{
    for (int i = 0; i < CarCount; ++i) {
        if (!(race.CarSpeed[i] > 0))
            continue;
        const ui::Image& car = sprite(race, i);
        ui::Image& marker = *race.Marker[static_cast<std::size_t>(i)];
        marker.Left = i == Player1Car ? player1MarkerLeft(race.Goal.Left) : markerLeft(race.Goal.Left, car.Left);
        marker.Top = markerTop(car.Top, race.PanelSpel.Height);
    }
}

bool player1Done(const Race& race) { return pastGoal(race.BilX, race.Goal) || race.CarSpeed[Player1Car] == 0.0; }

bool player2Done(const Race& race)
{
    return pastGoal(race.Bil6, race.Goal) || race.CarSpeed[Player2Car] == 0.0 || race.Player2Cpu;
}

void trackTickSteps(Race& race)
{
    playEngineSounds(race);
    wallContactOfCar0(race);
    wallContactOfCar6(race);
    // Both lines are shown or hidden by where they stood before this tick's scroll.
    showLineInside(race.Goal, LineHiddenLeft, race.PanelSpel.Width);
    showLineInside(race.Start, LineHiddenLeft, race.PanelSpel.Width);
    scrollTrack(race);
    setDistanceGauges(race);
    showPlace(race, Player1Car, race.Place, race.KlockT);
    showPlace(race, Player2Car, race.Placey, race.KlockTy);
    placeMarkers(race);
    if (player1Done(race) && player2Done(race))
        endRace(race);
}

} // namespace

void trackTick(Race& race)
{
    endingAtSoundFailure(race, [&race] { trackTickSteps(race); });
}

} // namespace race
