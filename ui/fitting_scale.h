#pragma once

#include "ui/geometry.h"

#include <optional>

namespace ui {

// The largest whole number of screen pixels per layout pixel at which `layout` fits on `screen`,
// both in the screen's own (device) pixels; 1 when even that does not fit.
int fittingScale(Size screen, Size layout);

// The window's own scale for `devicePixels` screen pixels per layout pixel, where the desktop
// already draws each of the window's pixels as `devicePixelRatio` screen pixels: the desktop's
// scale counts toward the total, never on top of it. Widgets sit on whole window pixels, so the
// total is rounded down to a multiple of the desktop's scale, and is never less than it.
int windowScale(int devicePixels, double devicePixelRatio);

// The window's scale on a screen: `forced` screen pixels per layout pixel, or else the largest
// that fits.
int windowScaleOn(Size screenDevicePixels, double devicePixelRatio, Size layout, std::optional<int> forced);

} // namespace ui
