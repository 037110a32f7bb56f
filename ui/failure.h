#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// Every failure in the game is raised as one of these, carrying the fixed English text that the
// error box shows. Event dispatch catches it; nothing else does.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text) : std::runtime_error(text) {}
};

// The text as the error box shows it: a full stop is added unless the text already ends in "."
// or in a character that sorts before it.
std::string withFullStop(std::string_view text);

} // namespace ui
