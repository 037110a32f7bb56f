#include "sound/openal/fade_out.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// 8-bit samples are unsigned around this middle level; 16-bit ones are signed around zero.
constexpr int EightBitSilence = 128;

int sampleAt(const std::uint8_t* bytes, std::size_t bytesPerSample)
{
    if (bytesPerSample == 1)
        return bytes[0] - EightBitSilence;
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

void putSample(std::uint8_t* bytes, std::size_t bytesPerSample, int value)
{
    if (bytesPerSample == 1) {
        bytes[0] = static_cast<std::uint8_t>(value + EightBitSilence);
        return;
    }
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(bits >> 8);
}

// The first frame of the tail follows straight on from the cut, so it keeps nearly all of its
// level; the frame after the last faded one would be silent.
double fadeWeight(std::size_t frame, std::size_t fadeFrames)
{
    return static_cast<double>(fadeFrames - frame) / static_cast<double>(fadeFrames + 1);
}

} // namespace

void writeFadeOut(std::span<const std::uint8_t> samples, SampleLayout layout, std::size_t from, std::size_t fadeFrames,
                  std::span<std::uint8_t> tail)
{
    const std::size_t frameBytes = layout.frameBytes();
    const std::size_t soundFrames = samples.size() / frameBytes;
    const std::size_t tailFrames = tail.size() / frameBytes;
    const std::size_t left = from < soundFrames ? soundFrames - from : 0;
    const std::size_t faded = std::min({fadeFrames, left, tailFrames});
    const auto* source = samples.data() + std::min(from, soundFrames) * frameBytes;
    for (std::size_t frame = 0; frame < faded; ++frame) {
        for (std::size_t channel = 0; channel < layout.channels; ++channel) {
            const std::size_t offset = frame * frameBytes + channel * layout.bytesPerSample;
            const double value = sampleAt(source + offset, layout.bytesPerSample) * fadeWeight(frame, fadeFrames);
            putSample(&tail[offset], layout.bytesPerSample, static_cast<int>(std::lround(value)));
        }
    }
    // Runs on every restart: the silent rest is a plain fill, both bytes of 16-bit silence zero.
    const std::uint8_t silence = layout.bytesPerSample == 1 ? EightBitSilence : 0;
    std::fill(tail.begin() + static_cast<std::ptrdiff_t>(faded * frameBytes), tail.end(), silence);
}

} // namespace sound
