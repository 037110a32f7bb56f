#include "highscore/row_text.h"

#include <algorithm>

namespace highscore {
namespace {

// Bytes below 0x80 only ever stand for themselves in UTF-8, so this is safe byte by byte.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string withControlsAsSpaces(std::string_view name)
{
    std::string cleaned(name);
    std::replace_if(cleaned.begin(), cleaned.end(), isControl, ' ');
    return cleaned;
}

} // namespace

std::string rowText(std::int32_t t, std::string_view name)
{
    const char* unit = t > 999 ? " ms" : "  ms";
    return std::to_string(t) + unit + "   " + withControlsAsSpaces(name);
}

} // namespace highscore
