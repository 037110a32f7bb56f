// The start-up, demo and menu states of the game, headless: the real window model, the real
// sound bank over the recording output and a high-score file in a directory of the test's own.

#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives a whole TForm1 through start-up, demos, human races, name entry, focus and window
// changes. Time is virtual: advanceTo moves the clock and hands each due timer to the form, noting
// its name in fired, while sounds land in recorder and window calls in platform. A test brings the
// form up with startUp, or with created and then activate, before it feeds in clicks, keys and
// time and reads the resulting state back from the form.
constexpr std::int64_t DemoPeriod = 20000;

class Game : public ::testing::Test {
protected:
    test_support::TempDir dir;
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    test_support::RecordingPlatform platform;
    // Built from dir, clock and recorder, so it has to be declared after them; members are
    // destroyed in reverse order, so they also outlive it.
    shell::TForm1 form{clock, sound::recordingOutput(recorder), dir.path()};
    std::vector<std::string> fired; // names of the timers that fired, in order

    void SetUp() override
    {
        form.setPlatform(&platform);
        // Drops anything recorded while the form was built, so plays() reports only what the test
        // causes.
        recorder.clearCalls();
    }

    void startUp()
    {
        form.created();
        form.activate();
    }

    // Takes an absolute clock time in milliseconds, not a step. The name is noted before the timer
    // is fired, so fired keeps the order in which the timers came due.
    void advanceTo(std::int64_t t)
    {
        ui::advanceVirtualClock(form.scheduler(), clock, t, [this](ui::Timer& timer) {
            fired.push_back(timer.Name);
            form.fireTimer(timer);
        });
    }

    // The sounds started since the last look: "Play #0" is the race-start sound.
    std::vector<std::string> plays()
    {
        std::vector<std::string> started;
        std::ranges::copy_if(recorder.calls(), std::back_inserter(started),
                             [](const std::string& call) { return call.starts_with("Play "); });
        // Clears the other recorded calls along with the plays, so the next look starts from this
        // moment.
        recorder.clearCalls();
        return started;
    }

    // Counts over the whole test, since fired is not emptied between calls to advanceTo.
    long demoRestarts() const { return std::ranges::count(fired, std::string("TimerDemo")); }

    void startHumanRace()
    {
        form.click(*form.New);
        // Discards the sounds of the click itself, so later checks see only newer ones.
        plays();
    }

    void expectDemoStartedNow()
    {
        EXPECT_TRUE(form.race().DemoMode);
        EXPECT_TRUE(form.race().TimerDemo->Enabled());
        // A demo asked for at 4000 must be due for replacement at 24000; a period left running
        // from the start-up demo would still say 20000.
        EXPECT_EQ(form.race().TimerDemo->due(), clock.now() + DemoPeriod) << "the 20 s period starts anew";
        EXPECT_TRUE(form.Panelval->Visible);
        EXPECT_TRUE(form.New->Visible);
        EXPECT_EQ(form.race().PanelSpel.Caption, "Demo");
        EXPECT_EQ(form.race().PanelSpely.Caption, "Demo");
        EXPECT_EQ(form.race().StartTick, 0);
        EXPECT_TRUE(form.TimerStart->Enabled());
    }
};

TEST_F(Game, StartsUpIntoASilentDemoUnderTheMenu)
{
    startUp();
    EXPECT_EQ(form.race().MaxSpeed, 15.0);
    expectDemoStartedNow();
    EXPECT_TRUE(form.race().PanelStart->Visible) << "the demo's start lights are counting down";
    EXPECT_EQ(form.highScores().HighList->Items,
              std::vector<std::string>(form.highScores().High.texts.begin(), form.highScores().High.texts.end()));
    EXPECT_EQ(form.highScores().High, highscore::startupDefaults()) << "no file: the built-in table";
    EXPECT_TRUE(platform.errors.empty());

    // 5000 lies well past the 2 s countdown, so both the lights and the first track ticks fall
    // inside the checked stretch.
    advanceTo(5000);
    EXPECT_EQ(plays(), std::vector<std::string>{}) << "a demo plays nothing, lights and track ticks included";
}

TEST_F(Game, ADamagedHighScoreFileIsReportedAndStartUpGoesOn)
{
    // The text is not a number, so reading the table fails. The checks below expect one error and
    // otherwise the same state as a start without a file.
    std::ofstream(dir.path() / "dunvik.qwe", std::ios::binary) << "fast\r\n";
    startUp();
    EXPECT_EQ(platform.errors, std::vector<std::string>{"'fast' is not a valid integer value."});
    EXPECT_EQ(form.race().MaxSpeed, 15.0);
    expectDemoStartedNow();
    EXPECT_EQ(form.highScores().High, highscore::startupDefaults());
}

