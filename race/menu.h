#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race.h"

namespace race {

// The menu panel with its "New Race" button, and the demo timer that runs while it shows.
void showMenu(Race& race);
void hideMenu(Race& race);

} // namespace race
