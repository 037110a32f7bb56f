/*
 * Converts integers of up to eight bytes by shifting, lowest byte first; the caller must make sure
 * that offset plus the size of T fits the span.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

// The library format is little-endian whatever the machine is.
template <typename T> T readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    std::uint64_t value = 0;
    // Bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return static_cast<T>(value);
}

template <typename T> void writeLittleEndian(std::span<std::uint8_t> bytes, std::size_t offset, T value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace sound
