/*
 * Checks that shortening a path for display leaves it alone up to the limit, and beyond it keeps
 * both ends around an ellipsis, counting whole UTF-8 characters rather than bytes.
 */
#include "ui/shown_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

TEST(ShownPath, AShortPathIsShownWhole)
{
    const std::string path = "/home/player/.local/share/dunvik";
    EXPECT_EQ(ui::shownPath(path), path);
    // Exactly at the limit, where an off-by-one would already cut.
    const std::string longest(ui::ShownPathCharacters, 'a');
    EXPECT_EQ(ui::shownPath(longest), longest);
}

TEST(ShownPath, ALongPathKeepsItsStartAndItsEnd)
{
    const std::string path = "/dev/null/" + std::string(4000, 'x') + "/end";
    const std::string shown = ui::shownPath(path);
    EXPECT_EQ(characters(shown), ui::ShownPathCharacters);
    EXPECT_TRUE(shown.starts_with("/dev/null/xx")) << shown;
    EXPECT_TRUE(shown.ends_with("xx/end")) << shown;
    EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;
}

TEST(ShownPath, CutsBetweenCharactersNeverInsideOne)
{
    // 300 characters in 600 bytes, so a cut at an odd byte would split one.
    std::string path;
    for (int i = 0; i < 300; ++i)
        path += "\u00e5";
    const std::string shown = ui::shownPath(path);
    EXPECT_EQ(characters(shown), ui::ShownPathCharacters);
    EXPECT_EQ(shown.size(), (ui::ShownPathCharacters - 1) * 2 + 3); // two bytes each, the ellipsis three
}

} // namespace
