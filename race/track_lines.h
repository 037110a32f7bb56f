#pragma once

// The race's own: only the files of race/ include this header.

#include "race/contact.h"
#include "ui/control.h"

namespace race {

// Both goal tests measure in the race's frame, for car 6 as for car 0. A car whose right edge
// is level with the goal line is neither short of it nor past it.
inline bool shortOfGoal(const CarBox& car, int goalLeft) { return car.right < goalLeft; }

inline bool pastGoal(const CarBox& car, int goalLeft) { return goalLeft < car.right; }

// A start or goal line is shown while `left` lies between `hiddenLeft` and 10 pixels past the
// view's right edge, both excluded.
inline void showLineInside(ui::Control& line, int left, int hiddenLeft, int viewWidth)
{
    line.Visible = left > hiddenLeft && left < viewWidth + 10;
}

} // namespace race
