// The start of a race: the set-up that resets everything a race uses, the four start lights and
// the players' clocks.

#include "ui/numbers.h"
#include "race/flash_sprites.h"
#include "race/race_sounds.h"
#include "race/track_lines.h"
#include "shell/form1.h"

namespace shell {

namespace {

struct StartPosition {
    int left;
    int top;
};

// By car index; each car stands at the same place in both views.
constexpr std::array<StartPosition, race::CarCount> CarStart{{
    {88, 64}, {152, 72}, {120, 96}, {128, 40}, {200, 136}, {200, 56},
    {88, 128}, {168, 24}, {152, 120}, {184, 96}, {112, 6}, {208, 8},
}};

// Sand3 .. Sand9 and their twins. The last three wait off the view, so that the first track
// tick places them at random near the view's right end.
constexpr std::array<int, 7> SandStartLeft{600, 1600, 2000, 2100, -100, -100, -100};

constexpr int MarkerWaitingTop = -10; // above the visible part of the strip until the first tick
constexpr int SetupLineHiddenLeft = -60; // the track tick shows the lines further left

void setViewCaptions(TForm1& form, const char* top, const char* bottom)
{
    form.PanelSpel.Caption = top;
    form.PanelSpely.Caption = bottom;
}

void parkFlashSprites(TForm1& form)
{
    for (ui::Image* flash : {&form.BilT, &form.BilT2, &form.bilty, &form.bilt2y})
        race::park(*flash);
}

void resetSpeedsAndDirections(TForm1& form)
{
    for (int i = 1; i < race::CarCount; ++i)
        form.CarSpeed[i] = 1.0;
    for (int i = 1; i < race::CarCount; ++i)
        form.CarDir[i] = form.Random(2);
    // Car 0 keeps the drift direction it had, so a key pressed before the race sets it.
    form.CarSpeed[race::Player1Car] = 1.0;
}

void resetDamage(TForm1& form)
{
    form.CarDamage.fill(0);
    form.Gauge3.SetProgress(race::DamageLimit);
    form.Gauge6.SetProgress(race::DamageLimit);
}

void resetHud(TForm1& form)
{
    for (ui::Gauge* gauge : {&form.Gauge1, &form.Gauge2, &form.Gauge4, &form.Gauge5})
        gauge->SetProgress(0);
    form.New.Visible = false;
    form.Panelval.Visible = false;
    form.Place.Caption = "12";
    form.Placey.Caption = "12";
    form.KlockT.Caption = "000";
    form.KlockTy.Caption = "000";
}

void stopRaceTimers(TForm1& form)
{
    form.TimerBana.SetEnabled(false);
    form.TimerCars.SetEnabled(false);
    form.TimerClock.SetEnabled(false);
}

void turnLightsRed(TForm1& form)
{
    for (ui::Image* light : form.Lights)
        light->SetPicture(form.LV.Picture());
    form.PanelStart.Visible = true;
}

void placeTrackSprites(TForm1& form)
{
    form.Start.Left = race::StartLine;
    form.starty.Left = race::StartLine;
    form.Goal.Left = race::GoalLine;
    form.goaly.Left = race::GoalLine;
    for (std::size_t i = 0; i < SandStartLeft.size(); ++i) {
        form.Sand[i]->Left = SandStartLeft[i];
        form.SandY[i]->Left = SandStartLeft[i];
    }
}

void placeCars(TForm1& form)
{
    for (std::size_t i = 0; i < CarStart.size(); ++i) {
        for (ui::Image* car : {form.Car[i], form.CarY[i]}) {
            car->Left = CarStart[i].left;
            car->Top = CarStart[i].top;
        }
    }
}

void resetMarkers(TForm1& form)
{
    for (ui::Image* marker : form.Marker) {
        marker->Top = MarkerWaitingTop;
        marker->SetPicture(form.bg.Picture());
    }
    // The grey of the others also clears the red of a car wrecked in an earlier race.
    form.Marker[race::Player1Car]->SetPicture(form.BGul.Picture());
    form.Marker[race::Player2Car]->SetPicture(form.bb.Picture());
}

void setUpRace(TForm1& form)
{
    if (!form.DemoMode)
        race::playSound(form, race::SoundCar);
    parkFlashSprites(form);
    resetSpeedsAndDirections(form);
    resetDamage(form);
    form.DemoMode = false;
    form.Player2Cpu = true;
    form.TimerDemo.SetEnabled(false);
    setViewCaptions(form, "", "");
    form.KeyPreview = true;
    form.Goal.Left = race::GoalLine;
    form.goaly.Left = race::GoalLine;
    resetHud(form);
    stopRaceTimers(form);
    form.StartTick = 0;
    turnLightsRed(form);
    placeTrackSprites(form);
    placeCars(form);
    resetMarkers(form);
    race::showLineInside(form.Goal, SetupLineHiddenLeft, form.PanelSpel.Width);
    race::showLineInside(form.Start, SetupLineHiddenLeft, form.PanelSpel.Width);
    // Already enabled while an earlier countdown runs: its period goes on, it does not restart.
    form.TimerStart.SetEnabled(true);
}

void startRaceTimers(TForm1& form)
{
    form.TimerBana.SetEnabled(true);
    form.TimerCars.SetEnabled(true);
    form.TimerClock.SetEnabled(true);
}

constexpr int LightSteps = 4;

void startLightStep(TForm1& form)
{
    const int step = form.StartTick;
    if (step > LightSteps) {
        form.PanelStart.Visible = false;
        form.TimerStart.SetEnabled(false);
        return;
    }
    if (step == 1 && !form.DemoMode)
        setViewCaptions(form, "Player1", "Player2");
    if (step == LightSteps && !form.DemoMode)
        setViewCaptions(form, "", "");
    form.Lights[static_cast<std::size_t>(step - 1)]->SetPicture(form.LG.Picture());
    // The race starts before the last beep: a beep that fails must not leave the race standing
    // behind a green light.
    if (step == LightSteps)
        startRaceTimers(form);
    if (!form.DemoMode)
        race::playSound(form, race::SoundPlingPho);
}

// A clock counts the 100 ms ticks in which its car is moving and short of the goal.
void advanceClock(TForm1& form, ui::Label& clock, const ui::Image& car, double speed)
{
    if (!form.DemoMode && race::shortOfGoal(car, form.Goal) && speed > 0)
        clock.Caption = ui::textFromNumber(ui::numberFromText(clock.Caption) + 1);
}

} // namespace

void TForm1::New1Click()
{
    ReportedSoundFailure.clear();
    race::endingAtSoundFailure(*this, [this] { setUpRace(*this); });
}

void TForm1::TimerStartTimer()
{
    StartTick += 1;
    race::endingAtSoundFailure(*this, [this] { startLightStep(*this); });
}

void TForm1::TimerClockTimer()
{
    advanceClock(*this, KlockT, BilX, CarSpeed[race::Player1Car]);
    advanceClock(*this, KlockTy, Bil6, CarSpeed[race::Player2Car]);
}

} // namespace shell
