/*
 * Turns the program's arguments into a CommandLine and holds the usage and help texts. The parsing
 * loop takes one option at a time from a reader, then either asks it for the option's value or
 * makes sure none was attached. Small helpers refuse choices that contradict an earlier one, and
 * pairs that depend on the finished result are compared after the loop. Each refusal is thrown as
 * a UsageError, so a caller never receives a half-filled result.
 */
#include "shell/command_line.h"

#include <charconv>
#include <utility>

namespace shell {
namespace {

// One argument at a time, with "--option=value" split into the option and its value.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    bool done() const { return next_ == arguments_.size(); }

    // Call only while done() is false. The split is at the first equals sign: "--play=a=b" gives
    // "--play" and keeps "a=b". "--play=" keeps an empty value, which is not the same as having
    // none. An argument without the two dashes stays whole.
    std::string_view option()
    {
        const std::string_view argument = arguments_[next_++];
        const auto equals = argument.find('=');
        if (argument.starts_with("--") && equals != argument.npos) {
            inlineValue_ = argument.substr(equals + 1);
            return argument.substr(0, equals);
        }
        inlineValue_.reset();
        return argument;
    }

    // Belongs to the option just returned by option(). An attached value wins and is used up;
    // otherwise the next argument is taken as it stands, even if it begins with dashes.
    std::string_view value(std::string_view option)
    {
        if (inlineValue_)
            return *std::exchange(inlineValue_, std::nullopt);
        if (done())
            throw UsageError("option " + std::string(option) + " needs a value");
        return arguments_[next_++];
    }

    // An attached empty value counts too, so "--help=" is refused like "--help=yes".
    void expectNoValue(std::string_view option) const
    {
        if (inlineValue_)
            throw UsageError("option " + std::string(option) + " takes no value");
    }

private:
    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    // Like arguments_, this only points at the caller's text, which has to outlive the reader.
    std::optional<std::string_view> inlineValue_;
};

ui::ScaleRule parseScale(std::string_view text)
{
    if (text == "fit")
        return ui::ScaleRule::fit();
    if (text == "whole")
        return ui::ScaleRule::whole();
    int scale = 0;
    // The number must fill the whole text: "3x" yields 3 but stops at the x, so the end test
    // refuses it. A number too large for an int comes back as an error, and "9" parses but fails
    // the range test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || scale < MinScale ||
        scale > MaxScale)
        throw UsageError("--scale wants fit, whole or a whole number from " + std::to_string(MinScale) + " to " +
                         std::to_string(MaxScale) + ", not '" + std::string(text) + "'");
    return ui::ScaleRule::fixed(scale);
}

// The default, WorkingDirectory, doubles as "nothing chosen yet". Giving the same option twice
// therefore passes, and the two different ones clash in whichever order they come.
void chooseDataPlace(CommandLine& line, DataPlace place)
{
    if (line.dataPlace != DataPlace::WorkingDirectory && line.dataPlace != place)
        throw UsageError("--data-dir and --xdg-data exclude each other");
    line.dataPlace = place;
}

