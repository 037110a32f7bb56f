#pragma once

#include "race/race.h"

// What the window's events do to the race. The window's handlers of the same events call these.
namespace race {

// "New Race": sets everything a race uses back and starts the start lights' count-down.
void newRace(Race& race);
// A silent race behind the menu, which the demo timer starts again.
void startDemo(Race& race);
void startLightsTick(Race& race);
void clocksTick(Race& race);
void carsTick(Race& race);
void trackTick(Race& race);
// The players' keys and Esc; every other key does nothing.
void playerKeyDown(Race& race, int key);
// The name box lost the focus: its name goes into the table, then player 2's entry or the menu.
void confirmHighEntry(Race& race);

} // namespace race
