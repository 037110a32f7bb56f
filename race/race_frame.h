#pragma once

// The race's own: only the files of race/ include this header.

// The race's frame, the first player's view, and the places the rules measure in it.

#include "race/contact.h"
#include "race/race.h"
#include "ui/image.h"
#include "ui/panel.h"

#include <cstddef>

namespace race {

inline const Player& framePlayer(const Race& race) { return race.players[FramePlayer]; }
inline Player& framePlayer(Race& race) { return race.players[FramePlayer]; }

inline ViewPlaces& viewOf(RaceState& race, const Player& player)
{
    return race.Views[static_cast<std::size_t>(player.number - 1)];
}

inline const ViewPlaces& viewOf(const RaceState& race, const Player& player)
{
    return race.Views[static_cast<std::size_t>(player.number - 1)];
}

// The car's sprite in the race's frame, which gives the car its size.
inline const ui::Image& frameSprite(const Race& race, int car)
{
    return *framePlayer(race).cars[static_cast<std::size_t>(car)];
}

inline CarBox boxOf(const Race& race, int car) { return boxOf(race.CarPlace[car], frameSprite(race, car)); }

inline int trackHeight(const Race& race) { return framePlayer(race).view->Height; }

// The goal line in the race's frame.
inline int goalLeft(const Race& race) { return race.Views[FramePlayer].GoalLeft; }

} // namespace race
