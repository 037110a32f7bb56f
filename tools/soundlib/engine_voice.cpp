#include "tools/soundlib/engine_voice.h"

#include <algorithm>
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

double toneAt(const EngineTimbre& timbre, double phase)
{
    double tone = 0.0;
    for (std::size_t h = 0; h < timbre.harmonics.size(); ++h)
        tone += timbre.harmonics[h] * std::sin(TwoPi * static_cast<double>(h + 1) * phase);
    return tone;
}

// Steps across one firing cycle when weighing a pulse.
constexpr int Steps = 1024;

double phaseAt(int step) { return (step + 0.5) / Steps; }

// The level the tone, `shift` of a cycle late, sits at on average while a pulse sounds. Pulses
// that sound only part of the cycle push one way unless each is centred by this.
double pulseOffset(const EngineTimbre& timbre, double shift)
{
    double weighted = 0.0;
    double weights = 0.0;
    for (int step = 0; step < Steps; ++step) {
        const double swell = pulseShape(phaseAt(step), timbre.firingShare);
        weighted += toneAt(timbre, phaseAt(step) - shift) * swell;
        weights += swell;
    }
    return weighted / weights;
}

// The race restarts the note every 50 ms, so what is heard is always its start: the first pulse,
// cut off anywhere from a third of a cycle at the slowest to a few cycles at top speed. This is
// the largest mean level such a piece carries, against the pulse's loudest point.
double largestPieceOffset(const EngineTimbre& timbre, double shift)
{
    constexpr int ShortestPiece = Steps / 4;
    const double offset = pulseOffset(timbre, shift);
    double sum = 0.0;
    double largest = 0.0;
    double peak = 0.0;
    for (int step = 0; step < Steps; ++step) {
        const double phase = phaseAt(step);
        const double value = (toneAt(timbre, phase - shift) - offset) * pulseShape(phase, timbre.firingShare);
        sum += value;
        peak = std::max(peak, std::abs(value));
        if (step >= ShortestPiece)
            largest = std::max(largest, std::abs(sum) / (step + 1));
    }
    return largest / peak;
}

// Where in the tone's cycle each pulse is best laid for the race's restarts. Shifting the tone
// against its pulses keeps its harmonics as they are.
double steadiestShift(const EngineTimbre& timbre)
{
    constexpr int Tries = 64;
    double best = 0.0;
    double bestOffset = largestPieceOffset(timbre, 0.0);
    for (int tryNumber = 1; tryNumber < Tries; ++tryNumber) {
        const double shift = static_cast<double>(tryNumber) / Tries;
        const double pieceOffset = largestPieceOffset(timbre, shift);
        if (pieceOffset < bestOffset) {
            best = shift;
            bestOffset = pieceOffset;
        }
    }
    return best;
}

} // namespace

EngineVoice::EngineVoice(EngineTimbre timbre, std::uint32_t seed)
    : timbre_(std::move(timbre)),
      noise_(seed),
      noiseFilter_(timbre_.noiseCutoffHz),
      shift_(timbre_.firingShare < 1.0 ? steadiestShift(timbre_) : 0.0),
      offset_(timbre_.firingShare < 1.0 ? pulseOffset(timbre_, shift_) : 0.0)
{
}

double EngineVoice::next(double firingHz)
{
    phase_ += firingHz * cycleStretch_ / Rate;
    if (phase_ >= 1.0) {
        phase_ -= std::floor(phase_);
        cycleStretch_ = 1.0 + timbre_.jitter * noise_.next();
    }
    // Each pulse swings evenly about silence, however little of the note a restart lets be heard,
    // and the gaps between pulses stay silent.
    const double tone = toneAt(timbre_, phase_ - shift_) - offset_;
    const double firing = std::exp(-FiringDecay * phase_);
    const double sound = tone + timbre_.roughness * firing * NoiseGain * noiseFilter_.next(noise_.next());
    return sound * pulseShape(phase_, timbre_.firingShare);
}

} // namespace soundlib
