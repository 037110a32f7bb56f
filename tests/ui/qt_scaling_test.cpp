// The window at a whole-number scale: on two screens side by side, 1280 x 1024 and 3840 x 2160,
// it draws the layout at the largest scale that fits the screen it is on, follows it to the other
// screen, and honours a forced scale. The form keeps the layout's coordinates throughout.

#include "qt_game_window.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ui::qt::testing {
namespace {

QScreen& screenOfSize(int width)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().width() == width)
            return *screen;
    throw std::logic_error("no such screen in the test's configuration");
}

void moveToScreen(GameWindow& game, QScreen& screen)
{
    game.window().windowHandle()->setScreen(&screen);
    game.window().refresh();
}

// `widget` lies where the layout puts `control`, at `scale`.
void expectPlacedAtScale(const QWidget& widget, const ui::Control& control, int scale)
{
    EXPECT_EQ(widget.geometry(),
              QRect(control.Left * scale, control.Top * scale, control.Width * scale, control.Height * scale))
        << control.Name;
    EXPECT_EQ(widget.font().pixelSize(), control.Font->pixelSize * scale) << control.Name;
}

TEST(Scaling, FollowsTheWindowToALargerScreenAndBack)
{
    GameWindow game;
    auto& button = *game.form().find("Button1");
    const QWidget& widget = *game.window().widgets().widgetOf(button);
    moveToScreen(game, screenOfSize(1280));
    ASSERT_EQ(game.window().scale().ratio.screen, 1);
    expectPlacedAtScale(widget, button, 1);

    moveToScreen(game, screenOfSize(3840));
    EXPECT_EQ(game.window().scale().ratio.screen, 3);
    EXPECT_EQ(game.window().size(), QSize(801, 558) * 3);
    expectPlacedAtScale(widget, button, 3);
    expectPlacedAtScale(*game.window().widgets().widgetOf(game.form().get<ui::Edit>("HighText")),
                        game.form().get<ui::Edit>("HighText"), 3);
    // The form still sees the layout's own size, and centres Panelmain in it as before.
    EXPECT_EQ(game.form().Width, 801);
    EXPECT_EQ(game.form().Height, 558);
    EXPECT_EQ(game.form().Panelmain.Top, 7);

    moveToScreen(game, screenOfSize(1280));
    EXPECT_EQ(game.window().scale().ratio.screen, 1);
    expectPlacedAtScale(widget, button, 1);
}

TEST(Scaling, ForcedScaleHoldsOnAnyScreen)
{
    GameWindow game(ui::ScaleRule::fixed(2));
    moveToScreen(game, screenOfSize(3840));
    EXPECT_EQ(game.window().scale().ratio.screen, 2);
    expectPlacedAtScale(*game.window().widgets().widgetOf(*game.form().New), *game.form().New, 2);
}

TEST(Scaling, EveryPixelOfACarIsASolidBlock)
{
    GameWindow game;
    moveToScreen(game, screenOfSize(3840));
    const int scale = game.window().scale().ratio.screen;
    ASSERT_EQ(scale, 3);
    auto& car = game.form().get<ui::Image>("BilX");
    for (ui::Control* other : car.parent()->children())
        other->Visible = false;
    car.Left = 300;
    car.Visible = true;
    const QImage image = game.grab();
    const ui::Bitmap& picture = *car.Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = game.at(car, x, y);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    ASSERT_EQ(image.pixel(at + QPoint(dx, dy)), rgbOf(picture.pixel(x, y)))
                        << "pixel " << x << ", " << y;
        }
}

// The white pixels of the top view's caption ("Demo"): their bounding box, and whether each
// layout pixel's block among them is of one colour, as in a picture blown up.
struct Caption {
    QRect box;
    bool inBlocks = true;
};

Caption captionOf(GameWindow& game)
{
    const int scale = game.window().scale().ratio.screen;
    const QImage image = game.grab();
    const QWidget& view = *game.window().widgets().clientOf(&game.form().race().PanelSpel);
    const QRect area(view.mapTo(&game.window().client(), QPoint(0, 0)), view.size());
    Caption caption;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == rgbOf(ui::Color::White)) {
                caption.box |= QRect(x, y, 1, 1);
                const QPoint block(x - (x - area.left()) % scale, y - (y - area.top()) % scale);
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        caption.inBlocks = caption.inBlocks && image.pixel(block + QPoint(dx, dy)) == image.pixel(x, y);
            }
    return caption;
}

TEST(Scaling, TextIsDrawnInAFontOfTheScaledSize)
{
    GameWindow game;
    for (auto& sprite : game.form().get<ui::Panel>("PanelSpel").children())
        sprite->Visible = false;
    moveToScreen(game, screenOfSize(1280));
    const Caption unscaled = captionOf(game);
    moveToScreen(game, screenOfSize(3840));
    const Caption scaled = captionOf(game);

    ASSERT_FALSE(unscaled.box.isEmpty());
    EXPECT_NEAR(scaled.box.height(), 3 * unscaled.box.height(), 3);
    EXPECT_NEAR(scaled.box.width(), 3 * unscaled.box.width(), 9);
    EXPECT_FALSE(scaled.inBlocks) << "the caption is a blown-up picture of the unscaled one";
}

// Whether every layout pixel of the ring `inset` layout pixels inside `control` is a solid block
// of `mark` where its place in the ring is even, counted from the ring's top-left corner across
// and down, and holds no pixel of `mark` where it is odd: a dotted ring, blown up.
bool dottedRing(GameWindow& game, const ui::Control& control, int inset, QRgb mark)
{
    const int scale = game.window().scale().ratio.screen;
    const QImage image = game.grab();
    const int right = control.Width - 1 - inset;
    const int bottom = control.Height - 1 - inset;
    for (int y = inset; y <= bottom; ++y)
        for (int x = inset; x <= right; ++x) {
            if (x != inset && x != right && y != inset && y != bottom)
                continue;
            const bool dot = (x - inset + y - inset) % 2 == 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if ((image.pixel(game.at(control, x, y) + QPoint(dx, dy)) == mark) != dot)
                        return false;
        }
    return true;
}

TEST(Scaling, AFocusedButtonShowsTheDottedFocusMarkInLayoutPixelsAtEveryScale)
{
    GameWindow game;
    game.window().showActive();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window())) << "the focus is real only in the active window";
    const ui::Button& button = *game.form().New;
    constexpr int Inset = 3;
    // The platform's mark is drawn in the inverse of the face, so it shows on any face.
    const QColor face = game.window().widgets().widgetOf(button)->palette().button().color();
    const QRgb mark = qRgb(face.red() ^ 0xFF, face.green() ^ 0xFF, face.blue() ^ 0xFF);
    for (const int width : {1280, 3840}) {
        moveToScreen(game, screenOfSize(width));

        EXPECT_FALSE(dottedRing(game, button, Inset, mark)) << "a button without the focus, on " << width;
        game.form().moveFocus(*game.form().New);
        EXPECT_TRUE(dottedRing(game, button, Inset, mark)) << "on " << width;
        game.form().moveFocus(game.form().get<ui::Button>("Button1"));
    }
}

// Two screens side by side, the small one first, so a window starts on it.
constexpr char TwoScreens[] = R"({"screens": [
    {"name": "small", "x": 0, "y": 0, "width": 1280, "height": 1024},
    {"name": "large", "x": 1280, "y": 0, "width": 3840, "height": 2160}]})";

} // namespace
} // namespace ui::qt::testing

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly) || config.write(ui::qt::testing::TwoScreens) < 0)
        return EXIT_FAILURE;
    config.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
