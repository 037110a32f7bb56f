/*
 * Checks the number helpers the race relies on: random draws, rounding, and reading and writing
 * number captions. Random carries its state in RandSeed, so a draw depends on the draws before it,
 * while the ui conversions are checked as plain functions of their input.
 */
#include "race/race_state.h"
#include "tests/support/case_printer.h"
#include "ui/failure.h"
#include "ui/numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_support::PrintTo;

TEST(Random, FirstDrawsOfTheGameFromSeedZero)
{
    race::RaceState state;
    std::vector<int> draws;
    for (const int n : {2, 2, 2, 2, 11})
        draws.push_back(state.Random(n));
    // The seed steps once per draw, and its upper part is scaled by n: the fifth seed, 1172187917,
    // times 11 and divided by 2^32 is just above 3.
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 1, 0, 3}));
    EXPECT_EQ(state.RandSeed, 1172187917u);
}

TEST(Random, StaysInRangeAtTheTopOfTheSeed)
{
    race::RaceState state;
    state.RandSeed = 0xFFFFFFFFu; // the next seed is 0xFFFFFFFF * 134775813 + 1, near the top
    for (int i = 0; i < 1000; ++i) {
        const int draw = state.Random(300);
        // A seed above 2^31 taken as signed would give a negative draw.
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 300);
    }
}

struct RoundingCase {
    double value;
    int rounded;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, GoesToTheNearestIntegerWithHalvesToEven)
{
    EXPECT_EQ(ui::rounded(GetParam().value), GetParam().rounded);
}

// 0.5, 2.5 and -0.5 tell this rule from rounding halves away from zero, which would give 1, 3 and
// -1.
INSTANTIATE_TEST_SUITE_P(Values, Rounding,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2}, RoundingCase{2.5, 2},
                                           RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2}, RoundingCase{0.49, 0},
                                           RoundingCase{0.51, 1}, RoundingCase{18000.0, 18000},
                                           RoundingCase{14.999999, 15}));

TEST(NumberText, ClockCaptionsReadAsNumbersAndWriteBackShortest)
{
    EXPECT_EQ(ui::textFromNumber(ui::numberFromText("000") + 1), "1");
    EXPECT_EQ(ui::textFromNumber(ui::numberFromText("000")), "0");
    EXPECT_EQ(ui::textFromNumber(ui::numberFromText("998")), "998");
    EXPECT_EQ(ui::textFromNumber(ui::numberFromText("1234") + 1), "1235");
}

TEST(NumberText, TextThatIsNoNumberFails)
{
    EXPECT_THROW(ui::numberFromText("W.O."), ui::Failure);
    EXPECT_THROW(ui::numberFromText(""), ui::Failure);
}

} // namespace