TEST_F(Game, AFreshDemoReplacesTheDemoEvery20Seconds)
{
    startUp();
    advanceTo(2000);
    EXPECT_TRUE(form.TimerBana->Enabled()) << "the 2 s countdown counts inside the 20 s";
    // One millisecond before the period ends nothing may have restarted, and the old race must
    // still be running, or the checks for stopped timers below would prove nothing.
    advanceTo(DemoPeriod - 1);
    ASSERT_EQ(demoRestarts(), 0);
    ASSERT_TRUE(form.TimerCars->Enabled()) << "the old demo race is still running";

    advanceTo(DemoPeriod);
    EXPECT_EQ(demoRestarts(), 1);
    expectDemoStartedNow();
    // The new demo is back in its countdown, so the timers of the race it replaced must be off.
    EXPECT_FALSE(form.TimerCars->Enabled());
    EXPECT_FALSE(form.TimerBana->Enabled());
    EXPECT_FALSE(form.race().TimerClock->Enabled());

    advanceTo(3 * DemoPeriod);
    // Restarts fall at 20000, 40000 and 60000; the total includes the one already counted above.
    EXPECT_EQ(demoRestarts(), 3);
    EXPECT_EQ(plays(), std::vector<std::string>{});
}

// Every way of asking for a demo, from a human race and from a demo. The Demo button lies on the
// menu panel, which a human race hides.
struct DemoCommand {
    const char* name;
    std::function<void(shell::TForm1&)> give;
    bool reachableInARace;
};

// GoogleTest finds this by argument-dependent lookup and prints the command's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const DemoCommand& command, std::ostream* out) { *out << command.name; }

class DemoCommandTest : public Game, public ::testing::WithParamInterface<DemoCommand> {};

TEST_P(DemoCommandTest, FromARunningHumanRacePlaysTheRaceStartSound)
{
    startUp();
    advanceTo(1000);
    startHumanRace();
    // The race began at 1000, so 3 s later its cars are running and the command interrupts a race
    // under way.
    advanceTo(4000);
    plays(); // the race's own lights and engines
    GetParam().give(form);
    if (GetParam().reachableInARace) {
        // No time passes between the command and this look, so the one sound comes from the
        // command itself.
        EXPECT_EQ(plays(), std::vector<std::string>{"Play #0"});
        expectDemoStartedNow();
    } else {
        EXPECT_EQ(plays(), std::vector<std::string>{});
        EXPECT_FALSE(form.race().DemoMode);
        EXPECT_TRUE(form.TimerCars->Enabled()) << "the race goes on";
    }
}

TEST_P(DemoCommandTest, FromADemoPlaysNothing)
{
    startUp();
    advanceTo(4000);
    GetParam().give(form);
    EXPECT_EQ(plays(), std::vector<std::string>{});
    expectDemoStartedNow();
}

// The last lambda names each case after its command, as in FromADemoPlaysNothing/Esc. GoogleTest
// needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, DemoCommandTest,
    ::testing::Values(DemoCommand{"Esc", [](shell::TForm1& f) { f.keyDown(ui::VK_ESCAPE); }, true},
                      DemoCommand{"Demo1", [](shell::TForm1& f) { f.choose(*f.findMenuItem("Demo1")); }, true},
                      DemoCommand{"Button3", [](shell::TForm1& f) { f.click(f.get<ui::Button>("Button3")); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, NoDemoStartsDuringAHumanRace)
{
    startUp();
    advanceTo(1000);
    startHumanRace();
    EXPECT_FALSE(form.race().DemoMode);
    EXPECT_FALSE(form.race().TimerDemo->Enabled());
    EXPECT_FALSE(form.Panelval->Visible);
    EXPECT_FALSE(form.New->Visible);
    // Even at full speed from the first tick the goal is more than 21 s away.
    advanceTo(1000 + DemoPeriod + 1000);
    // The clock is at 22000, past 20000, when the start-up demo was due to be replaced, and past
    // 21000, a full period after the race began.
    EXPECT_EQ(demoRestarts(), 0);
    EXPECT_FALSE(form.race().DemoMode);
}

TEST_F(Game, NoDemoStartsDuringANameEntryAndItComesBack20SecondsAfterIt)
{
    startUp();
    advanceTo(1000);
    startHumanRace();
    advanceTo(5000);
    // The end of the race, as the track tick makes it for a fast finish of player 1.
    form.TimerCars->SetEnabled(false);
    // The race timers have to stop by hand here, or they would go on ticking under the name entry
    // as time advances.
    form.TimerBana->SetEnabled(false);
    form.TimerClock->SetEnabled(false);
    form.KeyPreview = false;
    form.OpenHighEntry(1);

    // Three whole periods pass, up to 65000, with the entry open, and none of them may bring a
    // demo.
    advanceTo(5000 + 3 * DemoPeriod);
    EXPECT_EQ(demoRestarts(), 0);
    EXPECT_TRUE(form.highScores().PanelHigh->Visible);
    EXPECT_FALSE(form.Panelval->Visible);
    EXPECT_EQ(form.focused(), &form.get<ui::Edit>("HighText"));

    form.keyDown(ui::VK_RETURN); // confirms the name
    // The new period counts from the confirmation: with the clock at 65000 the demo must come at
    // 85000 and not yet at 84999.
    const std::int64_t confirmed = clock.now();
    EXPECT_TRUE(form.Panelval->Visible);
    EXPECT_TRUE(form.New->Visible);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "dunvik.qwe"));
    advanceTo(confirmed + DemoPeriod - 1);
    EXPECT_EQ(demoRestarts(), 0);
    advanceTo(confirmed + DemoPeriod);
    EXPECT_EQ(demoRestarts(), 1);
    EXPECT_TRUE(form.race().DemoMode);
}

