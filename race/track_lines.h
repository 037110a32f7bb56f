#pragma once

// The race's own: only the files of race/ include this header.

#include "ui/control.h"

namespace race {

// Both goal tests use the top view, for car 6 as for car 0. A car whose right edge is level with
// the goal line is neither short of it nor past it.
inline bool shortOfGoal(const ui::Control& car, const ui::Control& goal) { return car.Left + car.Width < goal.Left; }

inline bool pastGoal(const ui::Control& car, const ui::Control& goal) { return goal.Left < car.Left + car.Width; }

// A start or goal line is shown while its Left lies between `hiddenLeft` and 10 pixels past the
// view's right edge, both excluded.
inline void showLineInside(ui::Control& line, int hiddenLeft, int viewWidth)
{
    line.Visible = line.Left > hiddenLeft && line.Left < viewWidth + 10;
}

} // namespace race
