#pragma once

#include <cstdint>
#include <span>

namespace sound {

// The game's sound library stream ("SL10", six sounds) as built into the program.
std::span<const std::uint8_t> storedSoundLibrary();

} // namespace sound
