#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race.h"

// The moments of a race that a screen reader speaks as they happen: the green light, each
// player's finish and a name entry. The demo race says nothing.
namespace race {

// The last start light has turned green.
void tellGo(Race& race);
// A player who is done, past the goal or at a standstill: told once a race, unless the computer
// drives the car.
void tellFinish(Race& race, const Player& player);
// The name entry of `player` has just opened.
void tellHighEntry(Race& race, const Player& player);

} // namespace race
