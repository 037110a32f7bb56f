#include "highscore/row_text.h"

#include "highscore/cp1252.h"
#include "highscore/high_file_format.h"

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

// The file holds one byte per character, so a text cut to the file's longest line there is cut
// the same way in memory, and the panel shows what the next start-up will read.
std::string withinFileLine(std::string text)
{
    const auto bytes = utf8ToCp1252(text);
    if (bytes.size() <= MaxLineLength)
        return text;
    return cp1252ToUtf8(std::string_view(bytes).substr(0, MaxLineLength));
}

} // namespace

std::string rowText(std::int32_t t, std::string_view name)
{
    const char* unit = t > 999 ? " ms" : "  ms";
    return withinFileLine(std::to_string(t) + unit + "   " + withControlsAsSpaces(name));
}

} // namespace highscore
