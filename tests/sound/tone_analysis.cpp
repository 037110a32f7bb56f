/*
 * Measures timing and pitch in a mono recording by scanning its samples once, with no state kept
 * between calls. Positions are counted in samples and converted to seconds or hertz through the
 * sample rate.
 */
#include "tests/sound/tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sound::testing {

std::vector<Burst> burstsOf(const std::vector<float>& mono, int samplesPerSec, float threshold)
{
    // One fiftieth of a second in samples, for example 882 at 44100 per second.
    const auto bridge = static_cast<std::size_t>(samplesPerSec / 50);
    std::vector<Burst> bursts;
    std::size_t lastLoud = 0;
    bool inBurst = false;
    const auto seconds = [&](std::size_t sample) { return static_cast<double>(sample) / samplesPerSec; };
    for (std::size_t i = 0; i < mono.size(); ++i) {
        if (std::abs(mono[i]) < threshold)
            continue;
        // A burst's end is known only when the next one starts or the recording ends, so it is
        // closed here and once more after the loop. Bursts end at their last loud sample, not
        // after the silence.
        if (!inBurst || i - lastLoud > bridge) {
            if (inBurst)
                bursts.back().end = seconds(lastLoud);
            bursts.push_back({seconds(i), seconds(i)});
            inBurst = true;
        }
        lastLoud = i;
    }
    if (inBurst)
        bursts.back().end = seconds(lastLoud);
    return bursts;
}

double toneHz(const std::vector<float>& mono, int samplesPerSec, double fromSeconds, double toSeconds)
{
    const auto from = static_cast<std::size_t>(fromSeconds * samplesPerSec);
    const auto to = std::min(mono.size(), static_cast<std::size_t>(toSeconds * samplesPerSec));
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (mono[i - 1] < 0.0F && mono[i] >= 0.0F) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    // One crossing marks no full period, so there is no pitch to give.
    if (crossings < 2)
        return 0.0;
    // The crossings enclose one period fewer than their number. Eleven of them spread over 1000
    // samples at 44100 per second give 10 * 44100 / 1000 = 441 Hz.
    return (crossings - 1) * static_cast<double>(samplesPerSec) / static_cast<double>(last - first);
}

} // namespace sound::testing
