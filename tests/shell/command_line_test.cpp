// The command line as the game reads it before any window exists.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace shell {
namespace {

// The arguments leave out the program name: an empty list is a plain start of the game.
CommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

// Gives the refusal as text, so that one comparison checks both that the arguments were refused
// and why. If they were taken, the fixed text at the end shows up in the failed comparison.
std::string complaint(std::vector<std::string_view> arguments)
{
    try {
        parse(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(CommandLine, NoArgumentsPlayWithTheHighScoresInTheWorkingDirectory)
{
    const auto line = parse({});
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.version);
    EXPECT_EQ(line.dataPlace, DataPlace::WorkingDirectory);
    EXPECT_EQ(line.scale, ui::ScaleRule::fit());
    // No value means that neither window option was given, which differs from asking for a framed
    // window.
    EXPECT_EQ(line.windowMode, std::nullopt);
    EXPECT_FALSE(line.settings);
}

TEST(CommandLine, AFramedWindowOrTheFullScreen)
{
    EXPECT_EQ(parse({"--windowed"}).windowMode, ui::WindowMode::Framed);
    EXPECT_EQ(parse({"--fullscreen"}).windowMode, ui::WindowMode::FullScreen);
    // Repeating the same mode is fine; only the two different ones together are refused, as
    // Complaints shows.
    EXPECT_EQ(parse({"--fullscreen", "--fullscreen"}).windowMode, ui::WindowMode::FullScreen);
}

TEST(CommandLine, StartWithTheSettingsDialog) { EXPECT_TRUE(parse({"--settings", "--windowed"}).settings); }

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
    EXPECT_TRUE(parse({"--scale", "2", "--help"}).help);
}

TEST(CommandLine, DataDirectoryAsSeparateOrJoinedValue)
{
    // Both spellings must give the same result. The blank stays in the path, since each argument
    // is taken whole and not split again.
    for (const auto& arguments : {std::vector<std::string_view>{"--data-dir", "/tmp/x y"},
                                  std::vector<std::string_view>{"--data-dir=/tmp/x y"}}) {
        const auto line = parse(arguments);
        EXPECT_EQ(line.dataPlace, DataPlace::Explicit);
        EXPECT_EQ(line.dataDir, "/tmp/x y");
    }
    EXPECT_EQ(parse({"--data-dir", "--scale"}).dataDir, "--scale"); // a value is taken as it stands
    EXPECT_EQ(parse({"--xdg-data"}).dataPlace, DataPlace::UserData);
}

TEST(CommandLine, ScaleIsFitWholeOrAWholeNumberFromOneToEight)
{
    EXPECT_EQ(parse({"--scale", "1"}).scale, ui::ScaleRule::fixed(1));
    EXPECT_EQ(parse({"--scale=8"}).scale, ui::ScaleRule::fixed(8));
    // The last of several scales wins, whichever way each is written.
    EXPECT_EQ(parse({"--scale", "3", "--scale", "5"}).scale, ui::ScaleRule::fixed(5));
    EXPECT_EQ(parse({"--scale", "whole"}).scale, ui::ScaleRule::whole());
    EXPECT_EQ(parse({"--scale", "3", "--scale=fit"}).scale, ui::ScaleRule::fit());
    // 0 and 9 lie just outside the range; the others fail as text: a sign, a fraction, trailing
    // letters, a leading blank, a number too big to hold, or the wrong case. The empty string is a
    // value that was given, so it gets this message and not the one about a missing value.
    for (const std::string_view bad : {"0", "9", "-1", "2.0", "2x", " 2", "", "99999999999999999999", "Fit", "wholes"})
        EXPECT_EQ(complaint({"--scale", bad}),
                  "--scale wants fit, whole or a whole number from 1 to 8, not '" + std::string(bad) + "'")
            << bad;
}

TEST(CommandLine, RecordTraceAndPlayTakeAFileEach)
{
    const auto recorded = parse({"--record", "a.rec", "--trace=a.trace"});
    EXPECT_EQ(recorded.record, "a.rec");
    EXPECT_EQ(recorded.trace, "a.trace");
    EXPECT_TRUE(recorded.play.empty());
    const auto played = parse({"--play", "a.rec", "--trace", "b.trace"});
    EXPECT_EQ(played.play, "a.rec");
    EXPECT_EQ(played.trace, "b.trace");
    // An empty name stands for an option that was not given. That is why Complaints expects
    // --trace= to be refused: an empty file name could not be told from no trace at all.
    EXPECT_TRUE(parse({}).record.empty() && parse({}).trace.empty() && parse({}).play.empty());
}

TEST(CommandLine, Complaints)
{
    // The messages are compared whole, so a change of wording has to be made here too. A missing
    // value and an empty one get different messages, as --data-dir and --data-dir= show. The pair
    // --data-dir and --xdg-data is tried in both orders and must give the same text.
    const struct {
        std::vector<std::string_view> arguments;
        std::string complaint;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--"}, "unknown option '--'"},
        {{"dunvik.qwe"}, "unexpected argument 'dunvik.qwe'"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--xdg-data=1"}, "option --xdg-data takes no value"},
        {{"--data-dir"}, "option --data-dir needs a value"},
        {{"--scale"}, "option --scale needs a value"},
        {{"--data-dir="}, "--data-dir wants a directory"},
        {{"--data-dir", "a", "--xdg-data"}, "--data-dir and --xdg-data exclude each other"},
        {{"--xdg-data", "--data-dir", "a"}, "--data-dir and --xdg-data exclude each other"},
        {{"--record"}, "option --record needs a value"},
        {{"--trace="}, "option --trace wants a file"},
        {{"--play", "a", "--record", "b"}, "--play and --record exclude each other"},
        {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen exclude each other"},
        {{"--windowed=yes"}, "option --windowed takes no value"},
        {{"--settings", "--play", "a"}, "--play and --settings exclude each other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complaint(c.arguments), c.complaint) << c.complaint;
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const auto help = helpText();
    EXPECT_TRUE(help.starts_with(usageLine()));
    // The list is kept by hand: a new option is checked only once it is added here. Options with a
    // value are looked up together with its placeholder, so help that names --record without FILE
    // fails. The last three are keys, not options.
    for (const char* option : {"--data-dir DIR", "--xdg-data", "--scale fit", "--scale whole", "--scale N",
                               "--windowed", "--fullscreen", "--record FILE", "--trace FILE", "--play FILE",
                               "--settings", "--help", "--version", "F11", "Alt+Enter", "F10"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
} // namespace shell
