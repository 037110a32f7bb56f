// What is on the screen after an event: the window repaints only what the event changed, so
// the picture it shows must still be the one a full repaint would give.

#include "qt_game_window.h"
#include "shell/pictures.h"
#include "tests/support/case_printer.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

QImage onScreen(MainWindow& window)
{
    QApplication::processEvents(); // the repaint asked for by the last refresh
    const QPixmap shown = window.screen()->grabWindow(window.winId());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

struct Change {
    const char* name;
    std::function<void(shell::TForm1&)> apply;
};

class Repaint : public ::testing::TestWithParam<Change> {};

TEST_P(Repaint, ScreenShowsTheChangeAsAFullRepaintWould)
{
    GameWindow game;
    MainWindow& window = game.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage before = onScreen(window);

    GetParam().apply(game.form());
    window.refresh();
    const QImage after = onScreen(window);
    const QImage full = game.grab();

    ASSERT_EQ(after.size(), full.size());
    EXPECT_NE(after, before) << "the change shows nothing";
    EXPECT_EQ(after, full);
}

INSTANTIATE_TEST_SUITE_P(
    Window, Repaint,
    ::testing::Values(Change{"SpriteMoves", [](shell::TForm1& f) { f.get<ui::Image>("BilX").Left += 60; }},
                      Change{"SpriteHides", [](shell::TForm1& f) { f.get<ui::Image>("Bil6").Visible = false; }},
                      Change{"PictureChanges",
                             [](shell::TForm1& f) { f.get<ui::Image>("Bil1").SetPicture(f.race().BilX.Picture()); }},
                      Change{"GaugeFills", [](shell::TForm1& f) { f.get<ui::Gauge>("Gauge1").SetProgress(80); }},
                      Change{"ClockCounts", [](shell::TForm1& f) { f.get<ui::Label>("KlockT").Caption = "123"; }},
                      Change{"CaptionOutgrowsItsLabel",
                             [](shell::TForm1& f) { f.get<ui::Label>("Label3").Caption = "Condition of the car"; }},
                      Change{"ViewCaptionChanges",
                             [](shell::TForm1& f) { f.get<ui::Panel>("PanelSpel").Caption = "Player1"; }},
                      Change{"PanelShows", [](shell::TForm1& f) { f.PanelHelp.Visible = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui::qt::testing
