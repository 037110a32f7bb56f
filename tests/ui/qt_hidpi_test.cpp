// The window on a screen with twice the pixel density: the pixel art is scaled up sharp, each
// picture pixel a solid 2 x 2 block, with no blended colours at the edges.

#include "qt_game_window.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ui::qt::testing {
namespace {

constexpr int Scale = 2;

// Shows a sprite alone in its view and grabs the window at the device's pixels.
QImage grabWithSpriteAt(GameWindow& game, ui::Image& sprite)
{
    for (ui::Control* other : sprite.parent()->children())
        other->Visible = false;
    sprite.Left = 300;
    sprite.Visible = true;
    QImage image = game.grab();
    EXPECT_EQ(image.devicePixelRatio(), Scale);
    return image;
}

TEST(HighDpi, CarPixelsBecomeSolidBlocks)
{
    GameWindow game;
    auto& car = game.form().get<ui::Image>("BilX");
    const QImage image = grabWithSpriteAt(game, car);
    const ui::Bitmap& picture = *car.Picture();

    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = game.at(car, x, y) * Scale;
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx)
                    ASSERT_EQ(image.pixel(at + QPoint(dx, dy)), rgbOf(picture.pixel(x, y)))
                        << "pixel " << x << ", " << y;
        }
}

TEST(HighDpi, StretchedLineShowsOnlyItsOwnColours)
{
    GameWindow game;
    auto& line = game.form().get<ui::Image>("Goal");
    const QImage image = grabWithSpriteAt(game, line);
    const QWidget& view = *game.window().widgets().clientOf(line.parent());
    const QRect shown = QRect(game.at(line), QSize(line.Width, line.Height)) &
                        QRect(view.mapTo(&game.window().client(), QPoint(0, 0)), view.size());
    const QRect area(shown.topLeft() * Scale, shown.size() * Scale);

    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == rgbOf(ui::Color::Black) || pixel == rgbOf(ui::Color::White))
                << "blended colour at " << x << ", " << y;
        }
}

} // namespace
} // namespace ui::qt::testing

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_SCALE_FACTOR", "2", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
