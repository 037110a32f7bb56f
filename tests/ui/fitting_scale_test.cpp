/*
 * Checks the arithmetic that fits a form of 801 by 558 layout pixels onto screens and windows of
 * other sizes. One group of tests covers whole scales, including how the desktop's own scale is
 * counted in. The other covers exact fractions that fill a resized window, and the rounding that
 * turns layout coordinates into screen pixels and back.
 */
#include "ui/fitting_scale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FitCase {
    // The scale is the smaller of the two whole quotients, but at least 1. For 2560 x 1440, 2560 /
    // 801 gives 3 and 1440 / 558 gives 2, so the answer is 2; 640 x 480 is too small for the form
    // and still gets 1.
    ui::Size screen;
    int scale;
};

void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.screen.width << "x" << fit.screen.height; }

class FittingScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingScale, IsTheLargestWholeScaleAtWhichTheFormFits)
{
    EXPECT_EQ(ui::fittingScale(GetParam().screen, {801, 558}), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Screens, FittingScale,
                         ::testing::Values(FitCase{{1280, 1024}, 1}, FitCase{{1920, 1080}, 1}, FitCase{{2560, 1440}, 2},
                                           FitCase{{3840, 2160}, 3}, FitCase{{5120, 2880}, 5}, FitCase{{640, 480}, 1}));

struct DesktopCase {
    // The total scale wanted, in device pixels per layout pixel. Divided by the desktop's ratio it
    // is rounded down, but not below 1: 3 at 2.0 is 1.5 and gives 1, and 1 at 2.0 also gives 1.
    int devicePixels;
    double devicePixelRatio;
    int windowScale;
};

void PrintTo(const DesktopCase& desktop, std::ostream* out)
{
    *out << desktop.devicePixels << " at " << desktop.devicePixelRatio;
}

class DesktopScale : public ::testing::TestWithParam<DesktopCase> {};

// The desktop's own scale is part of the total: the window adds only what it leaves to reach it.
TEST_P(DesktopScale, CountsTowardTheTotal)
{
    EXPECT_EQ(ui::windowScale(GetParam().devicePixels, GetParam().devicePixelRatio), GetParam().windowScale);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DesktopScale,
                         ::testing::Values(DesktopCase{3, 1.0, 3}, DesktopCase{4, 2.0, 2}, DesktopCase{3, 2.0, 1},
                                           DesktopCase{1, 2.0, 1}, DesktopCase{2, 1.0, 2}));

TEST(WholeWindowScale, AFixedScaleWinsOverTheFit)
{
    // Three times the form would fit here, as the next line shows, but the fixed 2 is kept.
    EXPECT_EQ(ui::wholeWindowScale({3840, 2160}, 1.0, {801, 558}, ui::ScaleRule::fixed(2)), 2);
    EXPECT_EQ(ui::wholeWindowScale({3840, 2160}, 1.0, {801, 558}, ui::ScaleRule::whole()), 3);
    // The screen size is in device pixels, so 3 still fits; the desktop supplies 2 of it, and 1.5
    // rounds down to 1.
    EXPECT_EQ(ui::wholeWindowScale({3840, 2160}, 2.0, {801, 558}, ui::ScaleRule::whole()), 1);
}

struct RatioCase {
    ui::Size window;
    // A numerator and denominator in lowest terms. At 1920 x 1080 the height is the tighter side,
    // and 1080 / 558 reduces to 60 / 31. Unlike a whole scale it may go below 1, as 640 / 801
    // does.
    ui::Scale scale;
};

void PrintTo(const RatioCase& ratio, std::ostream* out) { *out << ratio.window.width << "x" << ratio.window.height; }

class FittingRatio : public ::testing::TestWithParam<RatioCase> {};

// The layout fills the window's height or its width, whichever comes first, to the last pixel.
TEST_P(FittingRatio, FillsTheNarrowerSide)
{
    const ui::Scale scale = ui::fittingRatio(GetParam().window, {801, 558});
    EXPECT_EQ(scale, GetParam().scale);
    EXPECT_LE(scale.toScreen(801), GetParam().window.width);
    EXPECT_LE(scale.toScreen(558), GetParam().window.height);
    EXPECT_TRUE(scale.toScreen(801) == GetParam().window.width || scale.toScreen(558) == GetParam().window.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, FittingRatio,
                         ::testing::Values(RatioCase{{1920, 1080}, {60, 31}}, RatioCase{{1280, 1024}, {1280, 801}},
                                           RatioCase{{1602, 1116}, {2, 1}}, RatioCase{{3840, 2160}, {120, 31}},
                                           RatioCase{{1920, 1053}, {117, 62}}, RatioCase{{801, 558}, {1, 1}},
                                           RatioCase{{640, 480}, {640, 801}}, RatioCase{{1024, 500}, {250, 279}},
                                           RatioCase{{400, 300}, {400, 801}}));

TEST(Scale, MapsLayoutCoordinatesToTheNearestScreenPixel)
{
    const ui::Scale scale{60, 31}; // 1920 x 1080
    EXPECT_EQ(scale.toScreen(0), 0);
    EXPECT_EQ(scale.toScreen(1), 2);
    EXPECT_EQ(scale.toScreen(558), 1080);
    // Rounding mirrors around zero: 60 / 31 is about 1.94, so 1 goes to 2 and -1 to -2.
    EXPECT_EQ(scale.toScreen(-1), -2);
    EXPECT_EQ(scale.toScreen(-30), -scale.toScreen(30));
    EXPECT_EQ(scale.toLayout(1920), 992);
    EXPECT_EQ(scale.toLayout(1080), 558);
    EXPECT_EQ(scale.wholeAbove(), 2);
    EXPECT_EQ(scale.nearestWhole(), 2);
    EXPECT_FALSE(scale.isWhole());
    EXPECT_EQ((ui::Scale{1280, 801}).nearestWhole(), 2);
    EXPECT_EQ((ui::Scale{1024, 801}).nearestWhole(), 1);
}

TEST(Scale, AWholeScaleMultipliesExactly)
{
    const ui::Scale scale = ui::Scale::of(1116, 558);
    EXPECT_EQ(scale, ui::Scale::whole(2));
    EXPECT_TRUE(scale.isWhole());
    for (int x : {-7, 0, 1, 400, 801})
        EXPECT_EQ(scale.toScreen(x), 2 * x);
    // The whole number above an already whole scale is that scale itself, not the next one.
    EXPECT_EQ(scale.wholeAbove(), 2);
    EXPECT_EQ(scale.nearestWhole(), 2);
}

// A box keeps its width within one pixel wherever it moves, and neighbours meet.
TEST(Scale, ABoxMovedKeepsItsWidthWithinOnePixel)
{
    const ui::Scale scale{60, 31};
    // Twenty layout pixels are about 38.7 on screen, so rounding both edges gives 38 or 39.
    // Starting at -40 takes the box across zero, where a change of rounding direction would show.
    for (int left = -40; left < 800; ++left) {
        const int width = scale.toScreen(left + 20) - scale.toScreen(left);
        EXPECT_GE(width, 38);
        EXPECT_LE(width, 39);
    }
}

} // namespace
