/*
 * Checks the byte format of the score table in memory: parse turns bytes into a table and an
 * optional error, and format turns a table back into bytes. Three parameterized suites send case
 * data through parseText: files that load, single time lines, and files that fail and must yield
 * startupDefaults(). Two plain tests then cover format and a full round trip. Cases cut the shared
 * ten time lines and ten text lines by byte offset, so changing those constants moves the offsets
 * too.
 */
#include "highscore/high_file_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace highscore {
namespace {

using namespace std::string_literals;

// Puts end after the last text too, so a case that needs an unterminated last line has to cut it
// off again.
std::string lines(const std::vector<std::string>& texts, const std::string& end = "\r\n")
{
    std::string bytes;
    for (const auto& text : texts)
        bytes += text + end;
    return bytes;
}

// A file's time lines and text lines, one of each for every row of the table.
const std::string TimeLines = lines({"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"});
const std::string TextLines = lines({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});

// Builds the table expected from TimeLines and the given texts. Rows past the end of texts keep an
// empty string, as a file with too few text lines must give. More than ten texts would be copied
// past the end of the array.
HighTable table(const std::vector<std::string>& texts)
{
    HighTable t;
    t.times = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    std::copy(texts.begin(), texts.end(), t.texts.begin());
    return t;
}

LoadResult parseText(const std::string& bytes) { return parse(std::span<const char>(bytes.data(), bytes.size())); }

struct GoodFileCase {
    const char* name;
    std::string bytes;
    HighTable expected;
};

// GoogleTest finds this by argument lookup and prints the name in a failure instead of a dump of
// the object's bytes.
void PrintTo(const GoodFileCase& c, std::ostream* os) { *os << c.name; }

class GoodFileTest : public ::testing::TestWithParam<GoodFileCase> {};

TEST_P(GoodFileTest, LoadsWithoutComplaint)
{
    const auto loaded = parseText(GetParam().bytes);
    // The text after << is evaluated only when the check fails, so error is dereferenced only when
    // it holds a value.
    EXPECT_FALSE(loaded.error.has_value()) << loaded.error->what();
    EXPECT_EQ(loaded.table, GetParam().expected);
}

const std::vector<std::string> Letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
const std::string LongestLine(MaxLineLength, 'x');

HighTable outOfOrder()
{
    auto t = table(Letters);
    t.times = {9000, 100, 8000, 200, 7000, 300, 6000, 400, 5000, 500};
    return t;
}

// A line ends at CR, and one LF right after it is skipped, so "a\r\n\nb\r\n" gives "a" and "\nb".
// The literals around \x1a are split because the "c" that follows is a hex digit and would be
// taken into the escape. The s suffix on "\0x" keeps the zero byte at which a plain C string would
// end. Bytes 0x81 and 0x9d have no character in Windows-1252 and load as U+0081 and U+009D.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodFileTest,
    ::testing::Values(
        GoodFileCase{"TwentyLines", TimeLines + TextLines, table(Letters)},
        GoodFileCase{"NoLineEndAfterTheLast", TimeLines + TextLines.substr(0, TextLines.size() - 2), table(Letters)},
        GoodFileCase{"LinesPastTwentyIgnored", TimeLines + TextLines + lines({"junk", "-1", "x"}), table(Letters)},
        GoodFileCase{"FewerRowsThanTimes", TimeLines + lines({"a", "b", "c"}), table({"a", "b", "c"})},
        GoodFileCase{"OnlyTheTimes", TimeLines, table({})},
        GoodFileCase{"CtrlZEndsTheText",
                     TimeLines + "a\r\nb\x1a"
                                 "c\r\nd\r\n",
                     table({"a", "b"})},
        GoodFileCase{"NothingAfterCtrlZCounts", TimeLines + "\x1a" + TextLines, table({})},
        GoodFileCase{"LoneCrEndsALine",
                     lines({"100", "200", "300", "400", "500"}, "\r") + lines({"600", "700", "800", "900", "1000"}) +
                         TextLines,
                     table(Letters)},
        GoodFileCase{"LfWithoutCrBelongsToTheText", TimeLines + "a\nb\r\n\nc\r\n", table({"a\nb", "\nc"})},
        GoodFileCase{"OnlyOneLfAfterCrIsSkipped", TimeLines + "a\r\n\nb\r\n", table({"a", "\nb"})},
        GoodFileCase{"TextsKeptAsTheyStand", TimeLines + lines({"  spaced  ", "", "123"}),
                     table({"  spaced  ", "", "123"})},
        GoodFileCase{"Windows1252BytesReadAsTheirCharacters", TimeLines + lines({"J\xf6rg \x80", "\x81\x9d", "\0x"s}),
                     table({"Jörg €", "\u0081\u009d", "\0x"s})},
        GoodFileCase{"OutOfOrderRowsLoadUnchanged",
                     lines({"9000", "100", "8000", "200", "7000", "300", "6000", "400", "5000", "500"}) + TextLines,
                     outOfOrder()},
        GoodFileCase{"TextOfTheLongestLine", TimeLines + lines({LongestLine}), table({LongestLine})},
        GoodFileCase{"LongLinePastTwentyIgnored", TimeLines + TextLines + lines({LongestLine + "x"}), table(Letters)}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimeLineCase {
    std::string line;
    std::optional<std::int32_t> value; // nullopt: not a valid integer
};

void PrintTo(const TimeLineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class TimeLineTest : public ::testing::TestWithParam<TimeLineCase> {};

TEST_P(TimeLineTest, ConvertsAsAWholeToA32BitInteger)
{
    const auto& c = GetParam();
    // Swaps the first time line for the case's line: substr(5) drops the five bytes of "100\r\n".
    // The other nineteen lines are valid, so an error can only come from this one.
    const auto loaded = parseText(c.line + "\r\n" + TimeLines.substr(5) + TextLines);
    if (c.value) {
        ASSERT_FALSE(loaded.error.has_value()) << loaded.error->what();
        EXPECT_EQ(loaded.table.times[0], *c.value);
        EXPECT_EQ(loaded.table.texts[0], "a");
    } else {
        ASSERT_TRUE(loaded.error.has_value());
        EXPECT_STREQ(loaded.error->what(), ("'" + c.line + "' is not a valid integer value").c_str());
        EXPECT_EQ(loaded.table, startupDefaults());
    }
}

// Both limits of a 32-bit integer pass and the next value beyond either fails. The lowest one is
// written as -2147483647 - 1 because the literal 2147483648 is too large for int before the minus
// sign is applied.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeLineTest,
    ::testing::Values(TimeLineCase{"0", 0}, TimeLineCase{"642", 642}, TimeLineCase{"-15", -15}, TimeLineCase{"+15", 15},
                      TimeLineCase{"007", 7}, TimeLineCase{"2147483647", 2147483647},
                      TimeLineCase{"-2147483648", -2147483647 - 1}, TimeLineCase{"2147483648", std::nullopt},
                      TimeLineCase{"-2147483649", std::nullopt}, TimeLineCase{"99999999999999999999", std::nullopt},
                      TimeLineCase{"", std::nullopt}, TimeLineCase{"12a", std::nullopt},
                      TimeLineCase{" 12", std::nullopt}, TimeLineCase{"12 ", std::nullopt},
                      TimeLineCase{"+", std::nullopt}, TimeLineCase{"-", std::nullopt},
                      TimeLineCase{"+-5", std::nullopt}, TimeLineCase{"--5", std::nullopt},
                      TimeLineCase{"0x10", std::nullopt}, TimeLineCase{"1e3", std::nullopt},
                      TimeLineCase{"12.0", std::nullopt}));

struct BadFileCase {
    const char* name;
    std::string bytes;
    std::string error;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, ReportsTheLineAndGivesTheStartupDefaults)
{
    const auto loaded = parseText(GetParam().bytes);
    ASSERT_TRUE(loaded.error.has_value());
    EXPECT_EQ(loaded.error->what(), GetParam().error);
    EXPECT_EQ(loaded.table, startupDefaults());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFileTest,
    ::testing::Values(BadFileCase{"Empty", "", "'' is not a valid integer value"},
                      BadFileCase{"FewerTimesThanRows", lines({"1", "2", "3"}), "'' is not a valid integer value"},
                      BadFileCase{"CtrlZAmongTheTimes",
                                  "1\r\n2\x1a"
                                  "3\r\n",
                                  "'' is not a valid integer value"},
                      BadFileCase{"TextWhereATimeBelongs", lines({"1", "2", "5500 ms   Vintok"}),
                                  "'5500 ms   Vintok' is not a valid integer value"},
                      BadFileCase{"Windows1252LineShownAsText", "\x80\xe9\r\n", "'€é' is not a valid integer value"},
                      BadFileCase{"TimeLinePastTheLongest", std::string(MaxLineLength + 1, '1') + "\r\n",
                                  "Line 1 of dunvik.qwe is longer than 1024 bytes"},
                      BadFileCase{"LongLineWithoutCr", "1\r\n" + std::string(5'000'000, '\n'),
                                  "Line 2 of dunvik.qwe is longer than 1024 bytes"},
                      BadFileCase{"TextLinePastTheLongest", TimeLines + lines({"a", "b", "c", "d", LongestLine + "x"}),
                                  "Line 15 of dunvik.qwe is longer than 1024 bytes"},
                      BadFileCase{"BadTimeBeforeALongLine", lines({"1", "x"}) + lines({LongestLine + "x"}),
                                  "'x' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Format, WritesTwentyCrLfLinesInWindows1252)
{
    auto t = table(Letters);
    t.times[0] = -5;
    t.texts[0] = "Jörg €";
    t.texts[1] = "日本";
    t.texts[2] = "";
    // substr(5) skips the first time and substr(9) skips the texts a, b and c, the rows changed
    // above. The two characters of "日本" have no Windows-1252 byte and become one question mark
    // each, not one for each UTF-8 byte.
    EXPECT_EQ(format(t), "-5\r\n" + TimeLines.substr(5) + "J\xf6rg \x80\r\n??\r\n\r\n" + TextLines.substr(9));
}

// Whatever a load accepts, a save writes back so that the next load reads the same table.
TEST(Format, ReadAndWriteAgainKeepsTheTableByteForByte)
{
    const std::string bytes =
        lines({"-1", "0", "+3", "007", "2147483647", "-2147483648", "9", "8", "7", "6"}) +
        lines({"\x81\x8d\x8f\x90\x9d", "a\nb", "\0"s, "\t\x7f", "", "\xff\xfe", "x", "y", "z", "w"});
    const auto loaded = parseText(bytes);
    ASSERT_FALSE(loaded.error.has_value()) << loaded.error->what();
    const auto written = format(loaded.table);
    // "+3" and "007" are written back as "3" and "7", so the time lines may differ in bytes and
    // are compared by value below. The byte comparison starts at the line end before \x81, the
    // first byte of the first text.
    EXPECT_EQ(written.substr(written.find("\r\n\x81")), bytes.substr(bytes.find("\r\n\x81")));
    EXPECT_EQ(parseText(written).table, loaded.table);
}

} // namespace
} // namespace highscore
