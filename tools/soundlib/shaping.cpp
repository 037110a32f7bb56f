/*
 * Shapes finished waves and turns them into bytes. The engine and impact makers fill a Signal,
 * scale it with normalise and then ramp its ends with fadeEnds, both in place; toPcm8 later rounds
 * the result. curveAt stands apart as a pure lookup that keeps no state.
 */
#include "tools/soundlib/shaping.h"

#include <algorithm>
#include <cmath>

namespace soundlib {

double curveAt(std::span<const CurvePoint> curve, double seconds)
{
    if (seconds <= curve.front().seconds)
        return curve.front().value;
    // A time equal to the earlier point has already returned, so two points at the same time are
    // stepped over and never divide by zero.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto& from = curve[i - 1];
        const auto& to = curve[i];
        if (seconds <= to.seconds) {
            const double t = (seconds - from.seconds) / (to.seconds - from.seconds);
            // Half a cosine wave, flat at both points: a quarter of the way from 100 to 200 gives
            // about 114.6, not 125.
            const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * t);
            return from.value + (to.value - from.value) * eased;
        }
    }
    return curve.back().value;
}

void fadeEnds(Signal& signal, double fadeInSeconds, double fadeOutSeconds)
{
    const auto fadeIn = static_cast<std::size_t>(fadeInSeconds * Rate);
    const auto fadeOut = static_cast<std::size_t>(fadeOutSeconds * Rate);
    // The length is cut to whole samples: 0.0005 s is 5.5, so 5, with gains 0, 0.2 up to 0.8. A
    // zero length skips the loop and its division.
    for (std::size_t i = 0; i < fadeIn && i < signal.size(); ++i)
        signal[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    for (std::size_t i = 0; i < fadeOut && i < signal.size(); ++i)
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
}

void normalise(Signal& signal, double peak)
{
    double loudest = 0.0;
    for (const double value : signal)
        loudest = std::max(loudest, std::abs(value));
    // Pure silence has no peak to divide by and stays as it is.
    if (loudest == 0.0)
        return;
    for (double& value : signal)
        value *= peak / loudest;
}

std::vector<std::uint8_t> toPcm8(const Signal& signal)
{
    std::vector<std::uint8_t> pcm(signal.size());
    std::transform(signal.begin(), signal.end(), pcm.begin(), [](double value) {
        // -1 becomes 1, 0 becomes 128 and 1 becomes 255; the clamp keeps louder values from
        // leaving the byte's range.
        const double level = std::round(128.0 + 127.0 * std::clamp(value, -1.0, 1.0));
        return static_cast<std::uint8_t>(level);
    });
    return pcm;
}

} // namespace soundlib