// Here an empty optional means nothing chosen yet, so repeating one mode is allowed.
void chooseWindowMode(CommandLine& line, ui::WindowMode mode)
{
    if (line.windowMode && line.windowMode != mode)
        throw UsageError("--windowed and --fullscreen exclude each other");
    line.windowMode = mode;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine line;
    ArgumentReader reader(arguments);
    while (!reader.done()) {
        const auto option = reader.option();
        if (option == "--data-dir") {
            const auto dir = reader.value(option);
            // Reached by "--data-dir=" or by an empty argument after the option.
            if (dir.empty())
                throw UsageError("--data-dir wants a directory");
            chooseDataPlace(line, DataPlace::Explicit);
            line.dataDir = dir;
        } else if (option == "--scale") {
            line.scale = parseScale(reader.value(option));
        } else if (option == "--record" || option == "--trace" || option == "--play") {
            const auto file = reader.value(option);
            // An empty path in the result means the option was not given, so an empty name is
            // refused here instead of being silently ignored.
            if (file.empty())
                throw UsageError("option " + std::string(option) + " wants a file");
            (option == "--record" ? line.record : option == "--trace" ? line.trace : line.play) = file;
        } else {
            // One test covers all the options below, none of which takes a value. Setting help or
            // version does not end the loop, so a bad argument after "--help" is still refused.
            reader.expectNoValue(option);
            if (option == "--help")
                line.help = true;
            else if (option == "--version")
                line.version = true;
            else if (option == "--xdg-data")
                chooseDataPlace(line, DataPlace::UserData);
            else if (option == "--windowed")
                chooseWindowMode(line, ui::WindowMode::Framed);
            else if (option == "--fullscreen")
                chooseWindowMode(line, ui::WindowMode::FullScreen);
            else if (option == "--settings")
                line.settings = true;
            else if (option.starts_with("-"))
                throw UsageError("unknown option '" + std::string(option) + "'");
            else
                throw UsageError("unexpected argument '" + std::string(option) + "'");
        }
    }
    // Tested after the loop, so the order of the options does not matter. A trace may accompany
    // either playing or recording.
    if (!line.play.empty() && !line.record.empty())
        throw UsageError("--play and --record exclude each other");
    if (!line.play.empty() && line.settings)
        throw UsageError("--play and --settings exclude each other");
    return line;
}

// The view refers to a string literal, which lives as long as the program, so callers may keep it.
std::string_view usageLine()
{
    return "Usage: dunvik [--data-dir DIR | --xdg-data] [--scale fit|whole|N] [--windowed | --fullscreen]\n"
           "              [--record FILE | --play FILE] [--trace FILE] [--settings] [--help] [--version]\n";
}

// Begins with the usage text, so a new option needs an entry in both. The limits 1 and 8 are
// written out here and have to follow MinScale and MaxScale.
std::string helpText()
{
    return std::string(usageLine()) +
           "A racing game for one or two players at one keyboard.\n"
           "\n"
           "  --data-dir DIR  keep the high scores (dunvik.qwe) in DIR, created when missing\n"
           "  --xdg-data      keep them in $XDG_DATA_HOME/dunvik (by default ~/.local/share/dunvik),\n"
           "                  as the desktop menu entry does\n"
           "  --scale fit     draw the playfield as large as the window allows, sharp (the default)\n"
           "  --scale whole   draw it at the largest whole multiple of its size that fits the screen\n"
           "  --scale N       draw it at N times its size, N a whole number from 1 to 8\n"
           "  --windowed      start in a window with a title bar, which the player sizes\n"
           "  --fullscreen    start on the full screen\n"
           "  --settings      start with the settings dialog open (F10 opens it too)\n"
           "  --record FILE   write the session to FILE as a recording, which holds the names typed\n"
           "  --trace FILE    write the session's trace to FILE, one JSON line per event\n"
           "  --play FILE     show the recording in FILE at its own pace; Esc ends it\n"
           "  --help          show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Without --data-dir or --xdg-data the high scores are kept in the working directory.\n"
           "Player 1 steers with Up and Down and brakes with Left; player 2 steers with S or D and X\n"
           "and brakes with A or Z. Esc ends a race. Tab and Shift+Tab move between the buttons,\n"
           "Enter or Space clicks one. P or Pause pauses a race and goes on with it; M turns the\n"
           "sound off and on. F11 or Alt+Enter switches to the full screen and back, and F10 opens\n"
           "the settings dialog, which pauses a race while it is open (neither while a name is\n"
           "typed): each player's keys, bound by letter or by their place on the keyboard, the\n"
           "volume, mute, whether the sound plays on while another program has the focus, and how\n"
           "the game starts. Every change is kept at once in $XDG_CONFIG_HOME/dunvik/dunvik.conf\n"
           "(by default ~/.config/dunvik/dunvik.conf), a text file that may also be edited while the\n"
           "game is not running. See dunvik(6) for game pads, that file and more.\n";
}

} // namespace shell
