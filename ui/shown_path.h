#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Most characters of a path in a text of the game's: two of them and the words around fit in an
// error box, so a long path never pushes out the reason after it.
inline constexpr std::size_t ShownPathCharacters = 100;

// `path` (UTF-8) as a text shows it: whole up to ShownPathCharacters characters, else its start
// and its end with an ellipsis between, which say where it begins and what it names.
std::string shownPath(std::string_view path);

} // namespace ui
