#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

// Interleaved frames of 8-bit unsigned or 16-bit signed little-endian PCM samples.
struct SampleLayout {
    std::size_t channels;
    std::size_t bytesPerSample;

    std::size_t frameBytes() const { return channels * bytesPerSample; }
};

// Fills `tail` with what `samples` holds from frame `from` on, fading linearly to silence over
// `fadeFrames` frames; the rest of the tail, and whatever lies past the end of the sound, is
// silence.
void writeFadeOut(std::span<const std::uint8_t> samples, SampleLayout layout, std::size_t from, std::size_t fadeFrames,
                  std::span<std::uint8_t> tail);

} // namespace sound
