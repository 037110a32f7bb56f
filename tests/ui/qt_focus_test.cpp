// The focus rule in the game's real window: a button that its own click hides and shows again
// keeps no focus, so the window has it and a key clicks nothing.

#include "qt_game_window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace ui::qt::testing {
namespace {

class DemoButton : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(DemoButton, KeepsNoFocusThroughTheDemosSetUpSoTheKeyStartsNoFurtherDemo)
{
    GameWindow game;
    game.window().showActive();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    const auto seedBeforeClick = game.form().race().RandSeed;

    QTest::mouseClick(game.window().widgets().widgetOf(game.form().get<ui::Button>("Button3")), Qt::LeftButton);
    ASSERT_NE(game.form().race().RandSeed, seedBeforeClick) << "the click set up a demo race, drawing at random";
    EXPECT_EQ(game.form().focused(), nullptr);
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, &game.window()) << "the window itself has the focus";

    const auto seedAfterClick = game.form().race().RandSeed;
    QTest::keyClick(focus, GetParam());
    EXPECT_EQ(game.form().race().RandSeed, seedAfterClick) << "no further race was set up";
}

INSTANTIATE_TEST_SUITE_P(Keys, DemoButton, ::testing::Values(Qt::Key_Return, Qt::Key_Space));

} // namespace
} // namespace ui::qt::testing
