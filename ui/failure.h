#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// Every failure in the game is raised as one of these, carrying the fixed English text that the
// error box shows. Event dispatch catches it; nothing else does.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text)
        : std::runtime_error(text),
          text_(std::make_shared<const std::string>(text))
    {
    }

    // The whole text. `what()` ends at the first NUL byte, and a line of a damaged file may hold
    // one. Copies share it, so copying the failure cannot itself fail.
    const std::string& text() const { return *text_; }

private:
    std::shared_ptr<const std::string> text_;
};

// The text as the error box shows it: a full stop is added unless the text already ends in "."
// or in a character that sorts before it.
std::string withFullStop(std::string_view text);

// What the error box shows for `failure`: its whole text, with the full stop.
std::string errorText(const std::exception& failure);

} // namespace ui
