/*
 * Synthesises sine tones as sound entries and fills a library with six identical ones, so
 * whichever index is played gives the same known pitch and length.
 */
#include "tests/sound/tone_library.h"

#include <cmath>
#include <numbers>

namespace sound::testing {

TSfxSoundEntry toneSound(double hz, double seconds)
{
    constexpr double Rate = 11025.0;
    TSfxSoundEntry entry;
    entry.WaveFormat = pcmFormat(1, static_cast<std::uint32_t>(Rate), 8);
    entry.SetName("tone");
    const auto samples = static_cast<std::size_t>(seconds * Rate);
    for (std::size_t i = 0; i < samples; ++i)
        entry.Data.push_back(
            static_cast<std::uint8_t>(std::lround(128.0 + 100.0 * std::sin(2.0 * std::numbers::pi * hz * i / Rate))));
    return entry;
}

TSfxSounds toneLibrary(double hz, double seconds)
{
    TSfxSounds sounds;
    for (int i = 0; i < 6; ++i)
        sounds.Add(toneSound(hz, seconds));
    return sounds;
}

} // namespace sound::testing
