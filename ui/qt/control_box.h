#pragma once

#include "ui/control.h"

#include <QRect>

#include <algorithm>

namespace ui::qt {

// Where a control lies in its parent's client area; a size below zero is an empty box.
inline QRect boxOf(const ui::Control& control)
{
    return {control.Left, control.Top, std::max(0, control.Width), std::max(0, control.Height)};
}

} // namespace ui::qt
