// The game played with pads, headless on the virtual clock: SDL's own virtual pads, the game's
// window and handlers, the pads' keys and repeats. A session played with pads leaves the same
// trace, event for event and state for state, as the same session typed on the keyboard.

#include "shell/bank_requests.h"
#include "shell/form1.h"
#include "shell/pad_bindings.h"
#include "shell/trace.h"
#include "sound/recording_output.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_pad.h"
#include "ui/pad_keys.h"
#include "ui/pad_players.h"
#include "ui/sdl/sdl_pads.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using test_support::VirtualPad;

// A keyboard that repeats after 250 ms every 40 ms: the pads are told the same.
constexpr ui::KeyRepeat Repeat{.delay = 250, .interval = 40};

using ui::VK_A;
using ui::VK_DOWN;
using ui::VK_ESCAPE;
using ui::VK_LEFT;
using ui::VK_RETURN;
using ui::VK_S;
using ui::VK_UP;
using ui::VK_X;

struct Step {
    std::int64_t at;
    std::function<void()> act;
};

// The game's window, headless, with the pads on it, and the trace of every event it dispatches.
class Session {
public:
    Session() : form_(clock_, sound::recordingOutput(recorder_), dir_.path())
    {
        form_.created();
        form_.activate();
        recorder_.clearCalls();
        form_.afterEvent = [this](const ui::Event& event, const std::optional<std::string>& error) {
            traceEvent(event, error);
        };
    }

    shell::TForm1& form() { return form_; }
    const std::vector<std::string>& trace() const { return trace_; }

    // Runs `steps` in time order and then the window up to `end`; every step at its own instant,
    // after the ticks and repeats due by then.
    void play(const std::vector<Step>& steps, std::int64_t end)
    {
        for (const Step& step : steps) {
            runTo(step.at);
            step.act();
            sdl.pump(players);
        }
        runTo(end);
    }

    void runTo(std::int64_t target)
    {
        const auto fireForm = [this](ui::Timer& timer) { form_.fireTimer(timer); };
        const auto fireRepeat = [](ui::Timer& timer) { timer.OnTimer(); };
        while (true) {
            const auto due = earliest(form_.scheduler().nextDue(), keys.repeats().nextDue());
            if (!due || *due > target)
                break;
            clock_.set(*due);
            // A key typed at a tick's instant comes after the tick; so does a repeat.
            form_.scheduler().runDue(*due, fireForm);
            keys.repeats().runDue(*due, fireRepeat);
        }
        clock_.set(target);
    }

private:
    static std::optional<std::int64_t> earliest(std::optional<std::int64_t> a, std::optional<std::int64_t> b)
    {
        if (!a || !b)
            return a ? a : b;
        return std::min(*a, *b);
    }

    void traceEvent(const ui::Event& event, const std::optional<std::string>& error)
    {
        shell::TracedEvent traced{.t = clock_.now(),
                                  .event = {},
                                  .arg = {},
                                  .sounds = shell::bankRequests(recorder_.calls()),
                                  .error = error};
        recorder_.clearCalls();
        switch (event.kind) {
        case ui::EventKind::Timer:
            traced.event = event.arg;
            break;
        case ui::EventKind::Key:
            traced.event = "key";
            traced.arg = event.key;
            break;
        default:
            traced.event = "other";
            traced.arg = event.arg;
            break;
        }
        trace_.push_back(shell::traceLine(form_, traced));
    }

    test_support::TempDir dir_;
    ui::VirtualClock clock_;
    sound::OutputRecorder recorder_;
    shell::TForm1 form_;
    std::vector<std::string> trace_;

public:
    ui::sdl::SdlPads sdl;
    ui::PadKeys keys{form_, shell::padKeyMap(), Repeat, [this] { shell::padStart(form_); }};
    ui::PadPlayers players{keys};
    // Declared last, so they are unplugged while SDL still runs.
    std::optional<VirtualPad> pad1;
    std::optional<VirtualPad> pad2;
};

// Line by line, so a failure shows the first event that differs.
void expectSameTrace(const Session& played, const Session& typed)
{
    const std::size_t common = std::min(played.trace().size(), typed.trace().size());
    for (std::size_t i = 0; i < common; ++i)
        ASSERT_EQ(played.trace()[i], typed.trace()[i]) << "event " << i;
    EXPECT_EQ(played.trace().size(), typed.trace().size());
}

class PadsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pads.sdl.available()) << SDL_GetError(); }

    // Steps of the keyboard session.
    Step key(std::int64_t at, int code)
    {
        return {at, [this, code] { keyboard.form().keyDown(code); }};
    }
    Step clickNew(Session& session, std::int64_t at)
    {
        return {at, [&session] { session.form().click(*session.form().New); }};
    }
    // Steps of the pad session.
    Step press(std::int64_t at, std::optional<VirtualPad>& pad, SDL_GameControllerButton button)
    {
        return {at, [&pad, button] { pad->press(button); }};
    }
    Step release(std::int64_t at, std::optional<VirtualPad>& pad, SDL_GameControllerButton button)
    {
        return {at, [&pad, button] { pad->release(button); }};
    }
    Step stick(std::int64_t at, std::optional<VirtualPad>& pad, Sint16 y)
    {
        return {at, [&pad, y] { pad->leftStickY(y); }};
    }
    Step plug(std::int64_t at, std::optional<VirtualPad>& pad)
    {
        return {at, [&pad] { pad.emplace(); }};
    }
    Step unplug(std::int64_t at, std::optional<VirtualPad>& pad)
    {
        return {at, [&pad] { pad.reset(); }};
    }
    void plugBothPads()
    {
        pads.pad1.emplace();
        pads.pad2.emplace();
        pads.sdl.pump(pads.players);
    }

    Session pads;
    Session keyboard;
};

