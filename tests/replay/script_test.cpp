/*
 * Checks that ui::parseScript turns replay text into a list of commands, or refuses it with a
 * ui::ScriptError that names the line. Two tables carry most of the work: GoodLine pairs a single
 * line with the command it must give, BadScript pairs a whole script with the line and the words
 * of its refusal. Both reach the parser through parse(), and their PrintTo functions use
 * printable() to keep odd bytes out of the test output. The plain tests cover what a table row
 * cannot show well: nested boxes, a recording cut short, line counting, escaping and the length
 * limits.
 */
#include "ui/replay_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

using ui::CommandKind;

// Test names show the script text on one line, with its unprintable bytes spelled out.
std::string printable(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        // A plain char may be signed, and a byte such as 0xC3 would then be negative and index
        // before the digit string. As unsigned it gives digits 12 and 3, shown as \xC3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            shown += '|';
        else if (byte < 0x20 || byte >= 0x7F)
            shown += "\\x" + std::string{"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
        else
            shown += c;
    }
    return shown;
}

// Lets a ScriptError pass through to the caller; RefusedScript relies on that.
std::vector<ui::Command> parse(const std::string& text)
{
    std::istringstream in(text);
    return ui::parseScript(in);
}

// Fields that a command does not use are expected as 0 or empty, and the test compares them all,
// so a value that strays into the wrong field fails. The height of a resize is not among them and
// has its own test.
struct GoodLine {
    std::string line;
    CommandKind kind;
    std::int64_t number;
    std::string name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodLine.
void PrintTo(const GoodLine& good, std::ostream* out) { *out << printable(good.line); }

class ScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptLine, ReadsTheCommandAndItsArgument)
{
    const GoodLine& expected = GetParam();
    // The added line end keeps the line from being a last line cut short, which a recording would
    // drop. It also turns the case ending in \r into a line with a \r\n ending.
    const auto script = parse(expected.line + "\n");
    // ASSERT and not EXPECT: with an empty list the indexing below would read past its end.
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0].kind, expected.kind);
    EXPECT_EQ(script[0].number, expected.number);
    EXPECT_EQ(script[0].name, expected.name);
    EXPECT_EQ(script[0].text, expected.text);
}

// A text line is taken literally, while typed, table and save undo percent escapes:
// Zo%C3%AB%20%25%0A becomes Zoë, a blank, a percent sign and a line feed. The table case gives its
// length of 5 because the string would otherwise end before its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptLine,
    ::testing::Values(
        GoodLine{"wait 2000", CommandKind::Wait, 2000, "", ""}, GoodLine{"wait 0", CommandKind::Wait, 0, "", ""},
        GoodLine{"  wait\t50  ", CommandKind::Wait, 50, "", ""}, GoodLine{"key 27", CommandKind::Key, 27, "", ""},
        GoodLine{"key 65535", CommandKind::Key, 65535, "", ""},
        GoodLine{"click Button5", CommandKind::Click, 0, "Button5", ""},
        GoodLine{"focus OK2", CommandKind::Focus, 0, "OK2", ""}, GoodLine{"pause", CommandKind::Pause, 0, "", ""},
        GoodLine{"resume", CommandKind::Resume, 0, "", ""},
        // The text is the rest of the line after the one blank that ends the name, blanks and all.
        GoodLine{"text HighText Ann", CommandKind::Text, 0, "HighText", "Ann"},
        GoodLine{"text HighText  two  spaces ", CommandKind::Text, 0, "HighText", " two  spaces "},
        GoodLine{"text HighText Zoë # not a comment", CommandKind::Text, 0, "HighText", "Zoë # not a comment"},
        GoodLine{"text HighText", CommandKind::Text, 0, "HighText", ""},
        GoodLine{"text HighText ", CommandKind::Text, 0, "HighText", ""},
        GoodLine{"text HighText Ann\r", CommandKind::Text, 0, "HighText", "Ann"},
        // What a recording of the window adds.
        GoodLine{"recording", CommandKind::Recording, 0, "", ""}, GoodLine{"at 1234", CommandKind::At, 1234, "", ""},
        GoodLine{"wake 50", CommandKind::WakeUp, 50, "", ""}, GoodLine{"activate", CommandKind::Activate, 0, "", ""},
        GoodLine{"resize 801 558", CommandKind::Resize, 801, "", ""},
        GoodLine{"typed HighText Zo%C3%AB%20%25%0A", CommandKind::Text, 0, "HighText", "Zoë %\n"},
        GoodLine{"typed HighText", CommandKind::Text, 0, "HighText", ""}, GoodLine{"box", CommandKind::Box, 0, "", ""},
        GoodLine{"table none", CommandKind::Table, 0, "none", ""},
        GoodLine{"table bytes 12%0D%0A%00", CommandKind::Table, 0, "bytes", std::string("12\r\n\0", 5)},
        GoodLine{"table failed Out%20of%20memory", CommandKind::Table, 0, "failed", "Out of memory"},
        GoodLine{"save done", CommandKind::Save, 0, "done", ""},
        GoodLine{"save merged 5400%0D%0A", CommandKind::Save, 0, "merged", "5400\r\n"},
        GoodLine{"save failed File%20access%20denied.", CommandKind::Save, 0, "failed", "File access denied."},
        GoodLine{"sound 17 lost", CommandKind::Sound, 17, "lost", ""},
        GoodLine{"sound 0 failed", CommandKind::Sound, 0, "failed", ""}));

