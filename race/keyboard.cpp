// The players' keys. They only change the race state; the ticks act on it. The handler does not
// look at the race's phase: the keys act in the start lights, in a race, in a demo and in the menu.

#include "race/hud_values.h"
#include "race/race_handlers.h"
#include "ui/virtual_keys.h"

#include <algorithm>

namespace race {

namespace {

constexpr double BrakeFloor = 1.5; // braking never takes a car down to 0.5 or below
constexpr double BrakeStep = 1.0;
constexpr int BottomLimitGap = 3;

// A car steers up while its top edge is still on the track.
bool mayDriftUp(const ui::Image& car) { return car.Top >= 0; }

bool mayDriftDown(const Race& race, const ui::Image& car)
{
    return car.Top + car.Height < race.PanelSpel.Height - BottomLimitGap;
}

void brake(Race& race, int car, ui::Gauge& speedGauge)
{
    double& speed = race.CarSpeed[car];
    if (speed > BrakeFloor)
        speed -= BrakeStep;
    speedGauge.SetProgress(speedGaugeValue(speed, race.MaxSpeed));
}

void brakePlayer1(Race& race) { brake(race, Player1Car, race.Gauge1); }

void steerPlayer1Up(Race& race)
{
    if (mayDriftUp(race.BilX))
        race.CarDir[Player1Car] = 0;
}

void steerPlayer1Down(Race& race)
{
    if (mayDriftDown(race, race.BilX))
        race.CarDir[Player1Car] = 1;
}

// Any player-2 key that acts takes car 6 from the computer for the rest of the race.
void brakePlayer2(Race& race)
{
    race.Player2Cpu = false;
    brake(race, Player2Car, race.Gauge4);
}

void steerPlayer2Up(Race& race)
{
    if (!mayDriftUp(race.Bil6))
        return;
    race.Player2Cpu = false;
    race.CarDir[Player2Car] = 0;
}

void steerPlayer2Down(Race& race)
{
    if (!mayDriftDown(race, race.Bil6))
        return;
    race.Player2Cpu = false;
    race.CarDir[Player2Car] = 1;
}

struct KeyBinding {
    int code;
    void (*action)(Race&);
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
void playerKeyDown(Race& race, int key)
{
    const auto binding = std::ranges::find(KeyTable, key, &KeyBinding::code);
    if (binding != KeyTable.end())
        binding->action(race);
}

} // namespace race