TEST_F(PadsTest, ARaceWithPadsPlugAndUnplugIsTheRaceTypedOnTheKeyboard)
{
    plugBothPads();
    auto& p1 = pads.pad1;
    auto& p2 = pads.pad2;
    pads.play(
        {
            press(1000, p1, SDL_CONTROLLER_BUTTON_START), // New Race from the menu
            release(1100, p1, SDL_CONTROLLER_BUTTON_START),
            press(3000, p2, SDL_CONTROLLER_BUTTON_DPAD_DOWN), // player 2 takes car 6 and steers it down
            release(3100, p2, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            stick(3500, p1, -30000), // player 1 up, on the stick
            stick(3600, p1, 0),
            press(4000, p2, SDL_CONTROLLER_BUTTON_A), // a held brake repeats
            release(4400, p2, SDL_CONTROLLER_BUTTON_A),
            press(5000, p1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            release(5300, p1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            stick(6000, p2, -30000),
            stick(6100, p2, 0),
            press(7800, p2, SDL_CONTROLLER_BUTTON_B), // held as the pad is pulled out: no more repeats
            unplug(8000, p2),
            plug(9000, p2), // plugged in again: player 2's pad once more
            press(9500, p2, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            release(9600, p2, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            press(12000, p1, SDL_CONTROLLER_BUTTON_BACK), // Esc: the demo
            release(12100, p1, SDL_CONTROLLER_BUTTON_BACK),
            press(14000, p2, SDL_CONTROLLER_BUTTON_START), // New Race from the demo's menu
            release(14100, p2, SDL_CONTROLLER_BUTTON_START),
        },
        20000);
    keyboard.play(
        {
            clickNew(keyboard, 1000),
            key(3000, VK_X),
            key(3500, VK_UP),
            key(4000, VK_A),
            key(4250, VK_A),
            key(4290, VK_A),
            key(4330, VK_A),
            key(4370, VK_A),
            key(5000, VK_LEFT),
            key(5250, VK_LEFT),
            key(5290, VK_LEFT),
            key(6000, VK_S),
            key(7800, VK_A),
            key(9500, VK_X),
            key(12000, VK_ESCAPE),
            clickNew(keyboard, 14000),
        },
        20000);
    expectSameTrace(pads, keyboard);
}

TEST_F(PadsTest, Player2sPadTakesCar6FromTheComputerAndSteersIt)
{
    plugBothPads();
    pads.form().click(*pads.form().New);
    pads.runTo(3000);
    ASSERT_TRUE(pads.form().race().Player2Cpu);
    const int top = pads.form().race().Bil6.Top;
    pads.play({press(3000, pads.pad2, SDL_CONTROLLER_BUTTON_DPAD_UP)}, 3000);
    EXPECT_FALSE(pads.form().race().Player2Cpu);
    EXPECT_EQ(pads.form().race().CarDir[6], 0);
    pads.runTo(4000);
    EXPECT_LT(pads.form().race().Bil6.Top, top); // drifting up, with nobody but player 2 to turn it
}

TEST_F(PadsTest, OnePadPlaysPlayer1AndLeavesCar6ToTheComputer)
{
    pads.pad1.emplace();
    pads.sdl.pump(pads.players);
    pads.form().click(*pads.form().New);
    pads.play(
        {press(2500, pads.pad1, SDL_CONTROLLER_BUTTON_DPAD_DOWN), press(2600, pads.pad1, SDL_CONTROLLER_BUTTON_A)},
        3000);
    EXPECT_TRUE(pads.form().race().Player2Cpu);
    EXPECT_EQ(pads.form().race().CarDir[0], 1);
}

// Player 1 weaves down and up all race long and passes the goal fast enough for the table; the
// computer's car 6 does too, so player 2's entry follows. The steps of either session.
std::vector<Step> weave(const std::function<std::vector<Step>(std::int64_t, bool down)>& steer)
{
    std::vector<Step> steps;
    for (int i = 0; i < 32; ++i) // up to the goal; later keys would go to the name box
        std::ranges::copy(steer(3500 + 1000 * i, i % 2 == 0), std::back_inserter(steps));
    return steps;
}

TEST_F(PadsTest, TheConfirmButtonEndsTheNameEntriesAndStartGivesANewRace)
{
    plugBothPads();
    auto& p1 = pads.pad1;
    auto steps = weave([&](std::int64_t at, bool down) {
        const auto button = down ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP;
        return std::vector{press(at, p1, button), release(at + 100, p1, button)};
    });
    steps.insert(steps.begin(), press(1000, p1, SDL_CONTROLLER_BUTTON_START));
    steps.insert(steps.begin() + 1, release(1100, p1, SDL_CONTROLLER_BUTTON_START));
    pads.play(steps, 80000);
    shell::TForm1& game = pads.form();
    ASSERT_TRUE(game.highScores().PanelHigh->Visible);
    ASSERT_TRUE(game.highScores().HighText->Enabled);
    ASSERT_EQ(game.highScores().HighText->Text, "Player1");

    // Steering and braking type nothing into the name; Start starts nothing.
    pads.play({press(80000, p1, SDL_CONTROLLER_BUTTON_DPAD_UP), press(80100, p1, SDL_CONTROLLER_BUTTON_X),
               press(80200, p1, SDL_CONTROLLER_BUTTON_START), release(80300, p1, SDL_CONTROLLER_BUTTON_START),
               release(80400, p1, SDL_CONTROLLER_BUTTON_DPAD_UP), release(80400, p1, SDL_CONTROLLER_BUTTON_X)},
              81000);
    EXPECT_EQ(game.highScores().HighText->Text, "Player1");
    EXPECT_TRUE(game.highScores().PanelHigh->Visible);
    EXPECT_FALSE(game.TimerStart->Enabled());

    // South confirms player 1's name, then on player 2's pad player 2's.
    pads.play({press(81000, p1, SDL_CONTROLLER_BUTTON_A), release(81100, p1, SDL_CONTROLLER_BUTTON_A)}, 82000);
    ASSERT_TRUE(game.highScores().HighText->Enabled);
    EXPECT_EQ(game.highScores().HighText->Text, "Player2");
    pads.play({press(82000, pads.pad2, SDL_CONTROLLER_BUTTON_A), release(82100, pads.pad2, SDL_CONTROLLER_BUTTON_A)},
              83000);
    EXPECT_FALSE(game.highScores().HighText->Enabled);
    EXPECT_TRUE(game.Panelval->showing());
    const auto& rows = game.highScores().HighList->Items;
    EXPECT_NE(std::ranges::find_if(rows, [](const std::string& row) { return row.ends_with("   Player1"); }),
              rows.end());
    EXPECT_NE(std::ranges::find_if(rows, [](const std::string& row) { return row.ends_with("   Player2"); }),
              rows.end());

    // The menu is back: Start gives a new race.
    pads.play({press(84000, p1, SDL_CONTROLLER_BUTTON_START)}, 84000);
    EXPECT_FALSE(game.Panelval->showing());
    EXPECT_TRUE(game.TimerStart->Enabled());

    // The same typed on the keyboard leaves the same trace.
    auto keys = weave([this](std::int64_t at, bool down) { return std::vector{key(at, down ? VK_DOWN : VK_UP)}; });
    keys.insert(keys.begin(), clickNew(keyboard, 1000));
    // The pads typed nothing into the name box, where the keys would have typed.
    for (Step step : {key(81000, VK_RETURN), key(82000, VK_RETURN), clickNew(keyboard, 84000)})
        keys.push_back(step);
    keyboard.play(keys, 84000);
    expectSameTrace(pads, keyboard);
}

} // namespace
