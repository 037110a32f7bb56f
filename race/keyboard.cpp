// The players' keys. They only change the race state; the ticks act on it. The handler does not
// look at the race's phase: the keys act in the start lights, in a race, in a demo and in the menu.

#include "race/hud_values.h"
#include "ui/virtual_keys.h"
#include "shell/form1.h"

#include <algorithm>

namespace shell {

namespace {

using race::Player1Car;
using race::Player2Car;

constexpr double BrakeFloor = 1.5; // braking never takes a car down to 0.5 or below
constexpr double BrakeStep = 1.0;
constexpr int BottomLimitGap = 3;

// A car steers up while its top edge is still on the track.
bool mayDriftUp(const ui::Image& car) { return car.Top >= 0; }

bool mayDriftDown(const TForm1& form, const ui::Image& car)
{
    return car.Top + car.Height < form.PanelSpel.Height - BottomLimitGap;
}

void brake(TForm1& form, int car, ui::Gauge& speedGauge)
{
    double& speed = form.CarSpeed[car];
    if (speed > BrakeFloor)
        speed -= BrakeStep;
    speedGauge.SetProgress(race::speedGaugeValue(speed, form.MaxSpeed));
}

void brakePlayer1(TForm1& form) { brake(form, Player1Car, form.Gauge1); }

void steerPlayer1Up(TForm1& form)
{
    if (mayDriftUp(form.BilX))
        form.CarDir[Player1Car] = 0;
}

void steerPlayer1Down(TForm1& form)
{
    if (mayDriftDown(form, form.BilX))
        form.CarDir[Player1Car] = 1;
}

// Any player-2 key that acts takes car 6 from the computer for the rest of the race.
void brakePlayer2(TForm1& form)
{
    form.Player2Cpu = false;
    brake(form, Player2Car, form.Gauge4);
}

void steerPlayer2Up(TForm1& form)
{
    if (!mayDriftUp(form.Bil6))
        return;
    form.Player2Cpu = false;
    form.CarDir[Player2Car] = 0;
}

void steerPlayer2Down(TForm1& form)
{
    if (!mayDriftDown(form, form.Bil6))
        return;
    form.Player2Cpu = false;
    form.CarDir[Player2Car] = 1;
}

void startDemo(TForm1& form) { form.Demo1Click(); }

struct KeyBinding {
    int code;
    void (*action)(TForm1&);
};

// Player 1's keys, then player 2's, then Esc. Every other key does nothing.
constexpr std::array<KeyBinding, 9> KeyTable{{
    {ui::VK_LEFT, brakePlayer1},
    {ui::VK_UP, steerPlayer1Up},
    {ui::VK_DOWN, steerPlayer1Down},
    {ui::VK_A, brakePlayer2},
    {ui::VK_Z, brakePlayer2},
    {ui::VK_S, steerPlayer2Up},
    {ui::VK_D, steerPlayer2Up},
    {ui::VK_X, steerPlayer2Down},
    {ui::VK_ESCAPE, startDemo},
}};

} // namespace

// Every key-down acts, auto-repeats included: a held brake key brakes once per repeat.
void TForm1::FormKeyDown(int Key)
{
    const auto binding = std::ranges::find(KeyTable, Key, &KeyBinding::code);
    if (binding != KeyTable.end())
        binding->action(*this);
}

} // namespace shell
