#pragma once

#include "tools/soundlib/signal.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace soundlib {

// Each maker gives exactly `samples` samples.
Signal carStartingAndRevving(std::size_t samples);
Signal crashIntoWall(std::size_t samples);
Signal metallicHit(std::size_t samples);
Signal startLightBeep(std::size_t samples);
Signal lowEngine(std::size_t samples);
Signal raspyEngine(std::size_t samples);

struct GameSound {
    std::string_view name;
    std::size_t samples;
    Signal (*make)(std::size_t samples);
};

// The game's library in stored order: the race plays them by this position.
inline constexpr std::array<GameSound, 6> GameSounds{{
    {"Car", 61441, carStartingAndRevving},
    {"Hit_wall", 4465, crashIntoWall},
    {"Hit_shld", 2484, metallicHit},
    {"PlingPho", 1810, startLightBeep},
    {"Eng_low", 14949, lowEngine},
    {"engine", 30312, raspyEngine},
}};

} // namespace soundlib
