// The window's parts put together: the layout's handler names, the parts bound to their
// controls, and the handlers of the race and the high scores, each a call into its part.

#include "shell/form1.h"

#include "race/race_handlers.h"
#include "sound/byte_stream.h"
#include "sound/stored_sound_library.h"

namespace shell {

namespace {

EventHandlers handlersOf(TForm1* form)
{
    return {
        .events{
            {"New1Click", [form] { form->New1Click(); }},
            {"TimerStartTimer", [form] { form->TimerStartTimer(); }},
            {"TimerClockTimer", [form] { form->TimerClockTimer(); }},
            {"TimerCarsTimer", [form] { form->TimerCarsTimer(); }},
            {"TimerBanaTimer", [form] { form->TimerBanaTimer(); }},
            {"HighTextExit", [form] { form->HighTextExit(); }},
            {"OK2Click", [form] { form->OK2Click(); }},
            {"HighScore1Click", [form] { form->HighScore1Click(); }},
            {"ClearClick", [form] { form->ClearClick(); }},
            {"FormCreate", [form] { form->FormCreate(); }},
            {"FormActivate", [form] { form->FormActivate(); }},
            {"FormResize", [form] { form->FormResize(); }},
            {"Demo1Click", [form] { form->Demo1Click(); }},
            {"TimerDemoTimer", [form] { form->TimerDemoTimer(); }},
            {"Help1Click", [form] { form->Help1Click(); }},
            {"OKClick", [form] { form->OKClick(); }},
            {"About1Click", [form] { form->About1Click(); }},
            {"Quit1Click", [form] { form->Quit1Click(); }},
        },
        .keys{
            {"FormKeyDown", [form](int key) { form->FormKeyDown(key); }},
            {"HighTextKeyDown", [form](int key) { form->HighTextKeyDown(key); }},
        },
    };
}

// A human race may be paused from its start lights to its finish; a demo race may not.
bool humanRaceRunning(const race::Race& race)
{
    return !race.DemoMode && (race.TimerStart.Enabled() || race.TimerBana.Enabled());
}

} // namespace

// The handlers keep the window's address until it is built; they run only once it is.
TForm1::TForm1(const ui::Clock& clock, std::unique_ptr<sound::SoundOutput> soundOutput,
               std::optional<std::filesystem::path> highScoreDir)
    : LayoutForm(clock, handlersOf(this)),
      highscore::HighScores(*this, std::move(highScoreDir)),
      race::Race(*this, *this, std::move(soundOutput)),
      Panelmain(get<ui::Panel>("Panelmain")),
      PanelHelp(get<ui::Panel>("PanelHelp"))
{
    // The sound components come last in the layout: the library is read from its stored
    // stream, then the bank opens the output and is built from it.
    sound::ByteStream stored(sound::storedSoundLibrary());
    SfxSoundLib1.Sounds().LoadFromStream(stored);
    SfxAudio.SetSoundLibrary(&SfxSoundLib1);
    SfxAudio.Open();
    mayPause = [this] { return humanRaceRunning(race()); };
}

void TForm1::New1Click() { race::newRace(*this); }
void TForm1::TimerStartTimer() { race::startLightsTick(*this); }
void TForm1::TimerClockTimer() { race::clocksTick(*this); }
void TForm1::TimerCarsTimer() { race::carsTick(*this); }
void TForm1::TimerBanaTimer() { race::trackTick(*this); }
void TForm1::FormKeyDown(int Key) { race::playerKeyDown(*this, Key); }
void TForm1::Demo1Click() { race::startDemo(*this); }

std::optional<ui::Failure> TForm1::LoadHighScores() { return highscore::loadHighScores(*this); }
void TForm1::OpenHighEntry(int player) { highscore::openHighEntry(*this, player); }
void TForm1::HighTextKeyDown(int Key) { highscore::nameBoxKeyDown(*this, Key); }
void TForm1::HighTextExit() { race::confirmHighEntry(*this); }
void TForm1::OK2Click() { highscore::closeHighScores(*this); }
void TForm1::HighScore1Click() { highscore::viewHighScores(*this); }
void TForm1::ClearClick() { highscore::clearHighScores(*this); }

} // namespace shell
