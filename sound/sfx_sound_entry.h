#pragma once

#include "sound/wave_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sound {

// One stored sound. Besides the fields that mean something, it keeps the header bytes that do
// not (alignment, unused name characters) so that a read followed by a write gives the same bytes.
struct TSfxSoundEntry {
    static constexpr std::size_t MaxNameLength = 11;

    TWaveFormatEx WaveFormat;
    std::array<std::uint8_t, 2> Reserved{};
    std::uint8_t NameLength = 0;
    std::array<char, MaxNameLength> NameChars{};
    std::int32_t Pan = 0;
    std::int32_t Volume = 0;
    std::vector<std::uint8_t> Data;

    // A stored length above 11 is taken as stored; only the characters that exist are shown.
    std::string_view Name() const;
    // Cuts the name to 11 characters and clears the unused ones.
    void SetName(std::string_view name);
    std::int32_t Size() const { return static_cast<std::int32_t>(Data.size()); }
};

} // namespace sound
