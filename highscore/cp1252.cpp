/*
 * Converts text between Windows-1252 bytes and UTF-8, with Unicode code points as the step
 * between. Towards UTF-8, every byte has a code point, so nothing can fail. Towards Windows-1252,
 * one sequence at a time is decoded and its code point looked up, and a question mark stands in
 * where either step yields nothing. Both directions share one table for 0x80 to 0x9F, which keeps
 * them inverse to each other.
 */
#include "highscore/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace highscore {
namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> UpperControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr unsigned char RangeStart = 0x80;
constexpr unsigned char RangeEnd = 0xA0;
constexpr char Unmappable = '?';

char32_t codePointOf(unsigned char byte)
{
    if (byte >= RangeStart && byte < RangeEnd)
        return UpperControlRange[byte - RangeStart];
    return byte;
}

std::optional<char> byteOf(char32_t codePoint)
{
    // Code points 0x80 to 0x9F must go through the table: U+0081 is listed there and maps to
    // itself, while U+0080 is not and has no byte.
    if (codePoint < 0x100 && (codePoint < RangeStart || codePoint >= RangeEnd))
        return static_cast<char>(codePoint);
    const auto* found = std::find(UpperControlRange.begin(), UpperControlRange.end(), codePoint);
    if (found == UpperControlRange.end())
        return std::nullopt;
    return static_cast<char>(RangeStart + (found - UpperControlRange.begin()));
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: the upper bits give 3, the low six 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Windows-1252 reaches no further than the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// Decodes the sequence at the start of `text`; nullopt for a lead byte that starts no valid
// sequence, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<Decoded> decodeUtf8(std::string_view text)
{
    // Reads the first byte unchecked, so `text` must not be empty; the loop in utf8ToCp1252
    // ensures that.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, 2 to 4 here. The bytes 0xC0 0x80 decode to 0, which is below
    // 0x80 and so overlong.
    constexpr std::array<char32_t, 5> ShortestFrom{0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = cp < ShortestFrom[length];
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF)
        return std::nullopt;
    return Decoded{cp, length};
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        appendUtf8(text, codePointOf(static_cast<unsigned char>(byte)));
    return text;
}

std::string utf8ToCp1252(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        if (!decoded) {
            bytes += Unmappable;
            // Skips just one byte, so that a valid character right after a broken lead byte is
            // still read. A lone 0xE2 0x82 thus gives two question marks.
            text.remove_prefix(1);
            continue;
        }
        bytes += byteOf(decoded->codePoint).value_or(Unmappable);
        text.remove_prefix(decoded->length);
    }
    return bytes;
}

} // namespace highscore
