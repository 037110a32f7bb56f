#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// What a replay script says. The first seven drive a headless session; the others come in a
// recording of the window, which says what the headless run cannot know.
enum class CommandKind {
    Wait,      // let `number` ms pass, firing the timers as they fall due
    Key,       // key code `number`
    Click,     // the button or menu item `name`
    Text,      // the edit box `name` now holds `text`
    Focus,     // the control `name` takes the focus
    Pause,     // the player pauses the game (see ui::Form::pause) ...
    Resume,    // ... and ends the pause
    Recording, // the script is a recording of the window (first line only)
    At,        // the clock reads `number`; no timer fires
    WakeUp,    // the timer pump wakes up at `number` and fires what is due
    Activate,  // the window becomes the active one
    Resize,    // the window's size is `number` x `height`
    Box,       // a modal box opens: what follows runs under it ...
    Closed,    // ... until it is closed
    Table,     // the high-score file at start-up: `name` none, failed (error `text`), bytes (`text`)
    Save,      // a save's outcome: `name` done, failed (error `text`), merged (leaving the file `text`)
    Sound,     // call `number` of the sound output ends as `name`: failed or lost
};

// One line of a replay script.
struct Command {
    int line = 0;
    CommandKind kind = CommandKind::Wait;
    std::int64_t number = 0;
    std::string name;
    std::string text;
    std::int64_t height = 0;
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
// A recording's clock may read up to a year.
inline constexpr std::int64_t MaxTime = 366LL * MaxWait;
// Longest line: room for a whole high-score file or name box, escaped.
inline constexpr std::size_t MaxLineLength = 256 * 1024;
// Most commands in one script: more than a day of play in the window.
inline constexpr std::size_t MaxCommands = 2'000'000;

// Reads the whole script before anything runs, so a bad line never leaves half a trace behind.
// Blank lines and lines starting with '#' are skipped. In a recording a last line without its
// line end was cut short when the session ended, and is dropped. Throws ScriptError.
std::vector<Command> parseScript(std::istream& in);

// A recording's bytes on one line: every byte up to the blank, DEL and '%' as "%XX" in hex.
std::string escapedBytes(std::string_view bytes);
// The bytes back; nothing for a '%' without two hex digits after it.
std::optional<std::string> unescapedBytes(std::string_view text);

} // namespace ui
