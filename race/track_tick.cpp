// The track tick: engine and wall sounds, the players' wall contacts, the scroll of both views,
// the gauges, places and strip markers, and the end of the race.

#include "race/finish.h"
#include "race/flash_sprites.h"
#include "race/hud_values.h"
#include "race/race_handlers.h"
#include "race/race_moments.h"
#include "race/race_sounds.h"
#include "race/track_lines.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/panel.h"

#include <algorithm>
#include <string>

namespace race {

namespace {

constexpr double SoundSpeed = 1.0; // at or below it a car is silent and its wall contact unflashed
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
double speedOf(const Race& race, const Player& player) { return race.CarSpeed[player.car]; }
int scrollStep(const Race& race, const Player& player) { return ui::rounded(speedOf(race, player)); }

// Only a car a human drives has an engine sound.
void playEngineSounds(Race& race)
{
    if (race.DemoMode)
        return;
    for (const Player& player : race.players) {
        const double speed = speedOf(race, player);
        if (!computerDrives(race, player) && speed > SoundSpeed)
            replayEngine(race, player.engineSound, ui::rounded(speed * player.engineRate));
    }
}

bool atWall(const Race& race, const ui::Image& car)
{
    return car.Top <= 0 || car.Top + car.Height >= race.PanelSpel.Height - WallBottomGap;
}

// Each view flashes its own player's car: car 0 in the top view, car 6 in the bottom one.
void wallHit(Race& race, const Player& player)
{
    double& speed = race.CarSpeed[player.car];
    if (speed > SoundSpeed) {
        if (!race.DemoMode)
            playSound(race, SoundHitWall);
        layOver(player.flash, player.viewSprite);
        layOver(player.flash2, player.viewSprite);
    }
    if (speed > WallSlowDownSpeed)
        speed *= WallSlowDown;
    race.CarDamage[player.car] += WallDamage;
    player.conditionGauge.SetProgress(conditionGaugeValue(race.CarDamage[player.car]));
}

// While the computer drives car 6 it turns before it reaches a wall.
void wallContact(Race& race, const Player& player)
{
    if (computerDrives(race, player) || !atWall(race, player.sprite))
        return;
    if (player.turnsAtWall)
        race.CarDir[player.car] = player.sprite.Top <= 0 ? 1 : 0;
    wallHit(race, player);
}

void scrollStartLine(ui::Image& line, int step)
{
    if (line.Left > ScrollStopLeft)
        line.Left -= step;
}

// A dot that has left the view is placed again ahead of it, and does not move in this tick.
void scrollSandDots(Race& race, const std::array<ui::Image*, SandDotCount>& dots, int step)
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

// Each view scrolls by its own player's speed. Only the top view's goal line moves here: the
// cars tick places the bottom one from it.
void scrollTrack(Race& race)
{
    for (const Player& player : race.players)
        scrollStartLine(player.startLine, scrollStep(race, player));
    race.Goal.Left -= scrollStep(race, race.players[0]);
    for (const Player& player : race.players)
        scrollSandDots(race, player.sand, scrollStep(race, player));
}

void setDistanceGauges(Race& race)
{
    for (const Player& player : race.players)
        player.distanceGauge.SetProgress(distanceGaugeValue(player.goalLine.Left));
}

// Cars level with the player's car do not count as ahead of it. Once past the goal the place
// and clock keep what they showed.
void showPlace(Race& race, const Player& player)
{
    const ui::Image& car = player.sprite;
    if (!shortOfGoal(car, race.Goal))
        return;
    int ahead = 0;
    for (int i = 0; i < CarCount; ++i)
        if (i != player.car && sprite(race, i).Left > car.Left)
            ++ahead;
    const double speed = speedOf(race, player);
    if (speed > 0) {
        player.place.Caption = std::to_string(ahead + 1);
    } else if (speed == 0.0) {
        player.place.Caption = StoppedPlace;
        player.clock.Caption = StoppedClock;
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

// A player is done past the goal or standing; a car the computer drives waits for nobody.
bool playerDone(const Race& race, const Player& player)
{
    return pastGoal(player.sprite, race.Goal) || speedOf(race, player) == 0.0 || computerDrives(race, player);
}

bool allPlayersDone(const Race& race)
{
    return std::ranges::all_of(race.players, [&race](const Player& player) { return playerDone(race, player); });
}

void trackTickSteps(Race& race)
{
    playEngineSounds(race);
    for (const Player& player : race.players)
        wallContact(race, player);
    // Both lines are shown or hidden by where they stood before this tick's scroll.
    showLineInside(race.Goal, LineHiddenLeft, race.PanelSpel.Width);
    showLineInside(race.Start, LineHiddenLeft, race.PanelSpel.Width);
    scrollTrack(race);
    setDistanceGauges(race);
    for (const Player& player : race.players)
        showPlace(race, player);
    for (const Player& player : race.players)
        if (playerDone(race, player))
            tellFinish(race, player);
    placeMarkers(race);
    if (allPlayersDone(race))
        endRace(race);
}

} // namespace

void trackTick(Race& race)
{
    endingAtSoundFailure(race, [&race] { trackTickSteps(race); });
}

} // namespace race
