// The window's parts put together: its handlers tied to the layout's rows, the parts bound to
// their controls, and the handlers of the race and the high scores, each a call into its part.

#include "shell/form1.h"

#include "race/race_handlers.h"
#include "shell/form1_handlers.h"
#include "sound/byte_stream.h"
#include "sound/stored_sound_library.h"

namespace shell {

namespace {

// The layout binds its rows to these by name.
EventHandlers handlersOf(TForm1* form)
{
    EventHandlers handlers;
    for (const EventHandler& row : Form1Events)
        handlers.events.emplace(row.name, [form, handler = row.handler] { (form->*handler)(); });
    for (const KeyHandler& row : Form1Keys)
        handlers.keys.emplace(row.name, [form, handler = row.handler](int key) { (form->*handler)(key); });
    return handlers;
}

// A human race may be paused from its start lights to its finish; a demo race may not.
bool humanRaceRunning(const race::Race& race)
{
    return !race.DemoMode && (race.TimerStart->Enabled() || race.TimerBana->Enabled());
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
