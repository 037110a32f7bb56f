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

std::vector<ui::Command> parse(const std::string& text)
{
    std::istringstream in(text);
    return ui::parseScript(in);
}

struct GoodLine {
    std::string line;
    CommandKind kind;
    std::int64_t number;
    std::string name;
    std::string text;
};

void PrintTo(const GoodLine& good, std::ostream* out) { *out << printable(good.line); }

class ScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptLine, ReadsTheCommandAndItsArgument)
{
    const GoodLine& expected = GetParam();
    const auto script = parse(expected.line + "\n");
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0].kind, expected.kind);
    EXPECT_EQ(script[0].number, expected.number);
    EXPECT_EQ(script[0].name, expected.name);
    EXPECT_EQ(script[0].text, expected.text);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptLine,
    ::testing::Values(
        GoodLine{"wait 2000", CommandKind::Wait, 2000, "", ""}, GoodLine{"wait 0", CommandKind::Wait, 0, "", ""},
        GoodLine{"  wait\t50  ", CommandKind::Wait, 50, "", ""}, GoodLine{"key 27", CommandKind::Key, 27, "", ""},
        GoodLine{"key 65535", CommandKind::Key, 65535, "", ""},
        GoodLine{"click Button5", CommandKind::Click, 0, "Button5", ""},
        GoodLine{"focus OK2", CommandKind::Focus, 0, "OK2", ""},
        // The text is the rest of the line after the one blank that ends the name, blanks and all.
        GoodLine{"text HighText Ann", CommandKind::Text, 0, "HighText", "Ann"},
        GoodLine{"text HighText  two  spaces ", CommandKind::Text, 0, "HighText", " two  spaces "},
        GoodLine{"text HighText Zoë # not a comment", CommandKind::Text, 0, "HighText", "Zoë # not a comment"},
        GoodLine{"text HighText", CommandKind::Text, 0, "HighText", ""},
        GoodLine{"text HighText ", CommandKind::Text, 0, "HighText", ""},
        GoodLine{"text HighText Ann\r", CommandKind::Text, 0, "HighText", "Ann"}));

TEST(Script, SkipsBlankAndCommentLinesAndKeepsTheLineNumbers)
{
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
        FAIL() << "accepted: " << bad.text;
    } catch (const ui::ScriptError& error) {
        EXPECT_EQ(error.line(), bad.line);
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("line " + std::to_string(bad.line) + ": ")) << message;
        EXPECT_NE(message.find(bad.saying), std::string::npos) << message;
    }
}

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
                      BadScript{"text HighText \xED\xA0\x80\n", 1, "not valid UTF-8"}));

TEST(Script, LongestWaitIsAccepted)
{
    EXPECT_EQ(parse("wait " + std::to_string(ui::MaxWait) + "\n").at(0).number, ui::MaxWait);
}

} // namespace
