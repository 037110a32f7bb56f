/*
 * These tests hold each picture of the game to a fixed size, background colour and exact set of
 * colours, and then check shapes pixel by pixel. The general checks run from two tables: one row
 * per picture, and one row per family of pictures that comes in several colours. The tests after
 * them look at single pictures: the car's outline and tail lights, its silhouette, the marker's
 * frame, the lamp's roundness and the car inside the icon. They read pixels through the bitmap
 * interface alone, so a picture may be drawn in another way as long as these properties hold.
 */
#include "shell/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ui::Color;

// Being a set, the result says which colours occur but not how often or where. Comparing it for
// equality therefore catches both a missing colour and a single stray pixel of an extra one.
std::set<Color> colorsOf(const ui::Bitmap& bitmap)
{
    std::set<Color> colors;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            colors.insert(bitmap.pixel(x, y));
    return colors;
}

// One row of the picture table. The picture is held as a function rather than as a finished
// bitmap, so that a test can ask for it more than once and compare the results.
struct PictureCase {
    std::string name;
    std::function<ui::Picture()> make;
    int width;
    int height;
    Color background;
    std::set<Color> colors;
};

// Builds a row for each colour version as well as for the single pictures. The number of the
// colour goes into the name because test names must be unique within a suite.
std::vector<PictureCase> allPictures()
{
    std::vector<PictureCase> cases;
    // The lambda captures the colour by value, since it is called long after the loop variable has
    // gone.
    for (const Color body : pictures::BodyColors)
        cases.push_back({"car" + std::to_string(static_cast<int>(body)),
                         [body] { return pictures::car(body); },
                         28,
                         18,
                         Color::Olive,
                         {Color::Olive, Color::Black, Color::Silver, Color::Red, body}});
    cases.push_back({"silhouette", pictures::carSilhouette, 28, 18, Color::Olive, {Color::Olive, Color::White}});
    cases.push_back({"sandDot", pictures::sandDot, 3, 3, Color::Olive, {Color::Olive, Color::Black, Color::Yellow}});
    cases.push_back({"line", pictures::line, 5, 100, Color::Black, {Color::Black, Color::White}});
    for (const Color disc : pictures::LampColors)
        cases.push_back({"lamp" + std::to_string(static_cast<int>(disc)),
                         [disc] { return pictures::lamp(disc); },
                         20,
                         20,
                         Color::White,
                         {Color::White, Color::Black, disc}});
    for (const Color centre : pictures::MarkerColors)
        cases.push_back({"marker" + std::to_string(static_cast<int>(centre)),
                         [centre] { return pictures::marker(centre); },
                         4,
                         4,
                         Color::Black,
                         {Color::Black, centre}});
    cases.push_back({"icon",
                     pictures::icon,
                     32,
                     32,
                     Color::Olive,
                     {Color::Olive, Color::Green, Color::Black, Color::Silver, Color::Red, Color::Yellow}});
    return cases;
}

// The test framework finds this overload by argument lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

class EveryPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, HasItsSizeBackgroundAndColours)
{
    const auto& expected = GetParam();
    const auto picture = expected.make();
    // This has to be an ASSERT: the lines below dereference the picture, and an EXPECT would carry
    // on with a null one.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), expected.width);
    EXPECT_EQ(picture->height(), expected.height);
    EXPECT_EQ(picture->background(), expected.background);
    EXPECT_EQ(colorsOf(*picture), expected.colors);
}

// Compares the two handles, not the pixels, so a second bitmap with the same content would fail.
TEST_P(EveryPicture, IsMadeOnceAndShared) { EXPECT_EQ(GetParam().make(), GetParam().make()); }

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, testing::ValuesIn(allPictures()),
                         [](const auto& info) { return info.param.name; });

