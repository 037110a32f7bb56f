// Which pad plays which player as pads are plugged in and out.

#include "tests/support/case_printer.h"
#include "ui/form.h"
#include "ui/pad_players.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

struct Step {
    bool attach;
    int pad;
};

struct PlugCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::optional<int>> players; // the player of pads 10, 11 and 12 afterwards
};

class PadPlayersPlug : public ::testing::TestWithParam<PlugCase> {};

constexpr Step plug(int pad) { return {true, pad}; }
constexpr Step unplug(int pad) { return {false, pad}; }
constexpr std::optional<int> NoPlayer = std::nullopt;

TEST_P(PadPlayersPlug, GiveThePlayers)
{
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    // Nothing is pressed in these cases, so an empty key map and an empty start handler will do.
    ui::PadKeys keys{form, {}, {.delay = 500, .interval = 30}, {}};
    ui::PadPlayers players{keys};
    for (const Step& step : GetParam().steps)
        step.attach ? players.attached(step.pad) : players.detached(step.pad);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector{players.playerOf(10), players.playerOf(11), players.playerOf(12)}), GetParam().players);
}

// Players count from 0, and a free one goes to the pad that waits or comes next. In
// AWaitingPadTakesTheFreedPlayer pads 10 and 11 take 0 and 1, pad 12 gets none, and unplugging 11
// hands 1 to 12 without a further attach: {0, none, 1}.
INSTANTIATE_TEST_SUITE_P(
    Plugging, PadPlayersPlug,
    ::testing::Values(
        PlugCase{"FirstIsPlayer1", {plug(10)}, {0, NoPlayer, NoPlayer}},
        PlugCase{"SecondIsPlayer2", {plug(10), plug(11)}, {0, 1, NoPlayer}},
        PlugCase{"Player2KeepsTheirPadWhenPlayer1sGoes", {plug(10), plug(11), unplug(10)}, {NoPlayer, 1, NoPlayer}},
        PlugCase{"ANewPadTakesTheFreePlayer", {plug(10), plug(11), unplug(10), plug(12)}, {NoPlayer, 1, 0}},
        PlugCase{"AThirdPadWaitsForAFreePlayer", {plug(10), plug(11), plug(12)}, {0, 1, NoPlayer}},
        PlugCase{"AWaitingPadTakesTheFreedPlayer", {plug(10), plug(11), plug(12), unplug(11)}, {0, NoPlayer, 1}},
        PlugCase{
            "AWaitingPadCanGoAgain", {plug(10), plug(11), plug(12), unplug(12), unplug(11)}, {0, NoPlayer, NoPlayer}},
        PlugCase{"AnUnknownPadGoingChangesNothing", {plug(10), unplug(12)}, {0, NoPlayer, NoPlayer}},
        PlugCase{"AttachedTwiceIsOnce", {plug(10), plug(10), plug(11)}, {0, 1, NoPlayer}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PadPlayers, RouteAPadsControlsToItsPlayerAndReleaseThemWhenItGoes)
{
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    std::vector<int> keysDown;
    form.OnKeyDown = [&](int key) { keysDown.push_back(key); };
    ui::PadKeys keys{form,
                     {.players = {{{38, 40, 37}, {83, 88, 65}}}, .back = 27, .confirm = 13},
                     {.delay = 500, .interval = 30},
                     {}};
    ui::PadPlayers players{keys};
    // Pad 7 comes first and is player 0, so pad 3 is player 1 although its id is lower: the order
    // of plugging decides, not the id.
    players.attached(7);
    players.attached(3);
    players.pressed(3, ui::PadInput::South);
    players.pressed(9, ui::PadInput::South); // not attached: nobody's
    // The brake is not released by hand. If detaching left it held, its repeat would start at 500
    // ms and add a 65 every 30 ms of the 5000 run below.
    players.detached(3);
    ui::advanceVirtualClock(keys.repeats(), clock, 5000, [](ui::Timer& timer) { timer.OnTimer(); });
    EXPECT_EQ(keysDown, std::vector<int>{65}); // pad 3 plays player 2; its held brake ended with it
}

} // namespace
