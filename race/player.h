#pragma once

#include "race/race_state.h"
#include "ui/bound.h"

#include <array>

namespace ui {
class Gauge;
class Image;
class Label;
class Panel;
} // namespace ui

namespace race {

inline constexpr int SandDotCount = 7; // Sand3 .. Sand9 in each view

// How close to the track's top and bottom a car may come before the cars tick turns it.
struct EdgeMargins {
    int top;    // turned down when Top <= this
    int bottom; // turned up when Bottom > track height - this
};

// One player: the car it drives and the view that follows it, bound once to the window's
// controls (the names in the comments are player 1's, then player 2's). Where the rules are the
// same for both players the race loops over its players; what differs is data here. The first
// player's view is the race's frame (RaceState::CarPlace): its car keeps the anchor column.
struct Player {
    int number; // 1 or 2: the caption, the name entry
    int car;    // Player1Car, Player2Car
    const char* caption;
    ui::Bound<ui::Panel> view;                            // PanelSpel, PanelSpely
    std::array<ui::Bound<ui::Image>, CarCount> cars;      // BilX .. Bil11, bilxy .. bil11y
    std::array<ui::Bound<ui::Image>, FlashCount> flashes; // BilT and BilT2, bilty and bilt2y
    ui::Bound<ui::Image> startLine;                       // Start, starty
    ui::Bound<ui::Image> goalLine;                        // Goal, goaly
    std::array<ui::Bound<ui::Image>, SandDotCount> sand;  // Sand3 .., sand3y ..
    ui::Bound<ui::Gauge> speedGauge;                      // Gauge1, Gauge4
    ui::Bound<ui::Gauge> distanceGauge;                   // Gauge2, Gauge5
    ui::Bound<ui::Gauge> conditionGauge;                  // Gauge3, Gauge6
    ui::Bound<ui::Label> place;                           // Place, Placey
    ui::Bound<ui::Label> clock;                           // KlockT, KlockTy
    const ui::Image& markerPicture;                       // BGul, bb: the colour of the player's marker on the strip
    int engineSound;
    int engineRate; // the engine's samples per second at speed 1
    // The margins of a human driver; none for player 2, who may drive into the walls.
    const EdgeMargins* edges;
    // Player 2's car turns away from a wall it hits; player 1's is turned by its margins.
    bool turnsAtWall;
    // Car 6 is the computer's until player 2 presses a key that acts (RaceState::Player2Cpu).
    bool computerMayDrive;
};

// The player whose view is the race's frame.
inline constexpr std::size_t FramePlayer = 0;

inline bool computerDrives(const RaceState& race, const Player& player)
{
    return player.computerMayDrive && race.Player2Cpu;
}

inline void takeWheel(RaceState& race, const Player& player)
{
    if (player.computerMayDrive)
        race.Player2Cpu = false;
}

// The player whose car `car` is, or null for one of the computer's cars.
template <class Players> auto* driverOf(Players& players, int car)
{
    for (auto& player : players)
        if (player.car == car)
            return &player;
    return static_cast<decltype(&players[0])>(nullptr);
}

} // namespace race
