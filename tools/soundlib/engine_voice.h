#pragma once

#include "tools/soundlib/signal.h"

#include <cstdint>
#include <vector>

namespace soundlib {

// What makes one engine sound unlike another.
struct EngineTimbre {
    // Loudness of each harmonic of the firing rate, the firing rate itself first.
    std::vector<double> harmonics;
    // Share of combustion noise, loudest at each firing and dying away within the cycle.
    double roughness;
    double noiseCutoffHz;
    // Random spread of each cycle's length; a little keeps the note from sounding synthetic.
    double jitter;
    // Share of each cycle that sounds, as a swell from silence and back; the rest is silence,
    // as between the exhaust pulses of a real engine. 1 sounds all through.
    double firingShare = 1.0;
};

// An engine note whose firing rate may change from sample to sample without a jump in the wave,
// centred on silence.
class EngineVoice {
public:
    EngineVoice(EngineTimbre timbre, std::uint32_t seed);
    double next(double firingHz);

private:
    EngineTimbre timbre_;
    Noise noise_;
    LowPass noiseFilter_;
    // Where the pulses lie in the tone's cycle, and the level that centres each pulse on silence.
    double shift_;
    double offset_;
    double phase_ = 0.0;
    double cycleStretch_ = 1.0;
};

} // namespace soundlib