TEST_F(Game, TabFromNoFocusInTheMenuGoesToNewRaceAndShiftTabToQuit)
{
    startUp();
    ASSERT_EQ(form.focused(), nullptr);
    form.keyDown(ui::VK_TAB);
    EXPECT_EQ(form.focused(), &*form.New);
    form.keyDown(ui::VK_TAB, true);
    EXPECT_EQ(form.focused()->Name, "Button5") << "back round the order, to Quit";
    // Tab from Quit wraps round to New Race, so the Enter that follows lands on that button.
    form.keyDown(ui::VK_TAB);
    form.keyDown(ui::VK_RETURN);
    EXPECT_FALSE(form.race().DemoMode) << "Enter on the focused New Race starts a race";
    EXPECT_FALSE(form.Panelval->Visible);
}

TEST_F(Game, TabFromNoFocusInAHumanRaceReachesNoButtonOfTheTableLeftOpen)
{
    startUp();
    form.click(form.get<ui::Button>("Button2")); // HighScore: the table stays open in the race
    startHumanRace();
    ASSERT_TRUE(form.highScores().PanelHigh->Visible);
    ASSERT_EQ(form.focused(), nullptr);
    // Tab and Shift+Tab walk the order in opposite directions, so each could reach a different
    // button of the open table.
    for (const bool shift : {false, true}) {
        form.keyDown(ui::VK_TAB, shift);
        form.keyDown(ui::VK_SPACE);
        EXPECT_EQ(form.focused(), nullptr) << "Space would click what Tab reached";
    }
    form.keyDown(ui::VK_ESCAPE); // the demo, with its menu up
    form.keyDown(ui::VK_TAB);
    EXPECT_EQ(form.focused(), &*form.New);
}

TEST_F(Game, MaximisesTheWindowOnlyAtTheFirstActivation)
{
    form.created();
    // Creating the form does not count as an activation, so the first activate() below is the one
    // that maximises.
    EXPECT_EQ(form.race().WasActivated, 0);
    form.activate();
    EXPECT_EQ(form.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(form.race().WasActivated, 1);

    form.SetWindowState(ui::WindowState::Normal); // the user restores the window
    form.activate();
    form.activate();
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
    // Exactly two entries: the first activation's and the user's own. Maximising again on a later
    // activation would add a third.
    EXPECT_EQ(platform.windowStates, (std::vector{ui::WindowState::Maximized, ui::WindowState::Normal}));
}

// Each half is divided on its own, rounding toward zero: 1080 / 2 - 545 / 2 is 268, not 267.
struct WindowSize {
    int width, height;
    int left, top;
};

TEST_F(Game, CentresTheGamePanelAtEverySizeChange)
{
    startUp();
    // The expected positions below hold only for a panel of this size, so a different one ends the
    // test here.
    ASSERT_EQ(form.Panelmain.Width, 800);
    ASSERT_EQ(form.Panelmain.Height, 545);
    // A window smaller than the panel gives negative positions. For a width of 799, 399 - 400 is
    // -1, while halving the difference of -1 in one step would give 0.
    for (const auto [width, height, left, top] :
         {WindowSize{801, 545, 0, 0}, WindowSize{1920, 1080, 560, 268}, WindowSize{1025, 546, 112, 1},
          WindowSize{1366, 767, 283, 111}, WindowSize{799, 544, -1, 0}, WindowSize{640, 480, -80, -32}}) {
        form.resize(width, height);
        EXPECT_EQ(form.Panelmain.Left, left) << width << " x " << height;
        EXPECT_EQ(form.Panelmain.Top, top) << width << " x " << height;
    }
}

TEST_F(Game, HelpOpensOverARunningDemoAndOkClosesIt)
{
    startUp();
    // By 3000 the countdown is over, so the demo's cars are already moving when the help opens.
    advanceTo(3000);
    form.click(form.get<ui::Button>("Button4"));
    EXPECT_TRUE(form.PanelHelp.Visible);
    EXPECT_TRUE(form.TimerCars->Enabled()) << "the demo race runs on under the help";
    form.click(form.get<ui::Button>("OK"));
    EXPECT_FALSE(form.PanelHelp.Visible);
    EXPECT_TRUE(form.race().DemoMode);
}

TEST_F(Game, AboutShowsTheVersionAndQuitClosesTheWindow)
{
    startUp();
    form.choose(*form.findMenuItem("About1"));
    // Has to end the test on failure, because messages[0] is read next.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].starts_with("Dunvik V2"));
    EXPECT_GT(platform.messages[0].size(), std::string("Dunvik V2").size()) << "a credit line follows";

    form.click(form.get<ui::Button>("Button5"));
    EXPECT_TRUE(form.closed());
    EXPECT_EQ(platform.closes, 1);
}

} // namespace
