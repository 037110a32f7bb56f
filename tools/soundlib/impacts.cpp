#include "tools/soundlib/game_sounds.h"
#include "tools/soundlib/shaping.h"

#include <array>
#include <cmath>

namespace soundlib {

namespace {

struct Partial {
    double hz;
    double loudness;
    double decaySeconds;
};

// A struck steel plate: partials that are no harmonics of each other, the high ones dying first.
constexpr std::array<Partial, 5> SteelPlate{{
    {620.0, 1.0, 0.090},
    {1711.0, 0.7, 0.060},
    {3348.0, 0.5, 0.040},
    {4120.0, 0.35, 0.030},
    {2470.0, 0.3, 0.050},
}};

double decayed(double seconds, double decaySeconds) { return std::exp(-seconds / decaySeconds); }

} // namespace

Signal crashIntoWall(std::size_t samples)
{
    Noise noise(0x3A11u);
    LowPass crunch(1800.0);
    LowPass rumble(250.0);
    Signal signal(samples);
    double thumpPhase = 0.0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = secondsAt(i);
        // The body hits: a low thump whose pitch drops as it dies.
        thumpPhase += (45.0 + 50.0 * decayed(t, 0.04)) / Rate;
        const double thump = std::sin(TwoPi * thumpPhase) * decayed(t, 0.07);
        const double white = noise.next();
        const double burst = white * decayed(t, 0.025);
        // Debris keeps crackling for a while: sparse loud grains in the crunch.
        const double grain = std::abs(white) > 0.93 ? 3.0 * white : white;
        const double debris = crunch.next(grain) * decayed(t, 0.12);
        signal[i] = 1.0 * thump + 0.6 * burst + 1.4 * debris + 2.0 * rumble.next(white) * decayed(t, 0.1);
    }
    normalise(signal, 0.95);
    fadeEnds(signal, 0.001, 0.05);
    return signal;
}

Signal metallicHit(std::size_t samples)
{
    Noise noise(0x5E1Du);
    Signal signal(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = secondsAt(i);
        double ring = 0.0;
        for (const auto& partial : SteelPlate)
            ring += partial.loudness * std::sin(TwoPi * partial.hz * t) * decayed(t, partial.decaySeconds);
        const double strike = noise.next() * decayed(t, 0.003);
        signal[i] = ring + 1.5 * strike;
    }
    normalise(signal, 0.9);
    fadeEnds(signal, 0.0005, 0.03);
    return signal;
}

Signal startLightBeep(std::size_t samples)
{
    // A bright tone: the second and third harmonics give it its edge, and both stay below half
    // the sample rate, where anything higher would fold back as a sour, unrelated tone.
    constexpr double PitchHz = 1568.0;
    Signal signal(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        const double phase = TwoPi * PitchHz * secondsAt(i);
        signal[i] = std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.3 * std::sin(3.0 * phase);
    }
    normalise(signal, 0.85);
    fadeEnds(signal, 0.003, 0.025);
    return signal;
}

} // namespace soundlib
