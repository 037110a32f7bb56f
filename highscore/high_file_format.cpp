/*
 * Turns a high-score table into the bytes of its file and back. Reading cuts the text at the first
 * Ctrl-Z, splits it into a fixed number of lines and takes the times before the texts. The first
 * bad line drops whatever was read so far and yields the start-up defaults with an error.
 */
#include "highscore/high_file_format.h"

#include "highscore/cp1252.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace highscore {
namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string_view readableText(std::span<const char> bytes)
{
    const std::string_view all(bytes.data(), bytes.size());
    return all.substr(0, all.find(EndOfText));
}

// The lines are views into `text`, so the caller's bytes must outlive them.
std::vector<std::string_view> firstLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (lines.size() < FileLineCount && !text.empty()) {
        const auto end = std::min(text.find('\r'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // A lone CR ends a line as well: "5\r\r\n" gives "5" and an empty line.
        if (text.starts_with(LineEnd))
            text.remove_prefix(LineEnd.size());
        else if (!text.empty())
            text.remove_prefix(1);
    }
    // Pads a short file with empty lines, so that parse can index every row without a check.
    lines.resize(FileLineCount);
    return lines;
}

// from_chars takes a minus sign but no plus sign, so a plus is taken off first; a minus right
// after it must not then pass.
std::optional<std::int32_t> wholeInteger(std::string_view line)
{
    if (line.starts_with('+')) {
        line.remove_prefix(1);
        if (line.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    // An empty line or 2147483648 sets the error; "12 " parses but stops before the end.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

ui::Failure notAnInteger(std::string_view line)
{
    std::string text = "'";
    text += cp1252ToUtf8(line);
    text += "' is not a valid integer value";
    return ui::Failure(text);
}

ui::Failure tooLong(std::size_t index)
{
    return ui::Failure("Line " + std::to_string(index + 1) + " of dunvik.qwe is longer than " +
                       std::to_string(MaxLineLength) + " bytes");
}

} // namespace

std::string format(const HighTable& table)
{
    std::string bytes;
    for (const auto time : table.times)
        bytes += std::to_string(time) + std::string(LineEnd);
    for (const auto& text : table.texts)
        bytes += utf8ToCp1252(text) + std::string(LineEnd);
    return bytes;
}

LoadResult parse(std::span<const char> bytes)
{
    const auto lines = firstLines(readableText(bytes));
    HighTable table;
    for (std::size_t row = 0; row < RowCount; ++row) {
        // Checked before the number, so that an overlong line is reported by its position and not
        // quoted whole.
        if (lines[row].size() > MaxLineLength)
            return {startupDefaults(), tooLong(row)};
        const auto time = wholeInteger(lines[row]);
        if (!time)
            return {startupDefaults(), notAnInteger(lines[row])};
        table.times[row] = *time;
    }
    for (std::size_t row = 0; row < RowCount; ++row) {
        const auto index = RowCount + row;
        if (lines[index].size() > MaxLineLength)
            return {startupDefaults(), tooLong(index)};
        table.texts[row] = cp1252ToUtf8(lines[index]);
    }
    return {std::move(table), std::nullopt};
}

} // namespace highscore
