// The main window as the windowing system sees it: frame, title, icon, place, size changes and
// closing.

#include "qt_game_window.h"
#include "qt_small_form.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace ui::qt::testing {
namespace {

TEST(Window, IsBorderlessTitledWithTheIconAndCentredAtTheFormsSize)
{
    // Not shown: showing it activates it, and that maximises it.
    QTemporaryDir dir;
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    shell::TForm1 Form1(clock, sound::recordingOutput(recorder), dir.path().toStdString());
    MainWindow window(Form1, pictures::icon(), ui::ScaleRule::whole());

    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowTitle().toStdString(), Form1.Caption);
    EXPECT_EQ(window.size(), QSize(Form1.Width, Form1.Height));
    EXPECT_EQ(window.geometry().center(), window.screen()->availableGeometry().center());

    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    const ui::Bitmap& art = *pictures::icon();
    // QIcon gives out a pixmap no larger than asked for, so equal sizes show that the picture was
    // not scaled down, and they keep the pixel reads below inside both images.
    ASSERT_EQ(icon.size(), QSize(art.width(), art.height()));
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            ASSERT_EQ(icon.pixel(x, y), rgbOf(art.pixel(x, y))) << x << ", " << y;
}

TEST(Window, FirstActivationMaximisesItAndTheGamePanelIsCentredInIt)
{
    GameWindow game;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    QTRY_VERIFY(game.window().isMaximized());

    const QSize screen = game.window().screen()->availableGeometry().size();
    EXPECT_EQ(game.window().size(), screen);
    EXPECT_EQ(QSize(game.form().Width, game.form().Height), screen);
    const QWidget& panel = *game.window().widgets().widgetOf(game.form().Panelmain);
    EXPECT_EQ(panel.geometry().center().x() - game.window().rect().center().x(), 0);
    // QRect::center drops half pixels, so a centred panel may be one off: 600 high at top 49 in a
    // window 699 high, its middle is 348 against the window's 349.
    EXPECT_LE(std::abs(panel.geometry().center().y() - game.window().rect().center().y()), 1);
}

TEST(Window, ResizeReachesTheFormAndItsPanelFollows)
{
    GameWindow game;
    QTRY_VERIFY(game.window().isMaximized()); // the first activation has come and gone
    game.window().showNormal();
    game.window().resize(1000, 700);
    QTRY_COMPARE(game.window().size(), QSize(1000, 700));

    // Only the window's size is waited for; by then the form must already have been given the same
    // size.
    EXPECT_EQ(game.form().Width, 1000);
    EXPECT_EQ(game.form().Height, 700);
    const QWidget& panel = *game.window().widgets().widgetOf(game.form().Panelmain);
    EXPECT_EQ(panel.geometry(), QRect(game.form().Panelmain.Left, game.form().Panelmain.Top,
                                      game.form().Panelmain.Width, game.form().Panelmain.Height));
    // The comparison above would also hold if form and widget were wrong together, so this pins
    // the place itself: 100 pixels on either side of a panel 800 wide make up the 1000.
    EXPECT_EQ(panel.geometry().left(), 100);
}

TEST(Window, ClosesWhenTheFormClosesIt)
{
    SmallForm small;
    small.form.Close();
    // There is no wait after Close, so the window has to be hidden by the time Close returns.
    EXPECT_FALSE(small.window->isVisible());
}

} // namespace
} // namespace ui::qt::testing
