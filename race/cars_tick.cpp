// The cars tick: steering, drift, contacts between cars, speed, the move along the track and the
// views, which follow their cars from the race's frame every tick.

#include "race/contact.h"
#include "race/flash_sprites.h"
#include "race/hud_values.h"
#include "race/player_views.h"
#include "race/race_frame.h"
#include "race/race_handlers.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/numbers.h"
#include "ui/panel.h"

namespace race {

namespace {

constexpr EdgeMargins ComputerPlayerEdges{10, 13}; // car 6 while the computer drives it
constexpr EdgeMargins OpponentEdges{15, 18};

constexpr int SecondCarCount = 8; // cars 8 to 11 are never the second car of a contact
constexpr double RearHitSpeed = 5.0;
constexpr double PlayerEdgeHitDamageSpeed = 3.0;
constexpr double PushSpeed = 2.0;
constexpr int PlayerContactDamage = 10;

const Player* playerDriving(const Race& race, int car) { return driverOf(race.players, car); }
Player* playerDriving(Race& race, int car) { return driverOf(race.players, car); }
bool isPlayer(const Race& race, int car) { return playerDriving(race, car) != nullptr; }
bool isOpponent(const Race& race, int car) { return !isPlayer(race, car); }
bool wrecked(const Race& race, int car) { return race.CarDamage[car] > DamageLimit; }
Place& placeOf(Race& race, int car) { return race.CarPlace[car]; }
// The hit flashes of a contact, laid over the cars in the race's frame.
Place& contactFlash(Race& race, std::size_t k) { return race.Views[FramePlayer].Flash[k]; }

// Car 6 keeps to the computer's margins only while the computer drives it.
const EdgeMargins* edgesOf(const Race& race, int car)
{
    const Player* player = playerDriving(race, car);
    if (!player)
        return &OpponentEdges;
    return computerDrives(race, *player) ? &ComputerPlayerEdges : player->edges;
}

bool steeredByHuman(const Race& race, int car)
{
    const Player* player = playerDriving(race, car);
    return player && !computerDrives(race, *player);
}

// One of cars 1 to 11, perhaps, gets a new direction, unless a human steers it.
void resteerOneCarAtRandom(Race& race)
{
    if (race.Random(2) != 1)
        return;
    const int k = 1 + race.Random(11);
    if (!steeredByHuman(race, k))
        race.CarDir[k] = race.Random(2);
}

void turnAtTopEdge(Race& race)
{
    for (int i = 0; i < CarCount; ++i)
        if (const auto* edges = edgesOf(race, i); edges && placeOf(race, i).Top <= edges->top)
            race.CarDir[i] = 1;
}

void turnAtBottomEdge(Race& race)
{
    for (int i = 0; i < CarCount; ++i) {
        const auto* edges = edgesOf(race, i);
        if (edges && boxOf(race, i).bottom > trackHeight(race) - edges->bottom)
            race.CarDir[i] = 0;
    }
}

void drift(Race& race)
{
    for (int i = 0; i < CarCount; ++i)
        if (!wrecked(race, i))
            placeOf(race, i).Top += race.CarDir[i] == 0 ? -DriftStep : DriftStep;
}

// A car that stands still gets no flash.
void flash(Race& race, int m, int o)
{
    if (race.CarSpeed[m] > 0)
        contactFlash(race, 0) = placeOf(race, m);
    if (race.CarSpeed[o] > 0)
        contactFlash(race, 1) = placeOf(race, o);
}

// From below, both looks go to BilT: over the second car, then over the first if the second moves.
void flashFromBelow(Race& race, int m, int o)
{
    if (race.CarSpeed[m] > 0)
        contactFlash(race, 0) = placeOf(race, o);
    if (race.CarSpeed[o] > 0)
        contactFlash(race, 0) = placeOf(race, m);
}

void showSpeed(Race& race, int playerCar)
{
    playerDriving(race, playerCar)->speedGauge->SetProgress(speedGaugeValue(race.CarSpeed[playerCar], race.MaxSpeed));
}

// A player car in a contact as first car: flashed again, damaged above `damageSpeed`.
void playerCarHit(Race& race, int m, int o, double damageSpeed)
{
    flash(race, m, o);
    if (race.CarSpeed[m] > damageSpeed)
        race.CarDamage[m] += PlayerContactDamage;
    playerDriving(race, m)->conditionGauge->SetProgress(conditionGaugeValue(race.CarDamage[m]));
    showSpeed(race, m);
}

void opponentDamage(Race& race, int m) { race.CarDamage[m] += 10 + race.Random(10); }

void overlapContact(Race& race, int m, int o)
{
    auto& speed = race.CarSpeed;
    flash(race, m, o);
    const bool rearHit = speed[m] > RearHitSpeed && !wrecked(race, m) && speed[m] > speed[o] &&
                         placeOf(race, m).Left < placeOf(race, o).Left;
    if (rearHit) {
        speed[m] = (speed[o] == 0.0 ? 1.0 : speed[o]) / 2;
        speed[o] += PushSpeed;
        if (isOpponent(race, m))
            opponentDamage(race, m);
    }
    if (isPlayer(race, m))
        playerCarHit(race, m, o, RearHitSpeed);
}

// A contact along the top or bottom edge: the first car turns away from the second and, if it
// was behind, brakes hard.
void edgeContact(Race& race, int m, int o, int awayDir)
{
    auto& speed = race.CarSpeed;
    const bool behind = placeOf(race, m).Left < placeOf(race, o).Left;
    race.CarDir[m] = awayDir;
    const double f = 2.0 + 0.02 * race.Random(20);
    if (speed[m] > RearHitSpeed) {
        if (behind)
            speed[m] /= f;
        if (isOpponent(race, m))
            opponentDamage(race, m);
    }
    if (isPlayer(race, m)) {
        playerCarHit(race, m, o, PlayerEdgeHitDamageSpeed);
        if (behind)
            speed[m] /= 1.08;
    }
}

using CarBoxes = std::array<CarBox, CarCount>;

void contact(Race& race, const CarBoxes& boxes, int m, int o)
{
    switch (contactBetween(boxes[m], boxes[o])) {
    case ContactKind::None:
        return;
    case ContactKind::Overlap:
        overlapContact(race, m, o);
        return;
    case ContactKind::FromAbove:
        flash(race, m, o);
        edgeContact(race, m, o, 0);
        return;
    case ContactKind::FromBelow:
        flashFromBelow(race, m, o);
        edgeContact(race, m, o, 1);
        return;
    }
}

void racingSpeedStep(Race& race, int m)
{
    double& speed = race.CarSpeed[m];
    const double opponentTop = race.MaxSpeed - 2;
    const int r = race.Random(3);
    const bool opponent = isOpponent(race, m);
    if (opponent && speed < opponentTop) {
        speed *= 1 + 0.01 * r;
    } else if (!opponent && speed < race.MaxSpeed) {
        speed *= 1.005;
        showSpeed(race, m);
    } else if (opponent && speed > opponentTop) {
        speed /= 1.02;
    }
}

constexpr int CarsWithRedMarker = 7; // cars 0 to 6

void wreckedSpeedStep(Race& race, int m)
{
    double& speed = race.CarSpeed[m];
    if (speed > 1.0) {
        speed /= 1.002;
        return;
    }
    if (speed > 0 && m < CarsWithRedMarker)
        race.Marker[static_cast<std::size_t>(m)]->SetPicture(race.br.Picture());
    speed = 0.0;
}

void speedStep(Race& race, int m)
{
    if (wrecked(race, m))
        wreckedSpeedStep(race, m);
    else
        racingSpeedStep(race, m);
}

// Each first car gets eight passes, its speed step in every one of them, also where o == m.
// The passes move no car, so each car's box is taken once.
CarBoxes carBoxes(const Race& race)
{
    CarBoxes boxes{};
    for (int i = 0; i < CarCount; ++i)
        boxes[i] = boxOf(race, i);
    return boxes;
}

void contactAndSpeedPasses(Race& race)
{
    const CarBoxes boxes = carBoxes(race);
    for (int m = 0; m < CarCount; ++m) {
        for (int o = 0; o < SecondCarCount; ++o) {
            if (o != m)
                contact(race, boxes, m, o);
            speedStep(race, m);
        }
    }
}

// The race's frame stays with its player's car: every other car moves by the difference of the
// speeds.
void moveAlongTrack(Race& race)
{
    const int frameCar = framePlayer(race).car;
    for (int i = 0; i < CarCount; ++i)
        if (i != frameCar)
            placeOf(race, i).Left -= ui::rounded(race.CarSpeed[frameCar] - race.CarSpeed[i]);
}

} // namespace

void carsTick(Race& race)
{
    resteerOneCarAtRandom(race);
    turnAtTopEdge(race);
    turnAtBottomEdge(race);
    drift(race);
    park(race.Views[FramePlayer].Flash);
    contactAndSpeedPasses(race);
    moveAlongTrack(race);
    followFrame(race);
    showViews(race);
}

} // namespace race
