// The track tick: engine and wall sounds, the players' wall contacts, the scroll of both views,
// the gauges, places and strip markers, and the end of the race.

#include "race/finish.h"
#include "race/hud_values.h"
#include "race/player_views.h"
#include "race/race_frame.h"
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

double speedOf(const Race& race, const Player& player) { return race.CarSpeed[player.car]; }
int scrollStep(const Race& race, const Player& player) { return ui::rounded(speedOf(race, player)); }

// Only a car a human drives has an engine sound.
void playEngineSounds(Race& race)
{
    if (race.DemoMode)
        return;
    for (Player& player : race.players) {
        const double speed = speedOf(race, player);
        if (!computerDrives(race, player) && speed > SoundSpeed)
            replayEngine(race, player.engineSound, ui::rounded(speed * player.engineRate));
    }
}

bool atWall(const Race& race, const Player& player)
{
    const CarBox car = boxOf(race, player.car);
    return car.top <= 0 || car.bottom >= trackHeight(race) - WallBottomGap;
}

// Each view flashes its own player's car where the view shows it: car 0 in the top view, car 6
// in the bottom one.
void layFlashesOver(Race& race, const Player& player)
{
    ViewPlaces& view = viewOf(race, player);
    const Place& car = race.CarPlace[player.car];
    view.Flash.fill({car.Left - view.ScrollOffset, car.Top});
}

void wallHit(Race& race, Player& player)
{
    double& speed = race.CarSpeed[player.car];
    if (speed > SoundSpeed) {
        if (!race.DemoMode)
            playSound(race, SoundHitWall);
        layFlashesOver(race, player);
    }
    if (speed > WallSlowDownSpeed)
        speed *= WallSlowDown;
    race.CarDamage[player.car] += WallDamage;
    player.conditionGauge->SetProgress(conditionGaugeValue(race.CarDamage[player.car]));
}

// While the computer drives car 6 it turns before it reaches a wall.
void wallContact(Race& race, Player& player)
{
    if (computerDrives(race, player) || !atWall(race, player))
        return;
    if (player.turnsAtWall)
        race.CarDir[player.car] = race.CarPlace[player.car].Top <= 0 ? 1 : 0;
    wallHit(race, player);
}

void scrollStartLine(ui::Image& line, int step)
{
    if (line.Left > ScrollStopLeft)
        line.Left -= step;
}

// A dot that has left the view is placed again ahead of it, and does not move in this tick.
void scrollSandDots(Race& race, std::array<ui::Bound<ui::Image>, SandDotCount>& dots, int step)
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

// Each view scrolls by its own player's speed. Only the race's goal line moves here: the cars
// tick places the other views' from it.
void scrollTrack(Race& race)
{
    for (Player& player : race.players)
        scrollStartLine(*player.startLine, scrollStep(race, player));
    race.Views[FramePlayer].GoalLeft -= scrollStep(race, framePlayer(race));
    for (Player& player : race.players)
        scrollSandDots(race, player.sand, scrollStep(race, player));
}

void setDistanceGauges(Race& race)
{
    for (Player& player : race.players)
        player.distanceGauge->SetProgress(distanceGaugeValue(viewOf(race, player).GoalLeft));
}

// Cars level with the player's car do not count as ahead of it. Once past the goal the place
// and clock keep what they showed.
void showPlace(Race& race, Player& player)
{
    if (!shortOfGoal(boxOf(race, player.car), goalLeft(race)))
        return;
    int ahead = 0;
    for (int i = 0; i < CarCount; ++i)
        if (i != player.car && race.CarPlace[i].Left > race.CarPlace[player.car].Left)
            ++ahead;
    const double speed = speedOf(race, player);
    if (speed > 0) {
        player.place->Caption = std::to_string(ahead + 1);
    } else if (speed == 0.0) {
        player.place->Caption = StoppedPlace;
        player.clock->Caption = StoppedClock;
    }
}

void placeMarkers(Race& race)
{
    for (int i = 0; i < CarCount; ++i) {
        if (!(race.CarSpeed[i] > 0))
            continue;
        const Place& car = race.CarPlace[i];
        ui::Image& marker = *race.Marker[static_cast<std::size_t>(i)];
        const bool frameCar = i == framePlayer(race).car;
        marker.Left = frameCar ? frameMarkerLeft(goalLeft(race)) : markerLeft(goalLeft(race), car.Left);
        marker.Top = markerTop(car.Top, trackHeight(race));
    }
}

// A player is done past the goal or standing; a car the computer drives waits for nobody.
bool playerDone(const Race& race, const Player& player)
{
    return pastGoal(boxOf(race, player.car), goalLeft(race)) || speedOf(race, player) == 0.0 ||
           computerDrives(race, player);
}

bool allPlayersDone(const Race& race)
{
    return std::ranges::all_of(race.players, [&race](const Player& player) { return playerDone(race, player); });
}

void trackTickSteps(Race& race)
{
    playEngineSounds(race);
    for (Player& player : race.players)
        wallContact(race, player);
    // The frame's lines are shown or hidden by where they stood before this tick's scroll.
    Player& frame = framePlayer(race);
    showLineInside(*frame.goalLine, goalLeft(race), LineHiddenLeft, frame.view->Width);
    showLineInside(*frame.startLine, frame.startLine->Left, LineHiddenLeft, frame.view->Width);
    scrollTrack(race);
    setDistanceGauges(race);
    for (Player& player : race.players)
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
    showingViews(race, [&race] { endingAtSoundFailure(race, [&race] { trackTickSteps(race); }); });
}

} // namespace race
