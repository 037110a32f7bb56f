#pragma once

#include "ui/geometry.h"
#include "ui/scale.h"

namespace ui {

// How the window picks its scale.
struct ScaleRule {
    enum class Kind {
        Fit,   // the largest scale, whole or not, at which the layout fits the window
        Whole, // the largest whole scale at which the layout fits the screen
        Fixed, // `factor` screen pixels per layout pixel
    };
    Kind kind = Kind::Fit;
    int factor = 1;

    static ScaleRule fit() { return {}; }
    static ScaleRule whole() { return {Kind::Whole}; }
    static ScaleRule fixed(int factor) { return {Kind::Fixed, factor}; }
    friend bool operator==(const ScaleRule&, const ScaleRule&) = default;
};

// The largest whole number of screen pixels per layout pixel at which `layout` fits on `screen`,
// both in the screen's own (device) pixels; 1 when even that does not fit.
int fittingScale(Size screen, Size layout);

// The largest scale at which `layout` fits in `window`, whole or not, below 1 in a window smaller
// than the layout, so that the whole layout is always seen; 1 for an empty window.
Scale fittingRatio(Size window, Size layout);

// The window's own scale for `devicePixels` screen pixels per layout pixel, where the desktop
// already draws each of the window's pixels as `devicePixelRatio` screen pixels: the desktop's
// scale counts toward the total, never on top of it. Widgets sit on whole window pixels, so the
// total is rounded down to a multiple of the desktop's scale, and is never less than it.
int windowScale(int devicePixels, double devicePixelRatio);

// The window's whole scale on a screen by a whole or fixed `rule`.
int wholeWindowScale(Size screenDevicePixels, double devicePixelRatio, Size layout, ScaleRule rule);

} // namespace ui
