#include "ui/fitting_scale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FitCase {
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

TEST(WindowScaleOn, AForcedScaleWinsOverTheFit)
{
    EXPECT_EQ(ui::windowScaleOn({3840, 2160}, 1.0, {801, 558}, 2), 2);
    EXPECT_EQ(ui::windowScaleOn({3840, 2160}, 1.0, {801, 558}, std::nullopt), 3);
}

} // namespace
