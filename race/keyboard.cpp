// The players' keys. They only change the race state; the ticks act on it. The handler does not
// look at the race's phase: the keys act in the start lights, in a race, in a demo and in the menu.

#include "race/hud_values.h"
#include "race/player_keys.h"
#include "race/race_frame.h"
#include "race/race_handlers.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/panel.h"

#include <algorithm>

namespace race {

namespace {

constexpr double BrakeFloor = 1.5; // braking never takes a car down to 0.5 or below
constexpr double BrakeStep = 1.0;
constexpr int BottomLimitGap = 3;

// A car steers up while its top edge is still on the track.
bool mayDriftUp(const Race& race, const Player& player) { return race.CarPlace[player.car].Top >= 0; }

bool mayDriftDown(const Race& race, const Player& player)
{
    return boxOf(race, player.car).bottom < trackHeight(race) - BottomLimitGap;
}

// Any key of player 2's that acts takes car 6 from the computer for the rest of the race.
void brake(Race& race, Player& player)
{
    takeWheel(race, player);
    double& speed = race.CarSpeed[player.car];
    if (speed > BrakeFloor)
        speed -= BrakeStep;
    player.speedGauge->SetProgress(speedGaugeValue(speed, race.MaxSpeed));
}

void steer(Race& race, Player& player, bool mayDrift, int direction)
{
    if (!mayDrift)
        return;
    takeWheel(race, player);
    race.CarDir[player.car] = direction;
}

void act(Race& race, Player& player, PlayerAction action)
{
    switch (action) {
    case PlayerAction::Brake:
        brake(race, player);
        return;
    case PlayerAction::SteerUp:
        steer(race, player, mayDriftUp(race, player), 0);
        return;
    case PlayerAction::SteerDown:
        steer(race, player, mayDriftDown(race, player), 1);
        return;
    }
}

} // namespace

// Every key-down acts, auto-repeats included: a held brake key brakes once per repeat. Esc
// starts the demo; every other key does nothing.
void playerKeyDown(Race& race, int key)
{
    if (key == ui::VK_ESCAPE) {
        startDemo(race);
        return;
    }
    const auto binding = std::ranges::find(PlayerKeyTable, key, &PlayerKey::code);
    if (binding != PlayerKeyTable.end())
        act(race, race.players[static_cast<std::size_t>(binding->player)], binding->action);
}

} // namespace race
