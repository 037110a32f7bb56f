#include "sound/record_header.h"

#include "sound/little_endian.h"

#include <algorithm>

namespace sound {

namespace {

// Offsets of the fields inside the block.
constexpr std::size_t kFormatTag = 0;
constexpr std::size_t kChannels = 2;
constexpr std::size_t kSamplesPerSec = 4;
constexpr std::size_t kAvgBytesPerSec = 8;
constexpr std::size_t kBlockAlign = 12;
constexpr std::size_t kBitsPerSample = 14;
constexpr std::size_t kExtraSize = 16;
constexpr std::size_t kReserved = 18;
constexpr std::size_t kNameLength = 20;
constexpr std::size_t kNameChars = 21;
constexpr std::size_t kPan = 32;
constexpr std::size_t kVolume = 36;
constexpr std::size_t kSize = 40;

} // namespace

std::int32_t decodeRecordHeader(const RecordHeader& block, TSfxSoundEntry& entry)
{
    auto& format = entry.WaveFormat;
    format.wFormatTag = readLittleEndian<std::uint16_t>(block, kFormatTag);
    format.nChannels = readLittleEndian<std::uint16_t>(block, kChannels);
    format.nSamplesPerSec = readLittleEndian<std::uint32_t>(block, kSamplesPerSec);
    format.nAvgBytesPerSec = readLittleEndian<std::uint32_t>(block, kAvgBytesPerSec);
    format.nBlockAlign = readLittleEndian<std::uint16_t>(block, kBlockAlign);
    format.wBitsPerSample = readLittleEndian<std::uint16_t>(block, kBitsPerSample);
    format.cbSize = readLittleEndian<std::uint16_t>(block, kExtraSize);
    std::copy_n(block.begin() + kReserved, entry.Reserved.size(), entry.Reserved.begin());
    entry.NameLength = block[kNameLength];
    std::copy_n(block.begin() + kNameChars, entry.NameChars.size(), entry.NameChars.begin());
    entry.Pan = readLittleEndian<std::int32_t>(block, kPan);
    entry.Volume = readLittleEndian<std::int32_t>(block, kVolume);
    return readLittleEndian<std::int32_t>(block, kSize);
}

RecordHeader encodeRecordHeader(const TSfxSoundEntry& entry)
{
    RecordHeader block{};
    const auto& format = entry.WaveFormat;
    writeLittleEndian(block, kFormatTag, format.wFormatTag);
    writeLittleEndian(block, kChannels, format.nChannels);
    writeLittleEndian(block, kSamplesPerSec, format.nSamplesPerSec);
    writeLittleEndian(block, kAvgBytesPerSec, format.nAvgBytesPerSec);
    writeLittleEndian(block, kBlockAlign, format.nBlockAlign);
    writeLittleEndian(block, kBitsPerSample, format.wBitsPerSample);
    writeLittleEndian(block, kExtraSize, format.cbSize);
    std::copy(entry.Reserved.begin(), entry.Reserved.end(), block.begin() + kReserved);
    block[kNameLength] = entry.NameLength;
    std::copy(entry.NameChars.begin(), entry.NameChars.end(), block.begin() + kNameChars);
    writeLittleEndian(block, kPan, entry.Pan);
    writeLittleEndian(block, kVolume, entry.Volume);
    writeLittleEndian(block, kSize, entry.Size());
    return block;
}

} // namespace sound
