#pragma once

#include "shell/form1.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace shell {

// A trace line's `arg`: null, a key code, or a control name or text.
using TracedArg = std::variant<std::monostate, int, std::string>;

// What one trace line says about the event itself; the rest of the line is the game's state.
struct TracedEvent {
    std::int64_t t = 0;
    std::string event; // "start", a timer's name, "key", "click", ...
    TracedArg arg;
    std::vector<std::string> sounds;  // what the game asked of the sound bank
    std::optional<std::string> error; // the error box's text
};

// One JSON object, without the line end, with the keys in the trace's fixed order.
std::string traceLine(const shell::TForm1& form, const TracedEvent& event);

} // namespace shell
