// The game pads in the real window: SDL asked for news on the window's event loop, the pads'
// keys and Start reaching the game, and SDL asked seldom while no pad is attached.

#include "qt_game_window.h"
#include "shell/pad_bindings.h"
#include "tests/support/virtual_pad.h"
#include "ui/qt/game_pads.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace ui::qt::testing {
namespace {

using test_support::VirtualPad;

constexpr int WaitMs = 10000; // far beyond any poll; a busy machine only makes the wait longer

class QtPadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pads.start();
        ASSERT_TRUE(pads.available()) << SDL_GetError();
        game.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    }

    shell::TForm1& form() { return game.form(); }

    GameWindow game;
    GamePads pads{game.form(), game.window(), shell::padKeyMap(), {.delay = 500, .interval = 30}, [this] {
                      shell::padStart(game.form());
                  }};
    std::optional<VirtualPad> pad1; // after the pads: SDL runs while they are plugged in
    std::optional<VirtualPad> pad2;
};

TEST_F(QtPadsTest, StartBackAndPlayer2sPadReachTheGame)
{
    pad1.emplace();
    pad2.emplace();
    // A button held while its pad is plugged in is no press: the pads must be seen first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.pollInterval() == 10; }, WaitMs));
    ASSERT_TRUE(form().Panelval->showing());
    pad1->press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().Panelval->showing(); }, WaitMs)); // a human race
    EXPECT_FALSE(form().race().DemoMode);

    ASSERT_TRUE(form().race().Player2Cpu);
    pad2->press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().race().Player2Cpu; }, WaitMs));
    EXPECT_EQ(form().race().CarDir[6], 0);

    pad2->press(SDL_CONTROLLER_BUTTON_BACK); // Esc: the demo, with the menu
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().Panelval->showing(); }, WaitMs));
    EXPECT_TRUE(form().race().DemoMode);
}

TEST_F(QtPadsTest, APadDoesNothingWhileAnotherWindowIsActive)
{
    pad1.emplace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.pollInterval() == 10; }, WaitMs));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    pad1->press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pad1->seenPressed(SDL_CONTROLLER_BUTTON_START); }, WaitMs));
    QCoreApplication::processEvents();       // whatever that look queued has been handled
    EXPECT_TRUE(form().Panelval->showing()); // no race was started
    pad1->release(SDL_CONTROLLER_BUTTON_START);
    // The release must be seen too, or the next press is no change of the button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pad1->seenPressed(SDL_CONTROLLER_BUTTON_START); }, WaitMs));
    game.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    pad1->press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().Panelval->showing(); }, WaitMs));
}

TEST_F(QtPadsTest, SdlIsAskedOftenOnlyWhileAPadIsAttached)
{
    EXPECT_EQ(pads.pollInterval(), 1000);
    pad1.emplace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.pollInterval() == 10; }, WaitMs));
    pad1.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.pollInterval() == 1000; }, WaitMs));
}

} // namespace
} // namespace ui::qt::testing
