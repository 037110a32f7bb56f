#include "tools/soundlib/engine_voice.h"

#include <cmath>

namespace soundlib {

namespace {

// How fast the combustion noise of one firing dies away, in cycles.
constexpr double FiringDecay = 6.0;
// Filtered noise is much quieter than the noise that goes in; this brings it back to the tone.
constexpr double NoiseGain = 4.0;

double pulseShape(double phase, double share)
{
    if (share >= 1.0)
        return 1.0;
    if (phase >= share)
        return 0.0;
    const double swell = std::sin(std::numbers::pi * phase / share);
    return swell * swell;
}

} // namespace

EngineVoice::EngineVoice(EngineTimbre timbre, std::uint32_t seed)
    : timbre_(std::move(timbre)), noise_(seed), noiseFilter_(timbre_.noiseCutoffHz)
{
}

double EngineVoice::next(double firingHz)
{
    phase_ += firingHz * cycleStretch_ / Rate;
    if (phase_ >= 1.0) {
        phase_ -= std::floor(phase_);
        cycleStretch_ = 1.0 + timbre_.jitter * noise_.next();
    }
    double tone = 0.0;
    for (std::size_t h = 0; h < timbre_.harmonics.size(); ++h)
        tone += timbre_.harmonics[h] * std::sin(TwoPi * static_cast<double>(h + 1) * phase_);
    const double firing = std::exp(-FiringDecay * phase_);
    const double sound = tone + timbre_.roughness * firing * NoiseGain * noiseFilter_.next(noise_.next());
    return sound * pulseShape(phase_, timbre_.firingShare);
}

} // namespace soundlib
