#pragma once

#include "race/player.h"
#include "race/race_state.h"
#include "sound/sfx_audio.h"
#include "sound/sfx_sound_lib.h"

#include <array>
#include <memory>
#include <string>

namespace highscore {
struct HighScores;
}

namespace ui {
class Button;
class Form;
class Timer;
} // namespace ui

namespace race {

// What the race handlers work on: the race's values, the window's controls they move and show,
// the sound bank they play and the high scores a fast finish goes to.
struct Race : RaceState {
    // Binds to the race's controls in `window`, which its layout has built; the bank plays on
    // `soundOutput` once it is opened.
    Race(ui::Form& window, highscore::HighScores& scores, std::unique_ptr<sound::SoundOutput> soundOutput);

    ui::Form& window;
    highscore::HighScores& scores;

    // --- sound: the stored library and the bank the race plays by sound number
    sound::TSfxSoundLib SfxSoundLib1;
    sound::TSfxAudio SfxAudio;
    // The text of the sound failure already shown in this race: the same failure again ends its
    // handler without another error box. Every race set-up clears it.
    std::string ReportedSoundFailure;

    // --- panels
    ui::Panel& PanelSpel;  // top view, follows player 1
    ui::Panel& PanelSpely; // bottom view, follows player 2
    ui::Panel& PanelStart;
    ui::Panel& Panelval; // the menu

    // --- race sprites, by car index (the car table)
    std::array<ui::Image*, CarCount> Car;    // top view: BilX, Bil1 .. Bil11
    std::array<ui::Image*, CarCount> CarY;   // bottom view: bilxy, bil1y .. bil11y
    std::array<ui::Image*, CarCount> Marker; // distance strip: b1 .. b12
    ui::Image& BilX;
    ui::Image& Bil6;
    ui::Image& bil6y;
    ui::Image& Start;
    ui::Image& starty;
    ui::Image& Goal;
    ui::Image& goaly;
    std::array<ui::Image*, SandDotCount> Sand;  // Sand3 .. Sand9
    std::array<ui::Image*, SandDotCount> SandY; // sand3y .. sand9y
    ui::Image& BilT;
    ui::Image& BilT2;
    ui::Image& bilty;
    ui::Image& bilt2y;
    std::array<ui::Image*, FlashCount> Flash;  // BilT, BilT2
    std::array<ui::Image*, FlashCount> FlashY; // bilty, bilt2y

    // --- start lights and picture holders
    std::array<ui::Image*, 4> Lights; // L1 (bottom) .. L4 (top)
    ui::Image& LG;
    ui::Image& LV;
    ui::Image& bg;
    ui::Image& br;
    ui::Image& BGul;
    ui::Image& bb;

    // --- HUD
    ui::Gauge& Gauge1; // player 1 speed
    ui::Gauge& Gauge2; // player 1 distance
    ui::Gauge& Gauge3; // player 1 condition
    ui::Gauge& Gauge4; // player 2 speed
    ui::Gauge& Gauge5; // player 2 distance
    ui::Gauge& Gauge6; // player 2 condition
    ui::Label& Place;
    ui::Label& Placey;
    ui::Label& KlockT;
    ui::Label& KlockTy;

    // --- the menu's "New Race" button
    ui::Button& New;

    // --- timers, in creation order
    ui::Timer& TimerCars;
    ui::Timer& TimerBana;
    ui::Timer& TimerStart;
    ui::Timer& TimerClock;
    ui::Timer& TimerDemo;

    // --- the players, on the controls above: player 1 (car 0, top view), player 2 (car 6,
    // bottom view)
    std::array<Player, PlayerCount> players;
};

} // namespace race
