#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

enum class CommandKind { Wait, Key, Click, Text, Focus };

// One line of a replay script. `name` is the control or menu item for click, text and focus;
// `number` the milliseconds of a wait or the key code; `text` the new text of an edit box.
struct Command {
    int line = 0;
    CommandKind kind = CommandKind::Wait;
    std::int64_t number = 0;
    std::string name;
    std::string text;
};

// A script line that cannot be run. The message names the line, so the user can find it.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message),
          line_(line)
    {
    }
    int line() const { return line_; }

private:
    int line_;
};

// Longest single wait: a day of virtual time, far beyond any race. The trace grows with the time
// waited, so a longer wait would only fill the disk.
inline constexpr std::int64_t MaxWait = 24LL * 60 * 60 * 1000;

// Reads the whole script before anything runs, so a bad line never leaves half a trace behind.
// Blank lines and lines starting with '#' are skipped. Throws ScriptError.
std::vector<Command> parseScript(std::istream& in);

} // namespace replay