// A picture with versions in several colours: the versions may differ only where each shows its
// own colour, so that no version gets a stray pixel or a part in the wrong colour.
struct Family {
    std::string name;
    std::function<ui::Picture(Color)> make;
    std::vector<Color> colors;
    // The least number of pixels that must change with the colour. Without it, a family whose
    // versions were all identical would pass.
    int minimumColouredPixels;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

class EveryFamily : public testing::TestWithParam<Family> {};

// The first two versions decide which pixels are coloured: those where they differ. Every version,
// these two included, must then show its own colour there and match the first version elsewhere.
// The family needs at least two colours, or at(1) throws.
TEST_P(EveryFamily, VersionsDifferOnlyInTheirOwnColour)
{
    const auto& family = GetParam();
    const auto first = family.make(family.colors.at(0));
    const auto second = family.make(family.colors.at(1));
    int coloured = 0;
    for (int y = 0; y < first->height(); ++y) {
        for (int x = 0; x < first->width(); ++x) {
            const bool isColoured = first->pixel(x, y) != second->pixel(x, y);
            coloured += isColoured ? 1 : 0;
            for (const Color color : family.colors) {
                const auto version = family.make(color);
                // If the first two cars are yellow and navy at a pixel, a red version must be red
                // there; where both are black, it must be black too.
                const Color expected = isColoured ? color : first->pixel(x, y);
                ASSERT_EQ(version->pixel(x, y), expected)
                    << family.name << " version " << static_cast<int>(color) << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GE(coloured, family.minimumColouredPixels);
}

// The minimums work out at 168 of the car's 504 pixels, 128 for the lamp, and 4 for the marker,
// which is its whole 2 by 2 centre.
INSTANTIATE_TEST_SUITE_P(
    Pictures, EveryFamily,
    testing::Values(
        // The body is most of the car; a car that is mostly outline would not show its colour.
        Family{"car", pictures::car, {pictures::BodyColors.begin(), pictures::BodyColors.end()}, 28 * 18 / 3},
        Family{"lamp", pictures::lamp, {pictures::LampColors.begin(), pictures::LampColors.end()}, 16 * 16 / 2},
        Family{"marker", pictures::marker, {pictures::MarkerColors.begin(), pictures::MarkerColors.end()}, 4}),
    [](const auto& info) { return info.param.name; });

// Some of these colours do occur in the pictures, such as the car's olive background, but they are
// not offered as a version and so must throw.
TEST(Pictures, OtherColoursAreRefused)
{
    EXPECT_THROW(pictures::car(Color::Olive), std::invalid_argument);
    EXPECT_THROW(pictures::car(Color::White), std::invalid_argument);
    EXPECT_THROW(pictures::lamp(Color::Yellow), std::invalid_argument);
    EXPECT_THROW(pictures::marker(Color::Lime), std::invalid_argument);
}

// Tells whether a pixel has background, or the end of the bitmap, directly left, right, above or
// below it. Diagonal neighbours do not count. The pixel itself is not examined, so the caller must
// first make sure that it belongs to the shape.
bool onShapeEdge(const ui::Bitmap& bitmap, int x, int y)
{
    const auto outside = [&](int nx, int ny) {
        // The range checks come first so that pixel() is never asked for a position outside the
        // bitmap.
        return nx < 0 || ny < 0 || nx >= bitmap.width() || ny >= bitmap.height() ||
               bitmap.pixel(nx, ny) == bitmap.background();
    };
    return outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
}

// An edge pixel may be black outline or red tail light. Any other colour there, body or silver,
// means that the outline is open at that point.
TEST(CarPicture, BodyNeverTouchesTheTrack)
{
    for (const Color body : {Color::Yellow, Color::Navy}) {
        const auto car = pictures::car(body);
        for (int y = 0; y < car->height(); ++y) {
            for (int x = 0; x < car->width(); ++x) {
                if (car->pixel(x, y) != car->background() && onShapeEdge(*car, x, y)) {
                    EXPECT_TRUE(car->pixel(x, y) == Color::Black || car->pixel(x, y) == Color::Red)
                        << "outline gap at " << x << "," << y;
                }
            }
        }
    }
}

TEST(CarPicture, HasOliveCorners)
{
    const auto car = pictures::car(Color::Yellow);
    for (const auto& [x, y] : {std::pair{0, 0}, {27, 0}, {0, 17}, {27, 17}})
        EXPECT_EQ(car->pixel(x, y), Color::Olive) << x << "," << y;
}

// Counts vertical runs of red in column 0, not red pixels: a light covering rows 3 to 5 counts
// once, at row 3, because rows 4 and 5 have red above them.
TEST(CarPicture, HasTwoTailLightsOnTheLeftEdge)
{
    const auto car = pictures::car(Color::Yellow);
    int lights = 0;
    for (int y = 0; y < car->height(); ++y) {
        const bool red = car->pixel(0, y) == Color::Red;
        const bool redAbove = y > 0 && car->pixel(0, y - 1) == Color::Red;
        lights += red && !redAbove ? 1 : 0;
    }
    EXPECT_EQ(lights, 2);
}

// Olive is the background of both pictures, so every car pixel of another colour must be white
// here and every olive one must stay olive.
TEST(CarSilhouette, CoversExactlyTheCar)
{
    const auto car = pictures::car(Color::Yellow);
    const auto silhouette = pictures::carSilhouette();
    for (int y = 0; y < car->height(); ++y)
        for (int x = 0; x < car->width(); ++x)
            EXPECT_EQ(silhouette->pixel(x, y), car->pixel(x, y) == Color::Olive ? Color::Olive : Color::White)
                << x << "," << y;
}

TEST(MarkerPicture, CentreHasItsColourInABlackFrame)
{
    for (const Color centre : pictures::MarkerColors) {
        const auto marker = pictures::marker(centre);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inCentre = x >= 1 && x <= 2 && y >= 1 && y <= 2;
                EXPECT_EQ(marker->pixel(x, y), inCentre ? centre : Color::Black) << x << "," << y;
            }
    }
}

// The bitmap is 20 by 20, so its true centre lies between pixels 9 and 10; the walks start at 10,
// 10.
TEST(LampPicture, DiscIsRingedInBlack)
{
    for (const Color disc : pictures::LampColors) {
        const auto lamp = pictures::lamp(disc);
        EXPECT_EQ(lamp->pixel(10, 10), disc);
        // From the centre outwards along each axis: disc, then black ring, then the white ground.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // Holds each run of equal pixels once, so the thickness of disc and ring does not
            // matter. A walk that met one colour only would make at(1) throw and fail the test.
            std::vector<Color> seen;
            for (int x = 10, y = 10; x >= 0 && y >= 0 && x < 20 && y < 20; x += dx, y += dy)
                if (seen.empty() || seen.back() != lamp->pixel(x, y))
                    seen.push_back(lamp->pixel(x, y));
            EXPECT_EQ(seen.front(), disc);
            EXPECT_EQ(seen.at(1), Color::Black);
        }
    }
}

// Mirroring left to right, top to bottom and across the diagonal together cover all the symmetries
// of a square. Index 19 - x pairs column 0 with 19 and column 9 with 10.
TEST(LampPicture, IsRound)
{
    const auto lamp = pictures::lamp(Color::Gray);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(lamp->pixel(x, y), lamp->pixel(19 - x, y)) << x << "," << y;
            EXPECT_EQ(lamp->pixel(x, y), lamp->pixel(x, 19 - y)) << x << "," << y;
            EXPECT_EQ(lamp->pixel(x, y), lamp->pixel(y, x)) << x << "," << y;
        }
    }
}

