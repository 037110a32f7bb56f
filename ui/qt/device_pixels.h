#pragma once

namespace ui::qt {

// Before the application is created: Qt is to leave the screen's pixels as they are, so the
// window's whole-number scale counts real pixels. Qt's own scaling (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, Xft.dpi) would stretch the window's pixels by its factor and leave
// only some of the whole numbers to the window: a 3840 x 2160 screen at factor 2 could show the
// layout at 2 or 4 screen pixels, never at the 3 that fit. A scale the desktop itself applies
// (a Wayland output's) is still honoured; the window then counts in its multiples.
void countInDevicePixels();

} // namespace ui::qt
