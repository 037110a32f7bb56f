#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race_state.h"
#include "ui/control.h"

namespace race {

// A car's edges in the race's frame.
struct CarBox {
    int left;
    int top;
    int right;
    int bottom;
};

// The car at `place`, as large as its `sprite`.
inline CarBox boxOf(const Place& place, const ui::Control& sprite)
{
    return {place.Left, place.Top, place.Left + sprite.Width, place.Top + sprite.Height};
}

// How the first car of a pair touches the second. For two 18-pixel cars side by side along the
// track, with dy = first top - second top: overlap from -9 to 9, from above from -18 to -14,
// from below from 14 to 18; at 10 to 13 pixels they pass each other.
enum class ContactKind { None, Overlap, FromAbove, FromBelow };

ContactKind contactBetween(const CarBox& first, const CarBox& second);

} // namespace race
