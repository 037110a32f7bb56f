/*
 * Turns the text of a replay script into a list of commands, refusing the first line that does not
 * fit. parseScript strips line ends, indentation and comments, parseLine picks the form by the
 * first word, and a helper for each form checks the argument and builds the command. The helpers
 * pass around views into the current line, and text is copied only when a command is built.
 * Whether a control name exists is not decided here.
 */
#include "tools/replay/script.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace replay {

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::int64_t MaxKeyCode = 0xFFFF; // key codes are 16 bits wide

std::string_view withoutLeadingBlanks(std::string_view text)
{
    // With nothing but blanks the search gives npos, which min turns into the size; substr then
    // yields an empty view instead of throwing.
    return text.substr(std::min(text.size(), text.find_first_not_of(Blanks)));
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  a b " the first and last positions are 2 and 4, so the length is 3 and the inner
    // blank survives.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Splits off the first word; `rest` keeps what follows the one blank after it.
std::string_view firstWord(std::string_view text, std::string_view& rest)
{
    // "Edit1  Bob" splits into "Edit1" and " Bob": the second blank belongs to the rest.
    const auto end = text.find_first_of(Blanks);
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = text.substr(end + 1);
    return text.substr(0, end);
}

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t max)
{
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and it reports overflow as an error. It
    // stops quietly at the x of "12x", hence the comparison with the end; it does accept a minus
    // sign, hence the test for negative values.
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
        // Length 0 marks a byte that cannot start a character: a continuation byte, 0x80 to 0xBF,
        // or 0xC0 and 0xC1, which could only begin overlong forms.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || i + length > text.size())
            return false;
        // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 2; the next bytes then make it 0x82 and finally 0x20AC.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte overlong forms were already refused by their lead byte. What remains are longer
        // forms of small codes, codes above the Unicode range and the surrogates.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

Command numberCommand(int line, CommandKind kind, std::string_view word, std::string_view argument, std::int64_t max,
                      const char* what)
{
    // Blanks around the number are allowed, and a missing argument fails here too, shown as '' in
    // the message.
    const auto value = wholeNumber(trimmed(argument), max);
    if (!value)
        throw ScriptError(line,
                          std::string(word) + " needs " + what + ", got '" + std::string(trimmed(argument)) + "'");
    return {.line = line, .kind = kind, .number = *value, .name = {}, .text = {}};
}

Command nameCommand(int line, CommandKind kind, std::string_view word, std::string_view argument)
{
    const std::string_view name = trimmed(argument);
    if (name.empty() || name.find_first_of(Blanks) != std::string_view::npos)
        throw ScriptError(line, std::string(word) + " needs one control name, got '" + std::string(name) + "'");
    return {.line = line, .kind = kind, .number = 0, .name = std::string(name), .text = {}};
}

Command textCommand(int line, std::string_view argument)
{
    // The text is neither trimmed nor required: trailing blanks are kept, and a line with just the
    // box name sets an empty text.
    std::string_view text;
    const std::string_view name = firstWord(withoutLeadingBlanks(argument), text);
    if (name.empty())
        throw ScriptError(line, "text needs an edit box name, then the text");
    if (!validUtf8(text))
        throw ScriptError(line, "the text is not valid UTF-8");
    return {.line = line, .kind = CommandKind::Text, .number = 0, .name = std::string(name), .text = std::string(text)};
}

// Expects a line without leading blanks, otherwise the first word would be empty. Command words
// are matched whole and in lower case.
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
        return textCommand(line, argument);
    throw ScriptError(line, "unknown command '" + std::string(word) + "'");
}

} // namespace

std::vector<Command> parseScript(std::istream& in)
{
    std::vector<Command> script;
    std::string text;
    // Skipped lines are counted too, so the number in an error is the one an editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') // a script saved with CR LF line ends
            text.pop_back();
        const std::string_view content = withoutLeadingBlanks(text);
        if (content.empty() || content.front() == '#')
            continue;
        // The command owns copies of its strings, because the next getline overwrites the buffer
        // that content points into.
        script.push_back(parseLine(line, content));
    }
    // The loop ends alike at the end of the input and on a read error; this test tells them apart,
    // so a partly read script is not taken for a whole one. An empty script is valid and gives no
    // commands.
    if (in.bad())
        throw std::runtime_error("the script could not be read");
    return script;
}

} // namespace replay
