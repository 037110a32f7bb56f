/*
 * Checks the CP1252 conversions in both directions against the C library's iconv, byte by byte and
 * over the Basic Multilingual Plane, then a full round trip and a table of broken or unwritable
 * UTF-8. The reference can't judge the five undefined bytes, so the reading test skips them, the
 * writing test expects the same number back, and the round trip covers them in both directions.
 */
#include "highscore/cp1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <optional>
#include <string>

namespace highscore {
namespace {

// The C library's own converter serves as the reference; it leaves the five undefined bytes
// unconvertible, where the game keeps them as the control characters of the same number.
std::optional<std::string> iconvConvert(const char* to, const char* from, std::string in)
{
    const iconv_t converter = ::iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no iconv converter");
    // Room enough because each call here converts a single character, which takes at most four
    // bytes in UTF-8.
    std::array<char, 16> out{};
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const auto result = ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(converter);
    // Input left over counts as a failure too, so a result always stands for the whole input.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // outLeft counts down from 16: three bytes written leave 13, and the string takes 3.
    return std::string(out.data(), out.size() - outLeft);
}

std::string utf8Of(char32_t cp)
{
    const auto converted = iconvConvert("UTF-8", "UTF-32LE", std::string(reinterpret_cast<const char*>(&cp), 4));
    return converted.value();
}

constexpr std::array<unsigned char, 5> UndefinedBytes{0x81, 0x8D, 0x8F, 0x90, 0x9D};

// The parameter is wider than a byte so that code points can be tested too: U+0181 is not cut down
// to 0x81.
bool isUndefined(unsigned byte)
{
    return std::find(UndefinedBytes.begin(), UndefinedBytes.end(), byte) != UndefinedBytes.end();
}

TEST(Cp1252, EveryDefinedByteReadsAsTheReferenceConverterReadsIt)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (isUndefined(byte))
            continue;
        const std::string in(1, static_cast<char>(byte));
        EXPECT_EQ(cp1252ToUtf8(in), iconvConvert("UTF-8", "CP1252", in).value()) << byte;
    }
}

TEST(Cp1252, EveryBmpCharacterIsWrittenAsTheReferenceWritesItOrAsQuestionMark)
{
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form for utf8Of to return.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        const auto text = utf8Of(cp);
        const auto expected = isUndefined(cp) ? std::string(1, static_cast<char>(cp))
                                              : iconvConvert("CP1252", "UTF-8", text).value_or("?");
        ASSERT_EQ(utf8ToCp1252(text), expected) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(Cp1252, AllBytesSurviveAReadAndAWrite)
{
    std::string all;
    for (unsigned byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

struct UnwritableCase {
    const char* name;
    std::string text;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableTextTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableTextTest, StrayBytesAndFarCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableTextTest,
                         ::testing::Values(UnwritableCase{"LoneContinuation",
                                                          "a\x80"
                                                          "b",
                                                          "a?b"},
                                           UnwritableCase{"BadLead", "\xff\xfe", "??"},
                                           UnwritableCase{"Overlong", "\xc0\xaf", "??"},
                                           UnwritableCase{"OverlongEuro", "\xf0\x82\x82\xac", "????"},
                                           UnwritableCase{"Surrogate", "\xed\xa0\x80", "???"},
                                           UnwritableCase{"PastUnicode", "\xf4\x90\x80\x80", "????"},
                                           UnwritableCase{"CutShortAtTheEnd", "x\xe2\x82", "x??"},
                                           UnwritableCase{"CutShortBeforeAscii", "\xe2\x82z", "??z"},
                                           UnwritableCase{"OutsideThePlaneIsOneCharacter", "\xf0\x9f\x98\x80", "?"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace highscore
