#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race_state.h"

namespace race {

// A hit flash not in use waits outside the view; the cars tick knows it by its Left.
inline constexpr Place Parked{ParkPosition, ParkPosition};

inline void park(std::array<Place, FlashCount>& flashes) { flashes.fill(Parked); }

} // namespace race
