#pragma once

#include "highscore/high_table.h"
#include "race/race_state.h"
#include "sound/sfx_audio.h"
#include "sound/sfx_sound_lib.h"
#include "sound/sound_output.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/failure.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/panel.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace shell {

// The game's one window. The layout creates every control; the members below are the ones the
// game's handlers work on. The handlers are spread over the folders of the game's parts: the race
// (race/), the high scores (highscore/) and start-up and the menu (shell/).
class TForm1 : public ui::Form, public race::RaceState {
public:
    // Builds the window from its layout, which ends with reading the stored sound library and
    // opening `soundOutput` with the sound bank. High scores are kept in `highScoreDir`.
    // Throws ui::Failure when the sound output cannot be opened.
    TForm1(const ui::Clock& clock, std::unique_ptr<sound::SoundOutput> soundOutput,
           std::filesystem::path highScoreDir);

    // --- handlers of the race
    void New1Click();
    void TimerStartTimer();
    void TimerClockTimer();
    void TimerCarsTimer();
    void TimerBanaTimer();
    void FormKeyDown(int Key);
    // The text of the sound failure already shown in this race: the same failure again ends its
    // handler without another error box. Every race set-up clears it.
    std::string ReportedSoundFailure;

    // --- handlers of the high-score table
    // Fills the table from the file; a damaged file gives the start-up defaults and its error.
    std::optional<ui::Failure> LoadHighScores();
    void OpenHighEntry(int player);
    void HighTextKeyDown(int Key);
    void HighTextExit();
    void OK2Click();
    void HighScore1Click();
    void ClearClick();

    // --- start-up, window and menu handlers
    void FormCreate();
    void FormActivate();
    void FormResize();
    void Demo1Click();
    void TimerDemoTimer();
    void Help1Click();
    void OKClick();
    void About1Click();
    void Quit1Click();

private:
    void showHighTable();
    int bindLayout(); // builds the controls before the members below are bound to them

    const int layoutBuilt_;

public:
    // --- sound: the stored library and the bank the race plays by sound number
    sound::TSfxSoundLib SfxSoundLib1;
    sound::TSfxAudio SfxAudio;

    // --- panels
    ui::Panel& Panelmain;
    ui::Panel& PanelSpel;  // top view, follows player 1
    ui::Panel& PanelSpely; // bottom view, follows player 2
    ui::Panel& PanelStart;
    ui::Panel& Panelval;
    ui::Panel& PanelHelp;
    ui::Panel& PanelHigh;

    // --- race sprites, by car index (the car table)
    std::array<ui::Image*, race::CarCount> Car;     // top view: BilX, Bil1 .. Bil11
    std::array<ui::Image*, race::CarCount> CarY;    // bottom view: bilxy, bil1y .. bil11y
    std::array<ui::Image*, race::CarCount> Marker;  // distance strip: b1 .. b12
    ui::Image& BilX;
    ui::Image& Bil6;
    ui::Image& bil6y;
    ui::Image& Start;
    ui::Image& starty;
    ui::Image& Goal;
    ui::Image& goaly;
    std::array<ui::Image*, 7> Sand;  // Sand3 .. Sand9
    std::array<ui::Image*, 7> SandY; // sand3y .. sand9y
    ui::Image& BilT;
    ui::Image& BilT2;
    ui::Image& bilty;
    ui::Image& bilt2y;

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

    // --- buttons, the high-score panel's controls and the hidden menu
    ui::Button& New;
    ui::Button& OK2;
    ui::Button& Save;
    ui::Edit& HighText;
    ui::ListBox& HighList;
    ui::MenuItem& Game1;

    // --- timers, in creation order
    ui::Timer& TimerCars;
    ui::Timer& TimerBana;
    ui::Timer& TimerStart;
    ui::Timer& TimerClock;
    ui::Timer& TimerDemo;

    // --- the high-score table: HighTimes[1..10] are High.times[0..9], the list lines its texts
    highscore::HighTable High;
    const std::filesystem::path HighScoreDir;
};

} // namespace shell
