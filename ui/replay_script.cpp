/*
 * Reads a replay script into a list of commands, and escapes bytes so that they fit on one of its
 * lines. parseScript takes the stream line by line: readLine bounds the length, parseLine picks a
 * parser by the first word, and ScriptOrder checks the new command against those before it. A line
 * that is refused throws a ScriptError with its number, so a faulty script yields no commands at
 * all. unescapedBytes reverses escapedBytes, and the typed, table and save commands read their
 * bytes through it.
 */
#include "ui/replay_script.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

namespace ui {

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::int64_t MaxKeyCode = 0xFFFF; // key codes are 16 bits wide

// For text that is empty or all blanks the search gives npos, and min turns that into the size, so
// substr returns an empty view instead of throwing. Trailing blanks stay, as they may belong to a
// text.
std::string_view withoutLeadingBlanks(std::string_view text)
{
    return text.substr(std::min(text.size(), text.find_first_not_of(Blanks)));
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // For " ab " first is 1 and the last non-blank is 2, so 2 - 1 + 1 = 2 characters are kept.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Splits off the first word; `rest` keeps what follows the one blank after it.
std::string_view firstWord(std::string_view text, std::string_view& rest)
{
    // Text that starts with a blank gives an empty word, so callers strip leading blanks first.
    // Further blanks after the word stay in rest, where they can be part of a text.
    const auto end = text.find_first_of(Blanks);
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = text.substr(end + 1);
    return text.substr(0, end);
}

// from_chars stops at the first character it can't use, so stop != end refuses "12x". It accepts a
// minus sign, hence the test for negative values, but no plus sign or leading blank. A number too
// large for 64 bits is an error, and max itself is allowed.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t max)
{
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// The name box holds UTF-8 text, as the window hands it over.
bool validUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0 marks a byte that can't start a character: the continuation bytes 0x80 to 0xBF, and
        // 0xC0 and 0xC1, which could only spell ASCII in two bytes. The next test also refuses
        // leads above 0xF4, which would pass U+10FFFF, and a character cut off by the end of the
        // text.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || i + length > text.size())
            return false;
        // Keeps the lead byte's own bits: the mask is 0x1F for length 2, 0x0F for 3 and 0x07 for
        // 4. The bytes C3 A9 give 3 here, then 3 << 6 | 0x29 = 0xE9.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // A value that fits in fewer bytes is refused, so each character has one spelling: E0 80
        // AF decodes to 0x2F, below 0x800. Two-byte forms need no test, as their leads start at
        // 0xC2.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

Command commandOf(int line, CommandKind kind, std::int64_t number = 0, std::string name = {}, std::string text = {})
{
    Command made;
    made.line = line;
    made.kind = kind;
    made.number = number;
    made.name = std::move(name);
    made.text = std::move(text);
    return made;
}

// what completes the message after "needs", so it must read as a noun phrase. An argument left out
// arrives empty and is refused like any other that is no number.
std::int64_t numberArgument(int line, std::string_view word, std::string_view argument, std::int64_t max,
                            const char* what)
{
    const auto value = wholeNumber(trimmed(argument), max);
    if (!value)
        throw ScriptError(line,
                          std::string(word) + " needs " + what + ", got '" + std::string(trimmed(argument)) + "'");
    return *value;
}

Command numberCommand(int line, CommandKind kind, std::string_view word, std::string_view argument, std::int64_t max,
                      const char* what)
{
    return commandOf(line, kind, numberArgument(line, word, argument, max, what));
}

Command nameCommand(int line, CommandKind kind, std::string_view word, std::string_view argument)
{
    const std::string_view name = trimmed(argument);
    if (name.empty() || name.find_first_of(Blanks) != std::string_view::npos)
        throw ScriptError(line, std::string(word) + " needs one control name, got '" + std::string(name) + "'");
    return commandOf(line, kind, 0, std::string(name));
}

Command bareCommand(int line, CommandKind kind, std::string_view word, std::string_view argument)
{
    if (!trimmed(argument).empty())
        throw ScriptError(line, std::string(word) + " takes nothing after it");
    return commandOf(line, kind);
}

// Plain text is kept to the byte, blanks at both ends included. Escaped text is trimmed first,
// which loses nothing, since escapedBytes writes its blanks as %20 and %09. The UTF-8 test runs on
// the unescaped bytes, so "%FF" is refused; an empty text is accepted.
Command textCommand(int line, std::string_view argument, bool escaped)
{
    std::string_view rest;
    const std::string_view name = firstWord(withoutLeadingBlanks(argument), rest);
    if (name.empty())
        throw ScriptError(line, escaped ? "typed needs an edit box name, then the escaped text"
                                        : "text needs an edit box name, then the text");
    std::string text(rest);
    if (escaped) {
        const auto bytes = unescapedBytes(trimmed(rest));
        if (!bytes)
            throw ScriptError(line, "a '%' must come before two hex digits");
        text = *bytes;
    }
    if (!validUtf8(text))
        throw ScriptError(line, "the text is not valid UTF-8");
    return commandOf(line, CommandKind::Text, 0, std::string(name), std::move(text));
}

// "WORD [ESCAPED]" where WORD is one of `words`; those in `withBytes` take the escaped bytes.
Command outcomeCommand(int line, CommandKind kind, std::string_view command, std::string_view argument,
                       std::initializer_list<std::string_view> words, std::string_view withBytes)
{
    std::string_view rest;
    const std::string_view word = firstWord(withoutLeadingBlanks(argument), rest);
    if (std::find(words.begin(), words.end(), word) == words.end()) {
        std::string known;
        for (const std::string_view each : words)
            known += (known.empty() ? "" : ", ") + std::string(each);
        throw ScriptError(line, std::string(command) + " needs one of " + known + ", got '" + std::string(word) + "'");
    }
    // A substring search, which is enough because word has already matched one of words. No
    // outcome that takes nothing after it may therefore be part of a word in withBytes.
    const bool takesBytes = withBytes.find(word) != std::string_view::npos;
    if (!takesBytes && !trimmed(rest).empty())
        throw ScriptError(line, std::string(command) + ' ' + std::string(word) + " takes nothing after it");
    // A word without bytes gets here with nothing left, which unescapes to an empty text. Unlike a
    // typed text, these bytes need not be UTF-8.
    const auto bytes = unescapedBytes(trimmed(rest));
    if (!bytes)
        throw ScriptError(line, "a '%' must come before two hex digits");
    return commandOf(line, kind, 0, std::string(word), *bytes);
}

Command resizeCommand(int line, std::string_view argument)
{
    // Either side may be 0 to 1048576. "resize 640 480" puts 640 in number and 480 in height; with
    // the height left out, height is empty and numberArgument throws.
    constexpr std::int64_t MaxSide = 1 << 20;
    std::string_view height;
    const std::string_view width = firstWord(withoutLeadingBlanks(argument), height);
    constexpr const char* What = "a width and a height in pixels";
    Command resize = commandOf(line, CommandKind::Resize, numberArgument(line, "resize", width, MaxSide, What));
    resize.height = numberArgument(line, "resize", height, MaxSide, What);
    return resize;
}

Command soundCommand(int line, std::string_view argument)
{
    std::string_view outcome;
    const std::string_view number = firstWord(withoutLeadingBlanks(argument), outcome);
    // "sound 3 lost" gives the name lost and the number 3. The outcome is parsed first, so a line
    // with both parts wrong reports the outcome.
    Command sound = outcomeCommand(line, CommandKind::Sound, "sound", outcome, {"failed", "lost"}, "");
    sound.number = numberArgument(line, "sound", number, std::numeric_limits<std::int64_t>::max(),
                                  "a call number, then failed or lost");
    return sound;
}

constexpr const char* TimeWanted = "a time in milliseconds up to a year";

Command parseLine(int line, std::string_view text)
{
    std::string_view argument;
    const std::string_view word = firstWord(text, argument);
    if (word == "wait")
        return numberCommand(line, CommandKind::Wait, word, argument, MaxWait,
                             "a number of milliseconds up to a day (86400000)");
    if (word == "key")
        return numberCommand(line, CommandKind::Key, word, argument, MaxKeyCode, "a key code from 0 to 65535");
    if (word == "click")
        return nameCommand(line, CommandKind::Click, word, argument);
    if (word == "focus")
        return nameCommand(line, CommandKind::Focus, word, argument);
    if (word == "text")
        return textCommand(line, argument, false);
    if (word == "typed")
        return textCommand(line, argument, true);
    if (word == "recording")
        return bareCommand(line, CommandKind::Recording, word, argument);
    if (word == "at")
        return numberCommand(line, CommandKind::At, word, argument, MaxTime, TimeWanted);
    if (word == "wake")
        return numberCommand(line, CommandKind::WakeUp, word, argument, MaxTime, TimeWanted);
    if (word == "activate")
        return bareCommand(line, CommandKind::Activate, word, argument);
    if (word == "resize")
        return resizeCommand(line, argument);
    if (word == "pause")
        return bareCommand(line, CommandKind::Pause, word, argument);
    if (word == "resume")
        return bareCommand(line, CommandKind::Resume, word, argument);
    if (word == "box")
        return bareCommand(line, CommandKind::Box, word, argument);
    if (word == "closed")
        return bareCommand(line, CommandKind::Closed, word, argument);
    if (word == "table")
        return outcomeCommand(line, CommandKind::Table, word, argument, {"none", "failed", "bytes"}, "failed bytes");
    if (word == "save")
        return outcomeCommand(line, CommandKind::Save, word, argument, {"done", "failed", "merged"}, "failed merged");
    if (word == "sound")
        return soundCommand(line, argument);
    throw ScriptError(line, "unknown command '" + std::string(word) + "'");
}

// What a command may not do given the ones before it: the clock never runs backwards, a box is
// closed only once it is open, and a script is a recording from its first line or not at all.
class ScriptOrder {
public:
    // Must see every command once, in script order, as it carries the clock and the count of open
    // boxes along. wait adds to the clock, while at and wake set it: after "wait 500", "at 500"
    // passes and "at 400" is refused. Two boxes may be open at once and then allow two closed;
    // boxes still open at the end are accepted.
    void check(const Command& command, bool first)
    {
        switch (command.kind) {
        case CommandKind::Recording:
            if (!first)
                throw ScriptError(command.line, "recording must be the first command");
            break;
        case CommandKind::Wait:
            time_ += command.number;
            break;
        case CommandKind::At:
        case CommandKind::WakeUp:
            if (command.number < time_)
                throw ScriptError(command.line, "the clock cannot go back from " + std::to_string(time_) + " to " +
                                                    std::to_string(command.number));
            time_ = command.number;
            break;
        case CommandKind::Box:
            ++openBoxes_;
            break;
        case CommandKind::Closed:
            if (openBoxes_ == 0)
                throw ScriptError(command.line, "closed comes after no box");
            --openBoxes_;
            break;
        default:
            break;
        }
    }

private:
    std::int64_t time_ = 0;
    std::size_t openBoxes_ = 0;
};

// One line, without its line end, and whether it had one. Throws ScriptError for a line too
// long to be a script's, before it is read any further.
bool readLine(std::istream& in, std::string& text, int line)
{
    text.clear();
    // Read byte by byte from the buffer, so that an endless line is refused at the limit instead
    // of filling the memory. The buffer doesn't touch the stream's state, so eofbit is set by
    // hand.
    std::streambuf& bytes = *in.rdbuf();
    for (;;) {
        const auto next = bytes.sbumpc();
        if (next == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return false;
        }
        if (next == '\n')
            return true;
        // The line end is tested first, so a line of exactly MaxLineLength bytes passes. A
        // carriage return counts towards the length, as parseScript takes it off only later.
        if (text.size() == MaxLineLength)
            throw ScriptError(line, "the line is longer than " + std::to_string(MaxLineLength) + " bytes");
        text += static_cast<char>(next);
    }
}

} // namespace

std::string escapedBytes(std::string_view bytes)
{
    constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Blanks, control bytes, 0x7F and the escape sign itself become two hex digits, so the
        // result stays on one line and survives trimming: "a b%" becomes "a%20b%25". Without the
        // cast to unsigned, bytes from 0x80 could compare as negative and be escaped too.
        if (byte <= ' ' || byte == 0x7F || byte == '%') {
            text += '%';
            text += HexDigits[byte >> 4];
            text += HexDigits[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> unescapedBytes(std::string_view text)
{
    const auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Two characters must follow the sign: in "%41" i + 2 is 2, below the size 3, and the byte
        // is 4 * 16 + 1 = 0x41, while "%4" is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

std::vector<Command> parseScript(std::istream& in)
{
    if (!in.rdbuf())
        throw std::runtime_error("the script could not be read");
    std::vector<Command> script;
    ScriptOrder order;
    std::string text;
    for (int line = 1;; ++line) {
        const bool ended = readLine(in, text, line);
        // After a last line that had its line end, one more read comes back empty; that is the end
        // of the script, not another line.
        if (!ended && text.empty())
            break;
        if (!text.empty() && text.back() == '\r') // a script saved with CR LF line ends
            text.pop_back();
        const std::string_view content = withoutLeadingBlanks(text);
        // Skipped lines still count in the line numbers of errors, but not towards MaxCommands. A
        // '#' further along a line belongs to the command's argument.
        if (content.empty() || content.front() == '#')
            continue;
        // While the first command is being read the script is still empty, so a lone "recording"
        // without a line end is kept.
        const bool recording = !script.empty() && script.front().kind == CommandKind::Recording;
        if (!ended && recording)
            break; // the session ended while this line was being written
        if (script.size() == MaxCommands)
            throw ScriptError(line, "a script holds at most " + std::to_string(MaxCommands) + " commands");
        script.push_back(parseLine(line, content));
        // The size is 1 just after the first command, so comments and empty lines may come before
        // recording.
        order.check(script.back(), script.size() == 1);
        if (!ended)
            break;
    }
    if (in.bad())
        throw std::runtime_error("the script could not be read");
    return script;
}

} // namespace ui
