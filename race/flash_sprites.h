#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race_state.h"
#include "ui/control.h"

namespace race {

// A hit-flash sprite not in use waits outside the view; the cars tick knows it by its Left.
inline void park(ui::Control& flash)
{
    flash.Top = ParkPosition;
    flash.Left = ParkPosition;
}

inline void layOver(ui::Control& flash, const ui::Control& car)
{
    flash.Top = car.Top;
    flash.Left = car.Left;
}

} // namespace race
