#pragma once

#include "ui/control.h"
#include "ui/geometry.h"

#include <algorithm>

namespace ui {

// Where a control lies in its parent's client area; a size below zero is an empty box.
inline Box placeOf(const Control& control)
{
    return {control.Left, control.Top, std::max(0, control.Width), std::max(0, control.Height)};
}

} // namespace ui
