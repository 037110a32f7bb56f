#pragma once

#include "ui/control.h"
#include "ui/control_place.h"
#include "ui/qt/qt_geometry.h"

#include <QRect>

namespace ui::qt {

// Where a control lies in its parent's client area, in the layout's pixels.
inline QRect boxOf(const ui::Control& control) { return qtRect(ui::placeOf(control)); }

} // namespace ui::qt
