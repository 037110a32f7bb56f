/*
 * Appends JSON text straight to one growing string, with no tree in between. Before a bracket, key
 * or value is written, separate() decides on a comma from a stack holding one flag per open object
 * or array. Callers pair each begin with its end and follow each key with one value.
 */
#include "shell/json_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace shell {

void JsonLine::separate()
{
    // The comma went in before the key, so its value only clears the flag: a second member comes
    // out as ,"b":2.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back())
            text_ += ',';
        hasItems_.back() = true;
    }
}

void JsonLine::open(char bracket)
{
    separate();
    text_ += bracket;
    hasItems_.push_back(false);
}

void JsonLine::close(char bracket)
{
    // Needs an earlier open(), since pop_back() on an empty vector is undefined.
    hasItems_.pop_back();
    text_ += bracket;
}

JsonLine& JsonLine::beginObject()
{
    open('{');
    return *this;
}

JsonLine& JsonLine::endObject()
{
    close('}');
    return *this;
}

JsonLine& JsonLine::beginArray()
{
    open('[');
    return *this;
}

JsonLine& JsonLine::endArray()
{
    close(']');
    return *this;
}

JsonLine& JsonLine::key(std::string_view name)
{
    // Written as a string value, so a key gets its comma and escapes too.
    value(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonLine& JsonLine::value(std::int64_t number)
{
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::value(double number)
{
    // JSON has no text for infinities or NaN; no speed of the game ever becomes one.
    if (!std::isfinite(number))
        throw std::domain_error("a value of the race is not a finite number");
    separate();
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text_.append(digits.data(), result.ptr);
    return *this;
}

JsonLine& JsonLine::value(bool flag)
{
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::value(std::string_view text)
{
    separate();
    text_ += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            constexpr char HexDigits[] = "0123456789abcdef";
            text_ += "\\u00";
            text_ += HexDigits[byte >> 4];
            text_ += HexDigits[byte & 0xF];
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

JsonLine& JsonLine::null()
{
    separate();
    text_ += "null";
    return *this;
}

} // namespace shell
