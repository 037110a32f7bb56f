// SDL's game controllers as pad events, on virtual pads that SDL itself provides.

#include "tests/support/case_printer.h"
#include "tests/support/virtual_pad.h"
#include "ui/sdl/sdl_pads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using test_support::VirtualPad;
using ui::PadInput;

// The enum's value is the index, so the names must stand in PadInput's order, and a new input
// needs its name at the matching place.
std::string nameOf(PadInput input)
{
    constexpr const char* Names[] = {"DPadUp", "DPadDown", "StickUp",      "StickDown", "South", "East",
                                     "West",   "North",    "LeftShoulder", "Start",     "Back"};
    return Names[static_cast<int>(input)];
}

// Both the log and the expected lines are made here, so they cannot differ in format.
std::string eventLine(char sign, int pad, const std::string& input)
{
    return std::string(1, sign).append(std::to_string(pad)).append(" ").append(input);
}

// Every pad event as "+3 South" (pressed), "-3 South" (let go), "attached 3" or "detached 3".
class EventLog final : public ui::PadEvents {
public:
    void attached(int pad) override { lines.push_back("attached " + std::to_string(pad)); }
    void detached(int pad) override { lines.push_back("detached " + std::to_string(pad)); }
    void pressed(int pad, PadInput input) override { lines.push_back(eventLine('+', pad, nameOf(input))); }
    void released(int pad, PadInput input) override { lines.push_back(eventLine('-', pad, nameOf(input))); }

    std::vector<std::string> lines;
};

class SdlPadsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // working SDL.
    void SetUp() override { ASSERT_TRUE(sdl.available()) << SDL_GetError(); }
    // What SDL has reported since the last look.
    std::vector<std::string> take()
    {
        // The log is new on every call, so a result holds only what came since the call before.
        // Tests use a first call, its result ignored, to get the "attached" line out of the way.
        EventLog log;
        sdl.pump(log);
        return log.lines;
    }
    // The expected lines take the id from the pad itself, so no test depends on which number a pad
    // is given.
    static std::string down(const VirtualPad& pad, const std::string& input) { return eventLine('+', pad.id(), input); }
    static std::string up(const VirtualPad& pad, const std::string& input) { return eventLine('-', pad.id(), input); }
    static std::string plugged(const VirtualPad& pad) { return "attached " + std::to_string(pad.id()); }
    static std::string unplugged(const VirtualPad& pad) { return "detached " + std::to_string(pad.id()); }

    // As a member of the fixture it is built before the pads in a test body and destroyed after
    // them, so their whole life lies within its own.
    ui::sdl::SdlPads sdl;
};

TEST_F(SdlPadsTest, APadPluggedInIsOpenedAndReportedOnce)
{
    VirtualPad pad;
    EXPECT_EQ(take(), std::vector{plugged(pad)});
    EXPECT_TRUE(sdl.anyOpen());
    EXPECT_EQ(sdl.devicePaths(), std::vector<std::string>{""}); // no device file: looked at on a timer
    // The pad is still plugged in, but a second look must not announce it again.
    EXPECT_EQ(take(), std::vector<std::string>{});
}

TEST_F(SdlPadsTest, APadUnpluggedIsReportedAndClosed)
{
    VirtualPad pad;
    take();
    pad.unplug();
    EXPECT_EQ(take(), std::vector{unplugged(pad)});
    EXPECT_FALSE(sdl.anyOpen());
}

// The input is spelled as nameOf spells it. It also becomes the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct ButtonCase {
    SDL_GameControllerButton button;
    const char* input;
};

class SdlPadButton : public SdlPadsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SdlPadButton, IsReportedAsItsControl)
{
    VirtualPad pad;
    take();
    pad.press(GetParam().button);
    // Looking once after the press and once after the release shows that each gives exactly one
    // event, and that holding the button adds none.
    EXPECT_EQ(take(), std::vector{down(pad, GetParam().input)});
    pad.release(GetParam().button);
    EXPECT_EQ(take(), std::vector{up(pad, GetParam().input)});
}

// StickUp and StickDown are not in this list because they come from an axis, not a button; the
// stick has a test of its own below.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SdlPadButton,
    ::testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_UP, "DPadUp"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPadDown"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_A, "South"}, ButtonCase{SDL_CONTROLLER_BUTTON_B, "East"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_X, "West"}, ButtonCase{SDL_CONTROLLER_BUTTON_Y, "North"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftShoulder"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_START, "Start"}, ButtonCase{SDL_CONTROLLER_BUTTON_BACK, "Back"}),
    [](const auto& info) { return std::string(info.param.input); });

TEST_F(SdlPadsTest, ButtonsWithoutAUseAreNotReported)
{
    VirtualPad pad;
    take();
    for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_GUIDE})
        pad.press(button);
    // All four buttons are down before this one look, so an event from any of them would show.
    EXPECT_EQ(take(), std::vector<std::string>{});
}

TEST_F(SdlPadsTest, TheLeftStickIsUpOrDownPastHalfWayUntilBackUnderAQuarter)
{
    VirtualPad pad;
    take();
    struct Move {
        Sint16 y;
        std::vector<std::string> events;
    };
    // Each move starts from the state the one before it left, so the order of the rows matters.
    // SDL's axis runs from -32768 to 32767 with up negative, which puts half way near 16384 and a
    // quarter near 8192: -17000 presses, -9000 still holds and -8000 lets go. On a flip the old
    // direction is let go before the new one is pressed.
    const std::vector<Move> moves{
        {-16000, {}},                                           // not yet half way
        {-17000, {down(pad, "StickUp")}},                       // past it
        {-9000, {}},                                            // eased back, still over a quarter
        {-8000, {up(pad, "StickUp")}},                          // under it
        {20000, {down(pad, "StickDown")}},                      //
        {-30000, {up(pad, "StickDown"), down(pad, "StickUp")}}, // flipped over in one go
        {0, {up(pad, "StickUp")}},
    };
    for (const Move& move : moves) {
        pad.leftStickY(move.y);
        EXPECT_EQ(take(), move.events) << "at " << move.y;
    }
}

TEST_F(SdlPadsTest, TwoPadsAreTwoPads)
{
    VirtualPad first;
    VirtualPad second;
    EXPECT_EQ(take(), (std::vector{plugged(first), plugged(second)}));
    second.press(SDL_CONTROLLER_BUTTON_A);
    first.press(SDL_CONTROLLER_BUTTON_B);
    const auto events = take();
    // The order of the two presses is left open, so each is searched for by its text, and the
    // count rules out any further event.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_NE(std::ranges::find(events, down(second, "South")), events.end());
    EXPECT_NE(std::ranges::find(events, down(first, "East")), events.end());
}

TEST(SdlPadsJoystick, AJoystickThatIsNoGameControllerIsNoPad)
{
    ui::sdl::SdlPads sdl;
    ASSERT_TRUE(sdl.available());
    // The stick has two axes, three buttons and no hat. The call returns its device index, or a
    // negative number on failure.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 3, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    EventLog log;
    sdl.pump(log);
    // The index is a place in SDL's current device list and not a lasting id, so it is used while
    // that list is unchanged. The same log is pumped before and after, so both the arrival and the
    // removal must go unreported.
    SDL_JoystickDetachVirtual(index);
    sdl.pump(log);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

} // namespace
