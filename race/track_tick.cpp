// The track tick: engine and wall sounds, the players' wall contacts, the scroll of both views,
// the gauges, places and strip markers, and the end of the race.

#include "highscore/high_table.h"
#include "ui/numbers.h"
#include "race/flash_sprites.h"
#include "race/hud_values.h"
#include "race/race_sounds.h"
#include "race/track_lines.h"
#include "shell/form1.h"

#include <string>

namespace shell {

namespace {

using race::Player1Car;
using race::Player2Car;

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
constexpr const char* ComputerTime = "999";

ui::Image& sprite(TForm1& form, int car) { return *form.Car[static_cast<std::size_t>(car)]; }

void playEngineSounds(TForm1& form)
{
    if (form.DemoMode)
        return;
    const double speed0 = form.CarSpeed[Player1Car];
    if (speed0 > SoundSpeed)
        race::replayEngine(form, race::SoundEngLow, ui::rounded(speed0 * Player1EngineRate));
    const double speed6 = form.CarSpeed[Player2Car];
    if (!form.Player2Cpu && speed6 > SoundSpeed)
        race::replayEngine(form, race::SoundEngine, ui::rounded(speed6 * Player2EngineRate));
}

bool atWall(const TForm1& form, const ui::Image& car)
{
    return car.Top <= 0 || car.Top + car.Height >= form.PanelSpel.Height - WallBottomGap;
}

// Each view flashes its own player's car: car 0 in the top view, car 6 in the bottom one.
void wallHit(TForm1& form, int car, ui::Image& flash, ui::Image& flash2, const ui::Image& shown,
             ui::Gauge& condition)
{
    double& speed = form.CarSpeed[car];
    if (speed > SoundSpeed) {
        if (!form.DemoMode)
            race::playSound(form, race::SoundHitWall);
        race::layOver(flash, shown);
        race::layOver(flash2, shown);
    }
    if (speed > WallSlowDownSpeed)
        speed *= WallSlowDown;
    form.CarDamage[car] += WallDamage;
    condition.SetProgress(race::conditionGaugeValue(form.CarDamage[car]));
}

void wallContactOfCar0(TForm1& form)
{
    if (atWall(form, form.BilX))
        wallHit(form, Player1Car, form.BilT, form.BilT2, form.BilX, form.Gauge3);
}

// While the computer drives car 6 it turns before it reaches a wall.
void wallContactOfCar6(TForm1& form)
{
    if (form.Player2Cpu || !atWall(form, form.Bil6))
        return;
    form.CarDir[Player2Car] = form.Bil6.Top <= 0 ? 1 : 0;
    wallHit(form, Player2Car, form.bilty, form.bilt2y, form.bil6y, form.Gauge6);
}

void scrollStartLine(ui::Image& line, int step)
{
    if (line.Left > ScrollStopLeft)
        line.Left -= step;
}

// A dot that has left the view is placed again ahead of it, and does not move in this tick.
void scrollSandDots(TForm1& form, const std::array<ui::Image*, 7>& dots, int step)
{
    for (ui::Image* dot : dots) {
        if (dot->Left > ScrollStopLeft) {
            dot->Left -= step;
        } else {
            dot->Left = SandPlacementLeft + form.Random(SandPlacementWidth);
            dot->Top = form.Random(SandPlacementHeight);
        }
    }
}

void scrollTrack(TForm1& form)
{
    const int s0 = ui::rounded(form.CarSpeed[Player1Car]);
    const int s6 = ui::rounded(form.CarSpeed[Player2Car]);
    scrollStartLine(form.Start, s0);
    scrollStartLine(form.starty, s6);
    form.Goal.Left -= s0;
    scrollSandDots(form, form.Sand, s0);
    scrollSandDots(form, form.SandY, s6);
}

void setDistanceGauges(TForm1& form)
{
    form.Gauge2.SetProgress(race::distanceGaugeValue(form.Goal.Left));
    form.Gauge5.SetProgress(race::distanceGaugeValue(form.goaly.Left));
}

// Cars level with the player's car do not count as ahead of it. Once past the goal the place
// and clock keep what they showed.
void showPlace(TForm1& form, int player, ui::Label& place, ui::Label& clock)
{
    const ui::Image& car = sprite(form, player);
    if (!race::shortOfGoal(car, form.Goal))
        return;
    int ahead = 0;
    for (int i = 0; i < race::CarCount; ++i)
        if (i != player && sprite(form, i).Left > car.Left)
            ++ahead;
    const double speed = form.CarSpeed[player];
    if (speed > 0) {
        place.Caption = std::to_string(ahead + 1);
    } else if (speed == 0.0) {
        place.Caption = StoppedPlace;
        clock.Caption = StoppedClock;
    }
}

void placeMarkers(TForm1& form)
{
    for (int i = 0; i < race::CarCount; ++i) {
        if (!(form.CarSpeed[i] > 0))
            continue;
        const ui::Image& car = sprite(form, i);
        ui::Image& marker = *form.Marker[static_cast<std::size_t>(i)];
        marker.Left = i == Player1Car ? race::player1MarkerLeft(form.Goal.Left)
                                      : race::markerLeft(form.Goal.Left, car.Left);
        marker.Top = race::markerTop(car.Top, form.PanelSpel.Height);
    }
}

bool player1Done(const TForm1& form)
{
    return race::pastGoal(form.BilX, form.Goal) || form.CarSpeed[Player1Car] == 0.0;
}

bool player2Done(const TForm1& form)
{
    return race::pastGoal(form.Bil6, form.Goal) || form.CarSpeed[Player2Car] == 0.0 || form.Player2Cpu;
}

double clockValue(const ui::Label& clock) { return ui::numberFromText(clock.Caption); }

bool qualifies(const TForm1& form, const ui::Label& clock, const ui::Image& car)
{
    return highscore::beatsTenth(form.High, clockValue(clock)) && race::pastGoal(car, form.Goal) &&
           !form.DemoMode;
}

void showMenu(TForm1& form)
{
    form.Panelval.Visible = true;
    form.New.Visible = true;
    form.TimerDemo.SetEnabled(true);
}

void endRace(TForm1& form)
{
    form.TimerBana.SetEnabled(false);
    form.TimerCars.SetEnabled(false);
    form.TimerClock.SetEnabled(false);
    // Writing the clock back as a number only changes the set-up text "000", to "0".
    ui::Label& rewritten = form.BilX.Left > form.Bil6.Left || form.Player2Cpu ? form.KlockTy : form.KlockT;
    rewritten.Caption = ui::textFromNumber(clockValue(rewritten));
    form.KeyPreview = false;
    race::park(form.BilT);
    race::park(form.BilT2);
    if (form.Player2Cpu)
        form.KlockTy.Caption = ComputerTime;
    // At most one entry opens here; player 2's follows player 1's confirmed one.
    if (qualifies(form, form.KlockT, form.BilX))
        form.OpenHighEntry(1);
    else if (qualifies(form, form.KlockTy, form.Bil6))
        form.OpenHighEntry(2);
    else
        showMenu(form);
}

void trackTick(TForm1& form)
{
    playEngineSounds(form);
    wallContactOfCar0(form);
    wallContactOfCar6(form);
    // Both lines are shown or hidden by where they stood before this tick's scroll.
    race::showLineInside(form.Goal, LineHiddenLeft, form.PanelSpel.Width);
    race::showLineInside(form.Start, LineHiddenLeft, form.PanelSpel.Width);
    scrollTrack(form);
    setDistanceGauges(form);
    showPlace(form, Player1Car, form.Place, form.KlockT);
    showPlace(form, Player2Car, form.Placey, form.KlockTy);
    placeMarkers(form);
    if (player1Done(form) && player2Done(form))
        endRace(form);
}

} // namespace

void TForm1::TimerBanaTimer()
{
    race::endingAtSoundFailure(*this, [this] { trackTick(*this); });
}

} // namespace shell
