#pragma once

#include <vector>

namespace sound::testing {

// A stretch of a recording where something is heard, in seconds from the start.
struct Burst {
    double start;
    double end;
    double length() const { return end - start; }
};

// Stretches louder than `threshold` of full scale; gaps shorter than 20 ms are bridged, so the
// zero crossings of a tone do not split it.
std::vector<Burst> burstsOf(const std::vector<float>& mono, int samplesPerSec, float threshold = 0.02F);

// The pitch of a pure tone from its rate of upward zero crossings between two times.
double toneHz(const std::vector<float>& mono, int samplesPerSec, double fromSeconds, double toSeconds);

} // namespace sound::testing
