#include "tools/soundlib/engine_voice.h"
#include "tools/soundlib/game_sounds.h"
#include "tools/soundlib/shaping.h"

namespace soundlib {

namespace {

// The race restarts an engine sound every 50 ms at up to twice its stored rate, so only its first
// few cycles are ever heard: it has to be a steady note from the first cycle on. Its first pulse
// swells from silence, so a restart does not click and needs no fade of its own.

// Player 1: a deep, smooth four-stroke rumble.
const EngineTimbre LowEngine{{1.0, 0.8, 0.55, 0.5, 0.35, 0.3, 0.2, 0.15, 0.1, 0.08}, 0.25, 600.0, 0.01, 0.6};
constexpr double LowFiringHz = 60.0;

// Player 2: a higher, raspy two-stroke buzz with strong odd harmonics.
const EngineTimbre RaspyEngine{
    {1.0, 0.3, 0.6, 0.2, 0.45, 0.15, 0.35, 0.1, 0.25, 0.08, 0.18, 0.05}, 0.45, 2000.0, 0.02, 0.5};
constexpr double RaspyFiringHz = 85.0;

Signal steadyEngine(std::size_t samples, const EngineTimbre& timbre, double firingHz, std::uint32_t seed)
{
    EngineVoice voice(timbre, seed);
    Signal signal(samples);
    for (auto& value : signal)
        value = voice.next(firingHz);
    normalise(signal, 0.9);
    fadeEnds(signal, 0.0, 0.03);
    return signal;
}

} // namespace

Signal lowEngine(std::size_t samples) { return steadyEngine(samples, LowEngine, LowFiringHz, 0xE1A0u); }

Signal raspyEngine(std::size_t samples) { return steadyEngine(samples, RaspyEngine, RaspyFiringHz, 0xE2B0u); }

} // namespace soundlib
