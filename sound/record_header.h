#pragma once

#include "sound/sfx_sound_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sound {

// The 44 bytes in front of each sound's samples. They are moved as one block, so every byte of
// it, meaningful or not, is a field of the entry.
inline constexpr std::size_t RecordHeaderSize = 44;
using RecordHeader = std::array<std::uint8_t, RecordHeaderSize>;

// Fills all of the entry but its samples and gives the sample byte count the header announces.
std::int32_t decodeRecordHeader(const RecordHeader& block, TSfxSoundEntry& entry);
RecordHeader encodeRecordHeader(const TSfxSoundEntry& entry);

} // namespace sound
