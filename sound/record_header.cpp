/*
 * Converts a sound's header between its 44 little-endian bytes and the fields of an entry.
 * Decoding and encoding share one table of offsets, so a field moved there moves in both
 * directions. The samples stay out of it: decoding hands their byte count back to the caller, and
 * encoding asks the entry for it.
 */
#include "sound/record_header.h"

#include "sound/little_endian.h"

#include <algorithm>

namespace sound {

namespace {

// Offsets of the fields inside the block.
constexpr std::size_t FormatTagAt = 0;
constexpr std::size_t ChannelsAt = 2;
constexpr std::size_t SamplesPerSecAt = 4;
constexpr std::size_t AvgBytesPerSecAt = 8;
constexpr std::size_t BlockAlignAt = 12;
constexpr std::size_t BitsPerSampleAt = 14;
constexpr std::size_t ExtraSizeAt = 16;
constexpr std::size_t ReservedAt = 18;
constexpr std::size_t NameLengthAt = 20;
// The length before it takes one byte, so the characters start at an odd offset and fill the 11
// bytes up to the pan at 32.
constexpr std::size_t NameCharsAt = 21;
constexpr std::size_t PanAt = 32;
constexpr std::size_t VolumeAt = 36;
constexpr std::size_t SizeAt = 40;

} // namespace

std::int32_t decodeRecordHeader(const RecordHeader& block, TSfxSoundEntry& entry)
{
    auto& format = entry.WaveFormat;
    format.wFormatTag = readLittleEndian<std::uint16_t>(block, FormatTagAt);
    format.nChannels = readLittleEndian<std::uint16_t>(block, ChannelsAt);
    format.nSamplesPerSec = readLittleEndian<std::uint32_t>(block, SamplesPerSecAt);
    format.nAvgBytesPerSec = readLittleEndian<std::uint32_t>(block, AvgBytesPerSecAt);
    format.nBlockAlign = readLittleEndian<std::uint16_t>(block, BlockAlignAt);
    format.wBitsPerSample = readLittleEndian<std::uint16_t>(block, BitsPerSampleAt);
    format.cbSize = readLittleEndian<std::uint16_t>(block, ExtraSizeAt);
    // The count comes from the entry's array, not from the offsets: more than 2 bytes here would
    // run into the name length.
    std::copy_n(block.begin() + ReservedAt, entry.Reserved.size(), entry.Reserved.begin());
    entry.NameLength = block[NameLengthAt];
    std::copy_n(block.begin() + NameCharsAt, entry.NameChars.size(), entry.NameChars.begin());
    entry.Pan = readLittleEndian<std::int32_t>(block, PanAt);
    entry.Volume = readLittleEndian<std::int32_t>(block, VolumeAt);
    // Handed on as read, with no range check: four bytes of FF give -1.
    return readLittleEndian<std::int32_t>(block, SizeAt);
}

RecordHeader encodeRecordHeader(const TSfxSoundEntry& entry)
{
    // The fields below cover all 44 bytes (18 of format, 2 reserved, 12 of name, 12 of pan, volume
    // and size), so none keeps this zero.
    RecordHeader block{};
    const auto& format = entry.WaveFormat;
    writeLittleEndian(block, FormatTagAt, format.wFormatTag);
    writeLittleEndian(block, ChannelsAt, format.nChannels);
    writeLittleEndian(block, SamplesPerSecAt, format.nSamplesPerSec);
    writeLittleEndian(block, AvgBytesPerSecAt, format.nAvgBytesPerSec);
    writeLittleEndian(block, BlockAlignAt, format.nBlockAlign);
    writeLittleEndian(block, BitsPerSampleAt, format.wBitsPerSample);
    writeLittleEndian(block, ExtraSizeAt, format.cbSize);
    std::copy(entry.Reserved.begin(), entry.Reserved.end(), block.begin() + ReservedAt);
    block[NameLengthAt] = entry.NameLength;
    std::copy(entry.NameChars.begin(), entry.NameChars.end(), block.begin() + NameCharsAt);
    writeLittleEndian(block, PanAt, entry.Pan);
    writeLittleEndian(block, VolumeAt, entry.Volume);
    writeLittleEndian(block, SizeAt, entry.Size());
    return block;
}

} // namespace sound
