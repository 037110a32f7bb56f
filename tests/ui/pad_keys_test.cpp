// Pad controls to key-downs: which key each control stands for, the keyboard's repeat, and the
// confirm button in a text box.

#include "tests/support/case_printer.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/pad_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using ui::PadInput;

constexpr ui::PadKeyMap Keys{
    .players = {{{.up = 38, .down = 40, .brake = 37}, {.up = 83, .down = 88, .brake = 65}}},
    .back = 27,
    .confirm = 13,
};
constexpr ui::KeyRepeat Repeat{.delay = 300, .interval = 40};

using KeyLog = std::vector<std::string>;

// A window whose key handler and text box log every key they get, and the pads on it.
class PadKeysTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    ui::Edit& edit = form.create<ui::Edit>("Edit", nullptr);
    std::vector<std::string> log;
    ui::PadKeys pads{form, Keys, Repeat, [this] { log.push_back("start"); }};

    void SetUp() override
    {
        form.OnKeyDown = [&](int key) { log.push_back(std::to_string(key)); };
        edit.OnKeyDown = [&](int key) { log.push_back("edit " + std::to_string(key)); };
        edit.Enabled = false; // no text box has the focus unless a test gives it one
    }

    void runTo(std::int64_t ms)
    {
        ui::advanceVirtualClock(pads.repeats(), clock, ms, [](ui::Timer& timer) { timer.OnTimer(); });
    }
};

struct ControlCase {
    const char* name;
    int player;
    PadInput input;
    int key;
};

class PadControlKey : public PadKeysTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PadControlKey, GoesDownOnceAsThePlayersKey)
{
    pads.press(GetParam().player, GetParam().input);
    pads.release(GetParam().player, GetParam().input);
    runTo(5000);
    EXPECT_EQ(log, KeyLog{std::to_string(GetParam().key)});
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PadControlKey,
    ::testing::Values(
        ControlCase{"P1DPadUp", 0, PadInput::DPadUp, 38}, ControlCase{"P1StickUp", 0, PadInput::StickUp, 38},
        ControlCase{"P1DPadDown", 0, PadInput::DPadDown, 40}, ControlCase{"P1StickDown", 0, PadInput::StickDown, 40},
        ControlCase{"P1South", 0, PadInput::South, 37}, ControlCase{"P1East", 0, PadInput::East, 37},
        ControlCase{"P1West", 0, PadInput::West, 37}, ControlCase{"P1North", 0, PadInput::North, 37},
        ControlCase{"P1LeftShoulder", 0, PadInput::LeftShoulder, 37}, ControlCase{"P1Back", 0, PadInput::Back, 27},
        ControlCase{"P2DPadUp", 1, PadInput::DPadUp, 83}, ControlCase{"P2StickDown", 1, PadInput::StickDown, 88},
        ControlCase{"P2South", 1, PadInput::South, 65}, ControlCase{"P2LeftShoulder", 1, PadInput::LeftShoulder, 65},
        ControlCase{"P2Back", 1, PadInput::Back, 27}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadKeysTest, AHeldControlRepeatsAfterTheDelayAtTheIntervalUntilLetGo)
{
    clock.set(1000);
    pads.press(1, PadInput::South);
    runTo(1299);
    EXPECT_EQ(log.size(), 1u);
    runTo(1300);
    EXPECT_EQ(log.size(), 2u);
    runTo(1419);
    EXPECT_EQ(log.size(), 4u); // 1340, 1380
    pads.release(1, PadInput::South);
    runTo(9000);
    EXPECT_EQ(log, KeyLog(4, "65"));
}

TEST_F(PadKeysTest, OnlyTheLastKeyPressedOnAPadRepeatsAndLettingItGoEndsTheRepeat)
{
    pads.press(0, PadInput::DPadDown);
    runTo(100);
    pads.press(0, PadInput::South); // the brake takes over the repeat, with a delay of its own
    runTo(430);
    EXPECT_EQ(log, (KeyLog{"40", "37", "37"}));
    pads.release(0, PadInput::South);
    runTo(2000);
    EXPECT_EQ(log.size(), 3u); // the steering key is still held, but as on a keyboard it is silent
}

TEST_F(PadKeysTest, TheDPadAndTheStickHeldTheSameWayAreOneKey)
{
    pads.press(0, PadInput::DPadUp);
    pads.press(0, PadInput::StickUp);
    pads.release(0, PadInput::DPadUp);
    runTo(300);
    EXPECT_EQ(log, (KeyLog{"38", "38"})); // the press and a repeat: the key is still held
    pads.release(0, PadInput::StickUp);
    runTo(2000);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PadKeysTest, EachPlayersPadRepeatsOnItsOwn)
{
    pads.press(0, PadInput::South);
    runTo(100);
    pads.press(1, PadInput::South);
    runTo(400);
    EXPECT_EQ(log, (KeyLog{"37", "65", "37", "37", "37", "65"})); // 0, 100; 300, 340, 380; 400
}

TEST_F(PadKeysTest, AGonePadsKeysAreUp)
{
    pads.press(1, PadInput::DPadDown);
    pads.releaseAll(1);
    runTo(5000);
    EXPECT_EQ(log, KeyLog{"88"});
    pads.press(1, PadInput::DPadDown); // held controls were forgotten: a new press acts again
    EXPECT_EQ(log, (KeyLog{"88", "88"}));
}

TEST_F(PadKeysTest, StartIsNoKeyAndDoesNotRepeat)
{
    pads.press(0, PadInput::Start);
    runTo(5000);
    pads.release(0, PadInput::Start);
    EXPECT_EQ(log, KeyLog{"start"});
}

TEST_F(PadKeysTest, NothingReachesAWindowThatDoesNotTakeKeys)
{
    bool takesKeys = false;
    pads.windowTakesKeys = [&] { return takesKeys; };
    pads.press(0, PadInput::Start);
    pads.press(1, PadInput::South);
    runTo(400);
    EXPECT_EQ(log, KeyLog{});
    takesKeys = true; // the control is still held: its repeats reach the window again
    runTo(440);
    EXPECT_EQ(log, KeyLog{"65"});
}

struct TextBoxCase {
    const char* name;
    PadInput input;
    std::vector<std::string> keys;
};

class PadInTextBox : public PadKeysTest, public ::testing::WithParamInterface<TextBoxCase> {};

TEST_P(PadInTextBox, OnlyConfirmsOrGoesBack)
{
    edit.Enabled = true;
    form.SetFocus(edit);
    pads.press(0, GetParam().input);
    pads.release(0, GetParam().input);
    EXPECT_EQ(log, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(TextBox, PadInTextBox,
                         ::testing::Values(TextBoxCase{"SouthConfirms", PadInput::South, {"edit 13"}},
                                           TextBoxCase{"BackIsBack", PadInput::Back, {"edit 27"}},
                                           TextBoxCase{"EastTypesNothing", PadInput::East, {}},
                                           TextBoxCase{"UpTypesNothing", PadInput::DPadUp, {}},
                                           TextBoxCase{"StickDownTypesNothing", PadInput::StickDown, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadKeysTest, AConfirmHeldIntoTheTextBoxsEndRepeatsAsTheKeyItWentDownAs)
{
    edit.Enabled = true;
    form.SetFocus(edit);
    edit.OnKeyDown = [&](int key) {
        log.push_back("edit " + std::to_string(key));
        edit.Enabled = false; // Enter ends the entry, as the name box's does
    };
    pads.press(0, PadInput::South);
    runTo(300);
    EXPECT_EQ(log, (KeyLog{"edit 13", "13"})); // the repeat is Enter still, now to the window
}

} // namespace
