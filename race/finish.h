#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race.h"

namespace race {

// Both cars are done: the race stops, the clocks show their last texts, and a time fast enough
// for the table opens its name entry, else the menu comes back.
void endRace(Race& race);

} // namespace race
