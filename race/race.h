#pragma once

#include "race/player.h"
#include "race/race_state.h"
#include "sound/sfx_audio.h"
#include "sound/sfx_sound_lib.h"
#include "ui/bound.h"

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
// the sound bank they play and the high scores a fast finish goes to. A read-only race reads all
// of them and changes none.
struct Race : RaceState {
    // Binds to the race's controls in `window`, which its layout has built; the bank plays on
    // `soundOutput` once it is opened.
    Race(ui::Form& window, highscore::HighScores& scores, std::unique_ptr<sound::SoundOutput> soundOutput);

    ui::Bound<ui::Form> window;
    ui::Bound<highscore::HighScores> scores;

    // --- sound: the stored library and the bank the race plays by sound number
    sound::TSfxSoundLib SfxSoundLib1;
    sound::TSfxAudio SfxAudio;
    // The text of the sound failure already shown in this race: the same failure again ends its
    // handler without another error box. Every race set-up clears it.
    std::string ReportedSoundFailure;
    // Whether player 1's and player 2's finish has been told to a screen reader in this race.
    std::array<bool, PlayerCount> finishTold{};

    // --- the players, each bound to its view, gauges, place and clock: player 1 (car 0, top
    // view), player 2 (car 6, bottom view)
    std::array<Player, PlayerCount> players;

    // --- the rest of the window the race works on
    ui::Bound<ui::Panel> PanelStart;
    ui::Bound<ui::Panel> Panelval;                     // the menu
    ui::Bound<ui::Button> New;                         // the menu's "New Race" button
    std::array<ui::Bound<ui::Image>, CarCount> Marker; // distance strip: b1 .. b12
    std::array<ui::Bound<ui::Image>, 4> Lights;        // L1 (bottom) .. L4 (top)
    // picture holders
    const ui::Image& LG;
    const ui::Image& LV;
    const ui::Image& bg;
    const ui::Image& br;

    // --- timers, in creation order
    ui::Bound<ui::Timer> TimerCars;
    ui::Bound<ui::Timer> TimerBana;
    ui::Bound<ui::Timer> TimerStart;
    ui::Bound<ui::Timer> TimerClock;
    ui::Bound<ui::Timer> TimerDemo;

    // --- the players' controls by the window's names, to read (the trace, the tests)
    const ui::Panel& PanelSpel;                  // top view, follows player 1
    const ui::Panel& PanelSpely;                 // bottom view, follows player 2
    std::array<const ui::Image*, CarCount> Car;  // top view: BilX, Bil1 .. Bil11
    std::array<const ui::Image*, CarCount> CarY; // bottom view: bilxy, bil1y .. bil11y
    const ui::Image& BilX;
    const ui::Image& Bil6;
    const ui::Image& bil6y;
    const ui::Image& Start;
    const ui::Image& starty;
    const ui::Image& Goal;
    const ui::Image& goaly;
    std::array<const ui::Image*, SandDotCount> Sand;  // Sand3 .. Sand9
    std::array<const ui::Image*, SandDotCount> SandY; // sand3y .. sand9y
    const ui::Image& BilT;
    const ui::Image& BilT2;
    const ui::Image& bilty;
    const ui::Image& bilt2y;
    const ui::Image& BGul;
    const ui::Image& bb;
    const ui::Gauge& Gauge1; // player 1 speed
    const ui::Gauge& Gauge2; // player 1 distance
    const ui::Gauge& Gauge3; // player 1 condition
    const ui::Gauge& Gauge4; // player 2 speed
    const ui::Gauge& Gauge5; // player 2 distance
    const ui::Gauge& Gauge6; // player 2 condition
    const ui::Label& Place;
    const ui::Label& Placey;
    const ui::Label& KlockT;
    const ui::Label& KlockTy;
};

} // namespace race
