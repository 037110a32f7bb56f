#pragma once

#include "highscore/high_scores.h"
#include "race/race.h"
#include "shell/layout_form.h"
#include "sound/sound_output.h"
#include "ui/button.h"
#include "ui/clock.h"
#include "ui/failure.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/timer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace shell {

// The game's one window. The layout creates every control; the parts of the game bind to the
// ones they work on: the race (race/) and the high scores (highscore/). The handlers below are the
// window's events, each a call into the part it belongs to; start-up and the menu are the
// window's own (shell/). The parts are the window's own business: others read them through
// `race()` and `highScores()`, and reach only the few controls below by name.
class TForm1 : public LayoutForm, private highscore::HighScores, private race::Race {
public:
    // Builds the window from its layout, which ends with reading the stored sound library and
    // opening `soundOutput` with the sound bank. High scores are kept in `highScoreDir`.
    // Throws ui::Failure when the sound output cannot be opened.
    TForm1(const ui::Clock& clock, std::unique_ptr<sound::SoundOutput> soundOutput,
           std::optional<std::filesystem::path> highScoreDir);

    // --- handlers of the race
    void New1Click();
    void TimerStartTimer();
    void TimerClockTimer();
    void TimerCarsTimer();
    void TimerBanaTimer();
    void FormKeyDown(int Key);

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

    // --- what the others read: the race and the high scores as they stand
    const race::Race& race() const { return *this; }
    const highscore::HighScores& highScores() const { return *this; }
    // The race's values, for a test to set a case up by hand.
    race::RaceState& raceState() { return *this; }
    // The bank the race plays, for a test to ask sounds of it directly.
    sound::TSfxAudio& soundBank() { return SfxAudio; }

    // --- what the menu's pad key, the recordings, the benchmarks and the tests drive
    using highscore::HighScores::OK2;
    using highscore::HighScores::Save;
    using race::Race::New;
    using race::Race::Panelval;
    using race::Race::TimerBana;
    using race::Race::TimerCars;
    using race::Race::TimerClock;
    using race::Race::TimerDemo;
    using race::Race::TimerStart;
    // Where the table is read and saved: a recording or a replay puts itself in between.
    using highscore::HighScores::file;

    // --- the window's own panels
    ui::Panel& Panelmain;
    ui::Panel& PanelHelp;

private:
    // Tab from no focus enters the controls only while the menu is up (the demo runs behind it):
    // in a human race the keys are the players', and Tab among player 2's keys must not bring
    // Space to a button of the high-score panel.
    bool tabEntersControls() const override;
};

} // namespace shell
