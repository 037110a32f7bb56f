#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace ui {

// How many screen pixels `screen` layout pixels take, as an exact ratio, so that a scale that
// fits a screen's height fits it to the last row. Whole scales have `layout` 1.
struct Scale {
    int screen = 1;
    int layout = 1;

    static Scale of(int screenPixels, int layoutPixels)
    {
        const int common = std::gcd(screenPixels, layoutPixels);
        return {screenPixels / common, layoutPixels / common};
    }
    static Scale whole(int factor) { return {factor, 1}; }

    bool isWhole() const { return layout == 1; }
    // The whole scale at or above this one: the pixel art is blown up to it before the smooth
    // step takes it down to the screen.
    int wholeAbove() const { return (screen + layout - 1) / layout; }
    // The nearest whole number of screen pixels to one layout pixel, at least one: how thick a
    // one-pixel line of the layout's bevels is drawn.
    int nearestWhole() const { return std::max(1, (2 * screen + layout) / (2 * layout)); }

    // A layout coordinate as a screen coordinate, rounded to the nearest, so that the edges of
    // neighbouring boxes meet and a box moved by one layout pixel keeps its width within one.
    int toScreen(int layoutCoordinate) const
    {
        const std::int64_t twice = 2 * std::int64_t{layoutCoordinate} * screen + layout;
        const std::int64_t below = 2 * std::int64_t{layout};
        return static_cast<int>(twice >= 0 ? twice / below : -((-twice + below - 1) / below));
    }
    // A number of whole screen pixels as the layout pixels that fit in them.
    int toLayout(int screenPixels) const { return static_cast<int>(std::int64_t{screenPixels} * layout / screen); }

    friend bool operator==(const Scale&, const Scale&) = default;
};

} // namespace ui
