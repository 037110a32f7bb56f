#pragma once

#include "ui/virtual_keys.h"

#include <array>

namespace race {

enum class PlayerAction { Brake, SteerUp, SteerDown };

// A key of a player's: which player (0 for player 1, 1 for player 2) and what it does.
struct PlayerKey {
    int code;
    int player;
    PlayerAction action;
};

// Player 1's keys, then player 2's. Each player's first key of an action is the one a game pad
// stands for.
inline constexpr std::array<PlayerKey, 8> PlayerKeyTable{{
    {ui::VK_LEFT, 0, PlayerAction::Brake},
    {ui::VK_UP, 0, PlayerAction::SteerUp},
    {ui::VK_DOWN, 0, PlayerAction::SteerDown},
    {ui::VK_A, 1, PlayerAction::Brake},
    {ui::VK_Z, 1, PlayerAction::Brake},
    {ui::VK_S, 1, PlayerAction::SteerUp},
    {ui::VK_D, 1, PlayerAction::SteerUp},
    {ui::VK_X, 1, PlayerAction::SteerDown},
}};

// The first key of `player` for `action`.
constexpr int firstKey(int player, PlayerAction action)
{
    for (const PlayerKey& key : PlayerKeyTable)
        if (key.player == player && key.action == action)
            return key.code;
    return 0;
}

} // namespace race
