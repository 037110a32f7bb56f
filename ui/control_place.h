#pragma once

#include "ui/control.h"
#include "ui/geometry.h"

namespace ui {

// Where a control lies in its parent's client area; a size below zero is an empty box.
Box placeOf(const Control& control);

// Where the client area of `container` (null: the window's) begins on the window's client area:
// the places of the panels around it added up, each single border's pixel inside it included.
Point clientOrigin(const Control* container);

} // namespace ui
