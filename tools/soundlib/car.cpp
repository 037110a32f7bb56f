#include "tools/soundlib/engine_voice.h"
#include "tools/soundlib/game_sounds.h"
#include "tools/soundlib/shaping.h"

#include <cmath>

namespace soundlib {

namespace {

// The starter turns the engine over against compression a few times a second until it fires.
constexpr double CrankingEnds = 1.05;
constexpr double CompressionsPerSecond = 4.6;
constexpr double StarterHz = 150.0;

// Firing rate: dead, catching, idle, a short blip, a long rev, back to idle.
constexpr std::array<CurvePoint, 11> FiringHz{{
    {0.00, 12.0},
    {CrankingEnds, 12.0},
    {1.30, 48.0},
    {1.60, 32.0},
    {2.10, 32.0},
    {2.40, 95.0},
    {2.80, 36.0},
    {3.30, 36.0},
    {3.90, 150.0},
    {4.40, 135.0},
    {5.00, 34.0},
}};
constexpr std::array<CurvePoint, 8> EngineLoudness{{
    {0.00, 0.0},
    {0.95, 0.0},
    {1.25, 1.0},
    {1.60, 0.55},
    {2.40, 0.9},
    {2.80, 0.55},
    {3.90, 1.0},
    {5.00, 0.5},
}};

const EngineTimbre CarEngine{{1.0, 0.75, 0.5, 0.45, 0.3, 0.25, 0.18, 0.12}, 0.35, 1200.0, 0.03};
const EngineTimbre StarterMotor{{1.0, 0.5, 0.33, 0.25, 0.2}, 0.1, 3000.0, 0.0};

double starterLevel(double seconds)
{
    if (seconds >= CrankingEnds + 0.15)
        return 0.0;
    const double compression = std::abs(std::sin(std::numbers::pi * CompressionsPerSecond * seconds));
    const double dying = seconds > CrankingEnds ? 1.0 - (seconds - CrankingEnds) / 0.15 : 1.0;
    return (0.25 + 0.75 * std::sqrt(compression)) * dying;
}

} // namespace

Signal carStartingAndRevving(std::size_t samples)
{
    EngineVoice engine(CarEngine, 0x0CA2u);
    EngineVoice starter(StarterMotor, 0x57A2u);
    Signal signal(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = secondsAt(i);
        const double cranking = starterLevel(t);
        // The starter slows as each compression stroke loads it.
        const double starterHz = StarterHz * (0.8 + 0.2 * cranking);
        signal[i] =
            0.45 * cranking * starter.next(starterHz) + curveAt(EngineLoudness, t) * engine.next(curveAt(FiringHz, t));
    }
    normalise(signal, 0.9);
    fadeEnds(signal, 0.05, 0.35);
    return signal;
}

} // namespace soundlib
