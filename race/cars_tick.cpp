// The cars tick: steering, drift, contacts between cars, speed, the move along the track and the
// bottom view, which is rebuilt from the top view every tick.

#include "ui/numbers.h"
#include "race/contact.h"
#include "race/flash_sprites.h"
#include "race/hud_values.h"
#include "shell/form1.h"

namespace shell {

namespace {

using race::Player1Car;
using race::Player2Car;

// How close to the track's top and bottom a car may come before this tick turns it.
struct EdgeMargins {
    int top;    // turned down when Top <= this
    int bottom; // turned up when Bottom > track height - this
};
constexpr EdgeMargins Player1Edges{0, 3};
constexpr EdgeMargins Player2CpuEdges{10, 13};
constexpr EdgeMargins OpponentEdges{15, 18};

constexpr int SecondCarCount = 8; // cars 8 to 11 are never the second car of a contact
constexpr double RearHitSpeed = 5.0;
constexpr double PlayerEdgeHitDamageSpeed = 3.0;
constexpr double PushSpeed = 2.0;
constexpr int PlayerContactDamage = 10;

bool isOpponent(int car) { return car != Player1Car && car != Player2Car; }
bool isPlayer(int car) { return !isOpponent(car); }
bool wrecked(const TForm1& form, int car) { return form.CarDamage[car] > race::DamageLimit; }
ui::Image& sprite(TForm1& form, int car) { return *form.Car[static_cast<std::size_t>(car)]; }
int trackHeight(const TForm1& form) { return form.PanelSpel.Height; }

// Car 6 keeps to the computer's margins only while the computer drives it.
const EdgeMargins* edgesOf(const TForm1& form, int car)
{
    if (car == Player1Car)
        return &Player1Edges;
    if (car == Player2Car)
        return form.Player2Cpu ? &Player2CpuEdges : nullptr;
    return &OpponentEdges;
}

void resteerOneCarAtRandom(TForm1& form)
{
    if (form.Random(2) != 1)
        return;
    const int k = 1 + form.Random(11);
    if (k != Player2Car || form.Player2Cpu)
        form.CarDir[k] = form.Random(2);
}

void turnAtTopEdge(TForm1& form)
{
    for (int i = 0; i < race::CarCount; ++i)
        if (const auto* edges = edgesOf(form, i); edges && sprite(form, i).Top <= edges->top)
            form.CarDir[i] = 1;
}

void turnAtBottomEdge(TForm1& form)
{
    for (int i = 0; i < race::CarCount; ++i) {
        const auto* edges = edgesOf(form, i);
        const ui::Image& car = sprite(form, i);
        if (edges && car.Top + car.Height > trackHeight(form) - edges->bottom)
            form.CarDir[i] = 0;
    }
}

void drift(TForm1& form)
{
    for (int i = 0; i < race::CarCount; ++i)
        if (!wrecked(form, i))
            sprite(form, i).Top += form.CarDir[i] == 0 ? -race::DriftStep : race::DriftStep;
}

// A car that stands still gets no flash.
void flash(TForm1& form, int m, int o)
{
    if (form.CarSpeed[m] > 0)
        race::layOver(form.BilT, sprite(form, m));
    if (form.CarSpeed[o] > 0)
        race::layOver(form.BilT2, sprite(form, o));
}

// From below, both looks go to BilT: over the second car, then over the first if the second moves.
void flashFromBelow(TForm1& form, int m, int o)
{
    if (form.CarSpeed[m] > 0)
        race::layOver(form.BilT, sprite(form, o));
    if (form.CarSpeed[o] > 0)
        race::layOver(form.BilT, sprite(form, m));
}

ui::Gauge& speedGauge(TForm1& form, int playerCar)
{
    return playerCar == Player1Car ? form.Gauge1 : form.Gauge4;
}

ui::Gauge& conditionGauge(TForm1& form, int playerCar)
{
    return playerCar == Player1Car ? form.Gauge3 : form.Gauge6;
}

void showSpeed(TForm1& form, int playerCar)
{
    speedGauge(form, playerCar).SetProgress(race::speedGaugeValue(form.CarSpeed[playerCar], form.MaxSpeed));
}

// A player car in a contact as first car: flashed again, damaged above `damageSpeed`.
void playerCarHit(TForm1& form, int m, int o, double damageSpeed)
{
    flash(form, m, o);
    if (form.CarSpeed[m] > damageSpeed)
        form.CarDamage[m] += PlayerContactDamage;
    conditionGauge(form, m).SetProgress(race::conditionGaugeValue(form.CarDamage[m]));
    showSpeed(form, m);
}

void opponentDamage(TForm1& form, int m)
{
    form.CarDamage[m] += 10 + form.Random(10);
}

void overlapContact(TForm1& form, int m, int o)
{
    auto& speed = form.CarSpeed;
    flash(form, m, o);
    const bool rearHit = speed[m] > RearHitSpeed && !wrecked(form, m) && speed[m] > speed[o] &&
                         sprite(form, m).Left < sprite(form, o).Left;
    if (rearHit) {
        speed[m] = (speed[o] == 0.0 ? 1.0 : speed[o]) / 2;
        speed[o] += PushSpeed;
        if (isOpponent(m))
            opponentDamage(form, m);
    }
    if (isPlayer(m))
        playerCarHit(form, m, o, RearHitSpeed);
}

// A contact along the top or bottom edge: the first car turns away from the second and, if it
// was behind, brakes hard.
void edgeContact(TForm1& form, int m, int o, int awayDir)
{
    auto& speed = form.CarSpeed;
    const bool behind = sprite(form, m).Left < sprite(form, o).Left;
    form.CarDir[m] = awayDir;
    const double f = 2.0 + 0.02 * form.Random(20);
    if (speed[m] > RearHitSpeed) {
        if (behind)
            speed[m] /= f;
        if (isOpponent(m))
            opponentDamage(form, m);
    }
    if (isPlayer(m)) {
        playerCarHit(form, m, o, PlayerEdgeHitDamageSpeed);
        if (behind)
            speed[m] /= 1.08;
    }
}

void contact(TForm1& form, int m, int o)
{
    switch (race::contactBetween(race::boxOf(sprite(form, m)), race::boxOf(sprite(form, o)))) {
    case race::ContactKind::None:
        return;
    case race::ContactKind::Overlap:
        overlapContact(form, m, o);
        return;
    case race::ContactKind::FromAbove:
        flash(form, m, o);
        edgeContact(form, m, o, 0);
        return;
    case race::ContactKind::FromBelow:
        flashFromBelow(form, m, o);
        edgeContact(form, m, o, 1);
        return;
    }
}

void racingSpeedStep(TForm1& form, int m)
{
    double& speed = form.CarSpeed[m];
    const double opponentTop = form.MaxSpeed - 2;
    const int r = form.Random(3);
    if (isOpponent(m) && speed < opponentTop) {
        speed *= 1 + 0.01 * r;
    } else if (isPlayer(m) && speed < form.MaxSpeed) {
        speed *= 1.005;
        showSpeed(form, m);
    } else if (isOpponent(m) && speed > opponentTop) {
        speed /= 1.02;
    }
}

constexpr int CarsWithRedMarker = 7; // cars 0 to 6

void wreckedSpeedStep(TForm1& form, int m)
{
    double& speed = form.CarSpeed[m];
    if (speed > 1.0) {
        speed /= 1.002;
        return;
    }
    if (speed > 0 && m < CarsWithRedMarker)
        form.Marker[static_cast<std::size_t>(m)]->SetPicture(form.br.Picture());
    speed = 0.0;
}

void speedStep(TForm1& form, int m)
{
    if (wrecked(form, m))
        wreckedSpeedStep(form, m);
    else
        racingSpeedStep(form, m);
}

// Each first car gets eight passes, its speed step in every one of them, also where o == m.
void contactAndSpeedPasses(TForm1& form)
{
    for (int m = 0; m < race::CarCount; ++m) {
        for (int o = 0; o < SecondCarCount; ++o) {
            if (o != m)
                contact(form, m, o);
            speedStep(form, m);
        }
    }
}

void moveAlongTrack(TForm1& form)
{
    for (int i = 1; i < race::CarCount; ++i)
        sprite(form, i).Left -= ui::rounded(form.CarSpeed[Player1Car] - form.CarSpeed[i]);
}

void followTwin(ui::Image& flash, const ui::Image& twin, int d)
{
    if (twin.Left == race::ParkPosition) {
        race::park(flash);
        return;
    }
    flash.Left = twin.Left - d;
    flash.Top = twin.Top;
}

void rebuildBottomView(TForm1& form)
{
    const int d = form.Bil6.Left - race::AnchorColumn;
    for (std::size_t i = 0; i < form.Car.size(); ++i) {
        form.CarY[i]->Left = form.Car[i]->Left - d;
        form.CarY[i]->Top = form.Car[i]->Top;
    }
    form.bil6y.Left = race::AnchorColumn;
    form.goaly.Left = form.Goal.Left - d;
    followTwin(form.bilty, form.BilT, d);
    followTwin(form.bilt2y, form.BilT2, d);
}

} // namespace

void TForm1::TimerCarsTimer()
{
    resteerOneCarAtRandom(*this);
    turnAtTopEdge(*this);
    turnAtBottomEdge(*this);
    drift(*this);
    race::park(BilT);
    race::park(BilT2);
    contactAndSpeedPasses(*this);
    moveAlongTrack(*this);
    rebuildBottomView(*this);
}

} // namespace shell
