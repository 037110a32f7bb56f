/*
 * Compares rowText with rows written out by hand, in two parameterised suites. The first goes
 * through the spacing after the time and the characters that a name may not bring into a line; the
 * second gives names around the length of the longest line and checks where they are cut. Both
 * suites take the test's name from the struct's first field, so it must hold letters and digits
 * without spaces.
 */
#include "highscore/row_text.h"

#include "highscore/high_file_format.h"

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

void PrintTo(const RowTextCase& c, std::ostream* os) { *os << c.name; }

class RowTextTest : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTextTest, MadeFromTimeUnitAndName)
{
    const auto& c = GetParam();
    EXPECT_EQ(rowText(c.t, c.player), c.expected);
}

using namespace std::string_literals;

// The spacing follows the value, not the width: below 1000, as with 642 and -7, two spaces come
// before "ms", and from 1000 on one. The literal "a\x1a" stands apart from "b" because \x1ab would
// be read as one escape, and the s suffix keeps the NUL after the x in the string.
INSTANTIATE_TEST_SUITE_P(
    Table, RowTextTest,
    ::testing::Values(RowTextCase{"FourDigits", 5500, "Vintok", "5500 ms   Vintok"},
                      RowTextCase{"ThreeDigitsTakeTwoSpaces", 642, "Vintok", "642  ms   Vintok"},
                      RowTextCase{"NineHundredNinetyNine", 999, "A", "999  ms   A"},
                      RowTextCase{"OneThousand", 1000, "A", "1000 ms   A"},
                      RowTextCase{"FiveDigitsGetNoPadding", 12345, "A", "12345 ms   A"},
                      RowTextCase{"Negative", -7, "A", "-7  ms   A"}, RowTextCase{"EmptyName", 700, "", "700  ms   "},
                      RowTextCase{"NameNotTrimmed", 700, "  Bo  ", "700  ms     Bo  "},
                      RowTextCase{"NonAsciiKept", 700, "Åsa Öberg €", "700  ms   Åsa Öberg €"},
                      RowTextCase{"LineBreaksBecomeSpaces", 700, "a\r\nb\nc\rd", "700  ms   a  b c d"},
                      RowTextCase{"CtrlZBecomesSpace", 700,
                                  "a\x1a"
                                  "b",
                                  "700  ms   a b"},
                      RowTextCase{"OtherControlsBecomeSpaces", 700,
                                  "\t\x01\x7f"
                                  "x\0"s,
                                  "700  ms      x "}),
    [](const auto& info) { return std::string(info.param.name); });

// "700  ms   " takes ten of the line's bytes; a longer name is cut in characters, not in bytes.
struct LongNameCase {
    const char* name;
    std::string player;
    std::string expected;
};

void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.name; }

class LongNameTest : public ::testing::TestWithParam<LongNameCase> {};

TEST_P(LongNameTest, RowTextIsCutToTheFilesLongestLine)
{
    EXPECT_EQ(rowText(700, GetParam().player), "700  ms   " + GetParam().expected);
}

std::string repeated(const std::string& piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

constexpr std::size_t NameRoom = MaxLineLength - 10;

// In the last case NameRoom + 5 letters of two bytes each come back as NameRoom letters, which is
// 2 * NameRoom bytes; a cut by bytes would keep half as many.
INSTANTIATE_TEST_SUITE_P(
    Table, LongNameTest,
    ::testing::Values(LongNameCase{"FillsTheLine", std::string(NameRoom, 'a'), std::string(NameRoom, 'a')},
                      LongNameCase{"OneCharacterOver", std::string(NameRoom + 1, 'a'), std::string(NameRoom, 'a')},
                      LongNameCase{"TenMegabytes", std::string(10'000'000, 'a'), std::string(NameRoom, 'a')},
                      LongNameCase{"TwoByteCharacters", repeated("Å", NameRoom + 5), repeated("Å", NameRoom)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace highscore
