#pragma once

#include <array>
#include <cstdint>

namespace race {

inline constexpr int CarCount = 12;
inline constexpr int Player1Car = 0;
inline constexpr int Player2Car = 6;
inline constexpr int PlayerCount = 2;
inline constexpr int FlashCount = 2; // BilT and BilT2 in each view

inline constexpr int AnchorColumn = 88; // Left of car 0 in the top view, of car 6 in the bottom one
inline constexpr int StartLine = 240;
inline constexpr int GoalLine = 8000;
inline constexpr int ParkPosition = -100; // Left and Top of a flash sprite not in use
inline constexpr int DriftStep = 3;
inline constexpr int DamageLimit = 200; // a car with more damage is wrecked

// A sprite's Left and Top.
struct Place {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};

// Where one player's view stands on the race. It shows every car `ScrollOffset` pixels left of
// its place in the race; its goal line and hit flashes are its own, in its own pixels.
struct ViewPlaces {
    std::int32_t ScrollOffset = 0;
    std::int32_t GoalLeft = 0;
    std::array<Place, FlashCount> Flash{};
};

// The values of a race: speeds, directions, damage, the places of the cars and of each player's
// view, phase flags and the one random generator of the game. The views' sprites show the places.
struct RaceState {
    double MaxSpeed = 0.0;
    std::array<double, CarCount> CarSpeed{};
    std::array<std::int32_t, CarCount> CarDir{}; // 0 drifts up, anything else down
    std::array<std::int32_t, CarCount> CarDamage{};
    // Each car's place in the race's frame, the first player's view, where every rule measures.
    std::array<Place, CarCount> CarPlace{};
    std::array<ViewPlaces, PlayerCount> Views{}; // by player
    std::int32_t StartTick = 0;
    std::int32_t WasActivated = 0;
    bool DemoMode = false;
    bool Player2Cpu = false;

    // The game's one pseudo-random generator. It starts at 0 and is never reseeded, so every run
    // draws the same sequence.
    std::uint32_t RandSeed = 0;
    // An integer from 0 to n - 1.
    int Random(int n)
    {
        RandSeed = RandSeed * 134775813u + 1u;
        return static_cast<int>((static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(n)) >> 32);
    }
};

} // namespace race
