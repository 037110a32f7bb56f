#pragma once

#include "tools/soundlib/signal.h"

#include <cstdint>
#include <span>
#include <vector>

namespace soundlib {

// A value that moves between (time, value) points with eased corners, for pitch and loudness
// curves. Points are in time order.
struct CurvePoint {
    double seconds;
    double value;
};
double curveAt(std::span<const CurvePoint> curve, double seconds);

// Ramps the first and last samples from silence, so the sound starts and ends at the mid level.
void fadeEnds(Signal& signal, double fadeInSeconds, double fadeOutSeconds);
// Scales the loudest sample to `peak` of full scale.
void normalise(Signal& signal, double peak);
// 8-bit unsigned PCM: 128 is silence.
std::vector<std::uint8_t> toPcm8(const Signal& signal);

} // namespace soundlib