TEST(IconPicture, ShowsThePlayerCarAboveGreen)
{
    const auto icon = pictures::icon();
    const auto car = pictures::car(Color::Yellow);
    // Compares only the car's own pixels and skips its background, so the icon may show anything
    // around the car.
    const auto carAt = [&](int left, int top) {
        for (int y = 0; y < car->height(); ++y)
            for (int x = 0; x < car->width(); ++x)
                if (car->pixel(x, y) != car->background() && icon->pixel(left + x, top + y) != car->pixel(x, y))
                    return false;
        return true;
    };
    // Stays at -1 until a match is found. The car fits at tops 0 to 14 and lefts 0 to 4 of the 32
    // by 32 icon, and the search ends after the first row that matches.
    int carTop = -1;
    for (int top = 0; top + car->height() <= icon->height() && carTop < 0; ++top)
        for (int left = 0; left + car->width() <= icon->width(); ++left)
            if (carAt(left, top))
                carTop = top;
    ASSERT_GE(carTop, 0) << "the yellow car is not in the icon";
    for (int y = 0; y < icon->height(); ++y) {
        for (int x = 0; x < icon->width(); ++x) {
            if (icon->pixel(x, y) == Color::Green) {
                // With the car's top at row 5, for example, green may begin at row 23, just below
                // its 18 rows.
                EXPECT_GE(y, carTop + car->height()) << "green beside or above the car at " << x << "," << y;
            }
        }
    }
}

} // namespace