TEST(Script, ReadsTheSizeOfAResize) { EXPECT_EQ(parse("resize 801 558\n").at(0).height, 558); }

TEST(Script, BoxesNestAndCloseInOrder)
{
    EXPECT_EQ(parse("box\nwake 5\nbox\nclosed\nclosed\n").size(), 5u);
    EXPECT_EQ(parse("recording\nbox\nwake 5\n").size(), 3u); // a session ended under a box
}

TEST(Script, DropsARecordingsLastLineCutShort)
{
    // Without its line end, key 2 may be the beginning of key 27: it would parse, but as the wrong
    // key. So a recording loses such a line, while a script without the recording line keeps it,
    // as AcceptsALastLineWithoutLineEnd shows.
    EXPECT_EQ(parse("recording\nat 10\nkey 2").size(), 2u);
    EXPECT_EQ(parse("recording\nat 10\nwake 1").size(), 2u);
    EXPECT_EQ(parse("recording\nat 10\n").size(), 2u);
}

TEST(Script, EscapedBytesComeBackAsTheyWere)
{
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const std::string escaped = ui::escapedBytes(every);
    // The escaped form has to fit into one field of one script line, so no blank, tab, line end or
    // zero byte may be left in it. The length of 5 puts the zero byte into the searched set.
    EXPECT_EQ(escaped.find_first_of(std::string(" \r\n\t\0", 5)), std::string::npos);
    EXPECT_EQ(ui::unescapedBytes(escaped), every);
    EXPECT_EQ(ui::unescapedBytes("%4"), std::nullopt);
    EXPECT_EQ(ui::unescapedBytes("%G0"), std::nullopt);
}

TEST(Script, SkipsBlankAndCommentLinesAndKeepsTheLineNumbers)
{
    // Skipped lines still count: the comment, the empty line and the blank one are 1 to 3, so wait
    // is on 4 and key on 6.
    const auto script = parse("# a demo\n\n   \nwait 10\n  # indented comment\nkey 38\r\n");
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].line, 4);
    EXPECT_EQ(script[1].line, 6);
    EXPECT_EQ(script[1].number, 38);
}

TEST(Script, AcceptsALastLineWithoutLineEnd) { EXPECT_EQ(parse("wait 10\nkey 27").size(), 2u); }

struct BadScript {
    std::string text;
    int line;
    std::string saying; // part of the message
};

void PrintTo(const BadScript& bad, std::ostream* out) { *out << printable(bad.text); }

class RefusedScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(RefusedScript, NamesTheLine)
{
    const BadScript& bad = GetParam();
    try {
        parse(bad.text);
        // Reached only if the parser took the script. FAIL records the failure and returns; an
        // exception of another type is not caught here and fails the test too.
        FAIL() << "accepted: " << bad.text;
    } catch (const ui::ScriptError& error) {
        EXPECT_EQ(error.line(), bad.line);
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("line " + std::to_string(bad.line) + ": ")) << message;
        EXPECT_NE(message.find(bad.saying), std::string::npos) << message;
    }
}

// Times count in milliseconds: 86400001 is one more than a day. In the case with wake 104, at sets
// the time to 100 and wait 5 moves it to 105, so 104 would go back. The bad UTF-8 comes in three
// kinds: a lead byte with nothing after it, an overlong form and a surrogate. The number with
// twenty digits does not fit into 64 bits and must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    BadLines, RefusedScript,
    ::testing::Values(BadScript{"wait 10\njump 3\n", 2, "unknown command 'jump'"},
                      BadScript{"Wait 10\n", 1, "unknown command 'Wait'"}, BadScript{"wait\n", 1, "wait needs"},
                      BadScript{"wait ten\n", 1, "'ten'"}, BadScript{"wait -5\n", 1, "'-5'"},
                      BadScript{"wait 5ms\n", 1, "'5ms'"}, BadScript{"wait 1 2\n", 1, "'1 2'"},
                      BadScript{"wait 99999999999999999999\n", 1, "wait needs"},
                      BadScript{"wait 86400001\n", 1, "up to a day"},            // just over the longest wait
                      BadScript{"key 38\nwait 31622400000\n", 2, "up to a day"}, // a year
                      BadScript{"# fine\n\nkey 65536\n", 3, "key needs"}, BadScript{"key 0x1B\n", 1, "key needs"},
                      BadScript{"click\n", 1, "click needs"}, BadScript{"click New Demo1\n", 1, "click needs"},
                      BadScript{"focus\n", 1, "focus needs"}, BadScript{"text\n", 1, "text needs"},
                      BadScript{"text HighText \xC3\n", 1, "not valid UTF-8"},
                      BadScript{"text HighText \xC0\xAF\n", 1, "not valid UTF-8"},
                      BadScript{"text HighText \xED\xA0\x80\n", 1, "not valid UTF-8"},
                      BadScript{"at 10\nrecording\n", 2, "must be the first"},
                      BadScript{"at 100\nwait 5\nwake 104\n", 3, "cannot go back from 105 to 104"},
                      BadScript{"at 31708800001\n", 1, "up to a year"}, BadScript{"closed\n", 1, "after no box"},
                      BadScript{"box\nclosed\nclosed\n", 3, "after no box"},
                      BadScript{"activate 1\n", 1, "takes nothing"}, BadScript{"pause 3000\n", 1, "takes nothing"},
                      BadScript{"resize 10\n", 1, "resize needs"},
                      BadScript{"typed HighText %ZZ\n", 1, "two hex digits"},
                      BadScript{"typed HighText %C0%AF\n", 1, "not valid UTF-8"},
                      BadScript{"table\n", 1, "table needs one of none, failed, bytes"},
                      BadScript{"table none 1\n", 1, "takes nothing"},
                      BadScript{"save lost\n", 1, "save needs one of done, failed, merged"},
                      BadScript{"sound 3\n", 1, "sound needs one of failed, lost"},
                      BadScript{"sound -3 lost\n", 1, "sound needs a call number"}));

TEST(Script, RefusesALineTooLongBeforeReadingItAll)
{
    try {
        // 300 * 1024 is 307200 bytes, above the limit of 262144. The two good lines before it show
        // that the error counts lines up to the long one.
        parse("recording\nat 1\n" + std::string(300 * 1024, 'x') + "\n");
        FAIL() << "accepted";
    } catch (const ui::ScriptError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(std::string(error.what()).find("longer than 262144 bytes"), std::string::npos) << error.what();
    }
}

TEST(Script, LongestWaitIsAccepted)
{
    // The other side of this limit is the 86400001 in BadLines, written out there, so a change of
    // MaxWait has to be carried over by hand.
    EXPECT_EQ(parse("wait " + std::to_string(ui::MaxWait) + "\n").at(0).number, ui::MaxWait);
}

} // namespace
