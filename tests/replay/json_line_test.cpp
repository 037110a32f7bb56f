/*
 * Checks the text that shell::JsonLine builds for numbers, strings and nested containers. A
 * JsonLine gathers its output over a chain of calls and hands it over through text(), so each test
 * starts a fresh one.
 */
#include "shell/json_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

std::string single(double value)
{
    shell::JsonLine json;
    json.value(value);
    return json.text();
}

struct DoubleCase {
    double value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows the expected text as the parameter.
void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.text; }

class DoubleText : public ::testing::TestWithParam<DoubleCase> {};

// The trace carries the speeds exactly: the shortest text that reads back to the same double.
TEST_P(DoubleText, IsTheShortestTextThatReadsBack)
{
    const auto [value, text] = GetParam();
    EXPECT_EQ(single(value), text);
    // Exact equality is meant: 0.1 + 0.2 needs all 17 digits, since "0.3" would read back as
    // another double.
    EXPECT_EQ(std::strtod(single(value).c_str(), nullptr), value);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DoubleText,
                         ::testing::Values(DoubleCase{15.0, "15"}, DoubleCase{1.0, "1"}, DoubleCase{0.0, "0"},
                                           DoubleCase{0.2 * 15.0, "3"}, DoubleCase{0.1 + 0.2, "0.30000000000000004"},
                                           DoubleCase{0.12, "0.12"}, DoubleCase{1.0 / 3, "0.3333333333333333"},
                                           DoubleCase{1e-7, "1e-07"},
                                           DoubleCase{13.000000000000002, "13.000000000000002"}));

TEST(JsonLine, RefusesANumberJsonCannotHold)
{
    shell::JsonLine json;
    EXPECT_THROW(json.value(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(json.value(std::numeric_limits<double>::infinity()), std::domain_error);
}

TEST(JsonLine, EscapesQuotesBackslashesAndControlCharacters)
{
    shell::JsonLine json;
    json.value(std::string_view("a\"b\\c\td\n\x01\x1f"
                                "é\x7f",
                                13));
    EXPECT_EQ(json.text(), "\"a\\\"b\\\\c\\u0009d\\u000a\\u0001\\u001fé\x7f\"");
}

TEST(JsonLine, PlacesCommasBetweenItemsAndKeepsTheKeyOrder)
{
    shell::JsonLine json;
    json.beginObject().key("t").value(0).key("z").beginArray();
    json.beginArray().value(88).value(true).endArray().beginArray().endArray().null().value("x");
    // 4294967295 is the largest 32-bit unsigned value; passed through a signed 32-bit integer it
    // would come out negative.
    json.endArray().key("a").value(std::uint32_t{4294967295u}).key("b").beginObject().endObject().endObject();
    EXPECT_EQ(json.text(), R"({"t":0,"z":[[88,true],[],null,"x"],"a":4294967295,"b":{}})");
}

} // namespace
