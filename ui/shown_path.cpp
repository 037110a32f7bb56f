#include "ui/shown_path.h"

#include <vector>

namespace ui {

namespace {

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // not a UTF-8 continuation byte
}

} // namespace

std::string shownPath(std::string_view path)
{
    std::vector<std::size_t> starts; // where each character begins
    for (std::size_t at = 0; at < path.size(); ++at)
        if (startsCharacter(path[at]))
            starts.push_back(at);
    if (starts.size() <= ShownPathCharacters)
        return std::string(path);
    constexpr std::size_t Kept = ShownPathCharacters - 1; // the ellipsis is one
    const std::size_t head = Kept / 2;
    const std::size_t tail = Kept - head;
    return std::string(path.substr(0, starts[head])) + "\u2026" +
           std::string(path.substr(starts[starts.size() - tail]));
}

} // namespace ui
