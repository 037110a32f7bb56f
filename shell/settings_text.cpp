/*
 * Translates between the settings and the text of their file, both ways from one table of fields.
 * Each Field knows its section, key and comment and how to read and write its value, so parsing
 * and formatting cannot disagree about the names. parseSettings feeds numbered lines to a Reader,
 * which keeps the current section, finds the field for each key and collects problems without
 * stopping. formatSettings walks the same table in order, and that order is the layout of the
 * file.
 */
#include "shell/settings_text.h"

#include "shell/key_names.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace shell {
namespace {

// One key of the file: where it lives, what the file says about it, and how its value is read
// into the settings (false: not a value it takes) and written out of them.
struct Field {
    std::string section;
    std::string key;
    std::string comment;
    // The readers in this table leave the settings untouched when they return false, so a bad
    // value cannot destroy what was there before.
    std::function<bool(Settings&, std::string_view)> read;
    std::function<std::string(const Settings&)> write;
};

constexpr std::string_view Spaces = " \t";

// Cuts blanks at both ends only: in " a b\t" the first other character is at 1 and the last at 3,
// so 3 characters, "a b", remain. Text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::optional<int> numberIn(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "80%" stops at the percent sign and is refused. Empty
    // text and a number too large for int come back as errors from from_chars.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Two numbers with `separator` between them, such as "801x558" or "-4,20".
template <typename Pair> std::optional<Pair> pairIn(std::string_view text, char separator, int low, int high)
{
    // Splits at the first separator: "-4,20" has it at 2 and gives -4 and 20. Each half is
    // trimmed, so "801 x 558" is read as well, and both must lie within the same bounds.
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto first = numberIn(trimmed(text.substr(0, at)), low, high);
    const auto second = numberIn(trimmed(text.substr(at + 1)), low, high);
    if (!first || !second)
        return std::nullopt;
    return Pair{*first, *second};
}

template <typename Value> struct Word {
    std::string_view text;
    Value value;
};

template <typename Value, std::size_t N>
std::optional<Value> wordIn(std::string_view text, const std::array<Word<Value>, N>& words)
{
    // The match is exact, so "Yes" is not taken for "yes".
    const auto found = std::ranges::find(words, text, &Word<Value>::text);
    return found != words.end() ? std::optional(found->value) : std::nullopt;
}

template <typename Value, std::size_t N> std::string_view wordFor(Value value, const std::array<Word<Value>, N>& words)
{
    // The result of the search is used unchecked, so each value a setting can hold must have its
    // word in the table. A new window mode or way of naming keys needs an entry there too.
    return std::ranges::find(words, value, &Word<Value>::value)->text;
}

constexpr std::array<Word<bool>, 2> YesNo{{{"yes", true}, {"no", false}}};
constexpr std::array<Word<WindowMode>, 3> WindowModes{{
    {"frameless", WindowMode::Frameless},
    {"framed", WindowMode::Framed},
    {"fullscreen", WindowMode::FullScreen},
}};
constexpr std::array<Word<KeysBy>, 2> KeysByWords{{{"letter", KeysBy::Letter}, {"place", KeysBy::Place}}};

constexpr int MaxWindowSide = 32767;
constexpr int MaxWindowOffset = 32767;

// Makes a field for a setting whose values are a fixed set of words. The lambdas keep a reference
// to words, so the table passed in must outlive the field; the constant tables above do.
template <typename Value, std::size_t N>
Field wordField(std::string section, std::string key, std::string comment, Value Settings::*member,
                const std::array<Word<Value>, N>& words)
{
    return {std::move(section), std::move(key), std::move(comment),
            [member, &words](Settings& settings, std::string_view text) {
                const auto value = wordIn(text, words);
                if (value)
                    settings.*member = *value;
                return value.has_value();
            },
            [member, &words](const Settings& settings) { return std::string(wordFor(settings.*member, words)); }};
}

Field volumeField()
{
    return {"sound", "volume", "The volume in per cent, 0 to 100 (default 100).",
            [](Settings& settings, std::string_view text) {
                const auto value = numberIn(text, 0, MaxVolume);
                if (value)
                    settings.volume = *value;
                return value.has_value();
            },
            [](const Settings& settings) { return std::to_string(settings.volume); }};
}

// An empty value leaves the framed window to the game's own choice.
template <typename Pair>
Field pairField(std::string key, std::string comment, std::optional<Pair> Settings::*member, char separator, int low,
                int high, std::function<std::string(const Pair&)> write)
{
    return {"window", std::move(key), std::move(comment),
            [=](Settings& settings, std::string_view text) {
                // Empty text is a valid value here and clears the setting, where volumeField
                // refuses it.
                if (text.empty()) {
                    settings.*member = std::nullopt;
                    return true;
                }
                // With the bounds used for the size, 1 to 32767, "801x558" is taken and "0x558" is
                // refused; the place also allows negative numbers.
                const auto value = pairIn<Pair>(text, separator, low, high);
                if (value)
                    settings.*member = *value;
                return value.has_value();
            },
            [member, write](const Settings& settings) {
                // An unset pair is written as empty text, which the reader above turns back into
                // an unset one.
                return settings.*member ? write(*(settings.*member)) : std::string();
            }};
}

Field keyField(std::size_t player, const std::string& section, std::string key, std::string comment,
               int PlayerKeys::*member)
{
    return {section, std::move(key), std::move(comment),
            [player, member](Settings& settings, std::string_view text) {
                // Empty text is stored as code 0 without asking keyCodeNamed; a name that function
                // does not know is refused.
                const auto code = text.empty() ? std::optional(0) : keyCodeNamed(text);
                if (code)
                    settings.keys[player].*member = *code;
                return code.has_value();
            },
            [player, member](const Settings& settings) { return keyName(settings.keys[player].*member); }};
}

Field keysByField(std::size_t player, const std::string& section, std::string comment)
{
    return {section, "keys_by", std::move(comment),
            [player](Settings& settings, std::string_view text) {
                const auto value = wordIn(text, KeysByWords);
                if (value)
                    settings.keys[player].by = *value;
                return value.has_value();
            },
            [player](const Settings& settings) { return std::string(wordFor(settings.keys[player].by, KeysByWords)); }};
}

struct KeyField {
    std::string_view key;
    int PlayerKeys::*member;
};

// The order here is the order of the lines in each player's section, and the first entry is the
// one that carries the help text on keys.
constexpr std::array<KeyField, 7> KeyFields{{
    {"brake", &PlayerKeys::brake},
    {"brake_alt", &PlayerKeys::brakeAlt},
    {"up", &PlayerKeys::up},
    {"up_alt", &PlayerKeys::upAlt},
    {"down", &PlayerKeys::down},
    {"down_alt", &PlayerKeys::downAlt},
    {"esc", &PlayerKeys::esc},
}};

void addPlayerFields(std::vector<Field>& fields, std::size_t player)
{
    // Players count from 0 in the settings and from 1 in the file, so player 0 is written under
    // [player1].
    const std::string section = "player" + std::to_string(player + 1);
    const bool first = player == 0;
    fields.push_back(keysByField(
        player, section,
        first ? "\"letter\": each key below is the key that types that letter (the default); \"place\": the\n"
                "key at the place where a US keyboard has it, whatever the layout."
              : "As for player 1; player 2's keys by default are A or Z to brake, S or D to steer up, X\n"
                "to steer down."));
    for (const KeyField& key : KeyFields) {
        // The help is written once, above player 1's first key; the other key fields get an empty
        // comment, for which appendComment writes nothing.
        const bool commented = first && key.key == KeyFields.front().key;
        fields.push_back(
            keyField(player, section, std::string(key.key),
                     commented ? "Each action's key and its alternative (_alt); esc starts the demo. Empty: no key.\n"
                                 "A key is a letter A-Z, a digit 0-9, F1-F9, F12, Left, Up, Right, Down, Home, End,\n"
                                 "PageUp, PageDown, Insert, Delete, Backspace, Escape or Keypad0-Keypad9."
                               : "",
                     key.member));
    }
}

// Builds the table in file order. Fields of one section must stay next to each other, because
// formatSettings starts a new heading whenever the section changes; a field added out of place
// would make its section appear twice.
std::vector<Field> makeFields()
{
    std::vector<Field> fields{
        volumeField(),
        wordField("sound", "muted", "yes: no sound at all, as the M key switches it (default no).", &Settings::muted,
                  YesNo),
        wordField("sound", "background", "yes: the sound plays on while another program has the focus (default no).",
                  &Settings::soundInBackground, YesNo),
        wordField("window", "mode",
                  "How the game starts: frameless (a window without a frame, maximised; the default),\n"
                  "framed (a window in the window manager's frame) or fullscreen.",
                  &Settings::windowMode, WindowModes),
        pairField<WindowSize>(
            "size", "The framed window's size, WIDTHxHEIGHT in pixels; empty: the game chooses.", &Settings::framedSize,
            'x', 1, MaxWindowSide,
            [](const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }),
        pairField<WindowPlace>(
            "place", "Its place on the screen, X,Y in pixels; empty: the window manager chooses.",
            &Settings::framedPlace, ',', -MaxWindowOffset, MaxWindowOffset,
            [](const WindowPlace& place) { return std::to_string(place.x) + "," + std::to_string(place.y); }),
    };
    for (std::size_t player = 0; player < PlayerCount; ++player)
        addPlayerFields(fields, player);
    return fields;
}

const std::vector<Field>& fields()
{
    // Built on first use and never changed after, so the pointers that fieldOf gives into it stay
    // valid.
    static const std::vector<Field> table = makeFields();
    return table;
}

bool isSection(std::string_view name)
{
    return std::ranges::any_of(fields(), [name](const Field& field) { return field.section == name; });
}

const Field* fieldOf(std::string_view section, std::string_view key)
{
    // Both parts must match, since each player's section has the same key names.
    const auto found = std::ranges::find_if(
        fields(), [&](const Field& field) { return field.section == section && field.key == key; });
    return found != fields().end() ? &*found : nullptr;
}

// A piece of the file as a problem may quote it: short, and only printable ASCII, since the
// file may hold anything.
constexpr std::size_t MaxQuoted = 40;

std::string quoted(std::string_view text)
{
    std::string shown = "\"";
    // Works byte by byte, so a letter of two bytes in UTF-8 shows as two question marks. A text of
    // 41 bytes is shown as its first 40 and three dots.
    for (char c : text.substr(0, MaxQuoted))
        shown += c >= ' ' && c <= '~' ? c : '?';
    return shown + (text.size() > MaxQuoted ? "...\"" : "\"");
}

// Collects what could not be read, keeping the first few and counting the rest.
class Problems {
public:
    void add(std::size_t line, const std::string& what)
    {
        // Counts first and keeps one fewer than MaxProblems, which leaves room for the closing
        // line that take adds. Were the limit 5, seven problems would give four kept lines and "3
        // more".
        if (++count_ < MaxProblems)
            kept_.push_back("line " + std::to_string(line) + ": " + what);
    }
    std::vector<std::string> take()
    {
        if (count_ >= MaxProblems)
            kept_.push_back(std::to_string(count_ - kept_.size()) + " more");
        // Empties the list but not the count, so this is to be called once, when reading is over.
        return std::move(kept_);
    }

private:
    std::size_t count_ = 0;
    std::vector<std::string> kept_;
};

// Reads the file line by line and must get the lines in order, because a key line means something
// only under the section heading read last.
class Reader {
public:
    void readLine(std::size_t number, std::string_view line)
    {
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            return;
        if (line.front() == '[')
            return readSection(number, line);
        // The first equals sign divides the line, so any later one belongs to the value.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            return problems_.add(number, "not \"key = value\": " + quoted(line));
        // The keys of an unknown section are passed over in silence, as its heading has been
        // reported already. A line without an equals sign is reported even there, since that check
        // comes first.
        if (sectionKnown_)
            readValue(number, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }

    ParsedSettings result() { return {settings_, problems_.take()}; }

private:
    void readSection(std::size_t number, std::string_view line)
    {
        // A heading without its closing bracket gets an empty name, which matches no section. A
        // lone "[" ends up here too; with both brackets present the line has at least two
        // characters, so the length cannot fall below zero.
        section_ = line.back() == ']' ? std::string(trimmed(line.substr(1, line.size() - 2))) : std::string();
        sectionKnown_ = isSection(section_);
        if (!sectionKnown_)
            problems_.add(number, "unknown section " + quoted(line));
    }

    void readValue(std::size_t number, std::string_view key, std::string_view value)
    {
        const Field* field = fieldOf(section_, key);
        if (!field)
            return problems_.add(number, "unknown key " + quoted(key) +
                                             (section_.empty() ? " before any [section]" : " in [" + section_ + "]"));
        // A key given twice takes the later value, and if that one is bad the earlier value stays.
        if (!field->read(settings_, value))
            problems_.add(number, "bad value " + quoted(value) + " for " + field->key);
    }

    Settings settings_;
    Problems problems_;
    std::string section_;
    bool sectionKnown_ = true; // the lines before any section hold no keys, and say so
};

void appendComment(std::string& text, std::string_view comment)
{
    // Each line of the comment gets its own "# ", so a comment of several lines stays a comment
    // when the file is read back.
    while (!comment.empty()) {
        const auto end = comment.find('\n');
        text += "# ";
        text += comment.substr(0, end);
        text += '\n';
        comment = end == std::string_view::npos ? std::string_view() : comment.substr(end + 1);
    }
}

constexpr std::string_view Heading =
    "Dunvik's settings. The game writes this file when a setting is changed in the game; it may\n"
    "also be edited while the game is not running. Each setting is a \"key = value\" line in its\n"
    "[section]; lines starting with # are comments. A setting left out, or one whose value cannot be\n"
    "read, keeps its default.";

} // namespace

ParsedSettings parseSettings(std::string_view text)
{
    Reader reader;
    // Cuts the text at newlines and counts from 1, for the messages. A last line without a newline
    // is read like the others, and a newline at the very end adds no further line.
    for (std::size_t number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        // Takes off the carriage return of a file saved with CRLF line ends; trimmed removes only
        // spaces and tabs, so it would otherwise stick to the value.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        reader.readLine(number, line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return reader.result();
}

std::string formatSettings(const Settings& settings)
{
    std::string text;
    appendComment(text, Heading);
    std::string section;
    for (const Field& field : fields()) {
        // The section starts out empty, so the first field already writes a heading.
        if (field.section != section) {
            section = field.section;
            text += "\n[" + section + "]\n";
        }
        appendComment(text, field.comment);
        const std::string value = field.write(settings);
        // An empty value gives "size =" with no blank at the end, and the Reader takes that as an
        // empty value again.
        text += field.key + (value.empty() ? " =" : " = " + value) + "\n";
    }
    return text;
}

} // namespace shell
