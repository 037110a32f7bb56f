#include "highscore/row_text.h"

#include <gtest/gtest.h>

#include <string>

namespace highscore {
namespace {

struct RowTextCase {
    const char* name;
    std::int32_t t;
    std::string player;
    std::string expected;
};

void PrintTo(const RowTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class RowTextTest : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTextTest, MadeFromTimeUnitAndName)
{
    const auto& c = GetParam();
    EXPECT_EQ(rowText(c.t, c.player), c.expected);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, RowTextTest,
    ::testing::Values(
        RowTextCase{"FourDigits", 5500, "Vintok", "5500 ms   Vintok"},
        RowTextCase{"ThreeDigitsTakeTwoSpaces", 642, "Vintok", "642  ms   Vintok"},
        RowTextCase{"NineHundredNinetyNine", 999, "A", "999  ms   A"},
        RowTextCase{"OneThousand", 1000, "A", "1000 ms   A"},
        RowTextCase{"FiveDigitsGetNoPadding", 12345, "A", "12345 ms   A"},
        RowTextCase{"Negative", -7, "A", "-7  ms   A"},
        RowTextCase{"EmptyName", 700, "", "700  ms   "},
        RowTextCase{"NameNotTrimmed", 700, "  Bo  ", "700  ms     Bo  "},
        RowTextCase{"NonAsciiKept", 700, "Åsa Öberg €", "700  ms   Åsa Öberg €"},
        RowTextCase{"LineBreaksBecomeSpaces", 700, "a\r\nb\nc\rd", "700  ms   a  b c d"},
        RowTextCase{"CtrlZBecomesSpace", 700, "a\x1a" "b", "700  ms   a b"},
        RowTextCase{"OtherControlsBecomeSpaces", 700, "\t\x01\x7f" "x\0"s, "700  ms      x "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace highscore
