#pragma once

#include <cstdint>

namespace sound {

// The sample format as stored with each sound and handed unchanged to the sound output.
struct TWaveFormatEx {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;

    friend bool operator==(const TWaveFormatEx&, const TWaveFormatEx&) = default;
};

inline constexpr std::uint16_t WaveFormatPcm = 1;

// Plain PCM with whole bytes per sample; the game's sounds are all of this form.
constexpr TWaveFormatEx pcmFormat(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample)
{
    const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    return {WaveFormatPcm, channels, samplesPerSec, samplesPerSec * blockAlign, blockAlign, bitsPerSample, 0};
}

} // namespace sound
