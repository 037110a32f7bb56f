// Where the high-score file goes, and the directory made for it, on the real file system.

#include "shell/data_directory.h"
#include "tests/support/temp_dir.h"
#include "ui/failure.h"
#include "ui/io_failure.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace shell {
namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME wins when it is an absolute path, even with no home. Unset, empty and relative
// values are treated alike and fall back to .local/share under the home, so "relative/data" with
// "/home/a" gives "/home/a/.local/share/dunvik". A home that is empty or relative gives no
// directory at all.
TEST(UserDataDirectory, FollowsTheXdgBaseDirectoryRules)
{
    const struct {
        std::optional<std::string_view> xdgDataHome, home;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/data", "/home/a", "/data/dunvik"},
        {std::nullopt, "/home/a", "/home/a/.local/share/dunvik"},
        {"", "/home/a", "/home/a/.local/share/dunvik"},
        {"relative/data", "/home/a", "/home/a/.local/share/dunvik"},
        {"/data", std::nullopt, "/data/dunvik"},
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "", std::nullopt},
        {"x", "home", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataDirectory(c.xdgDataHome, c.home), c.expected)
            << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
}

TEST(DataDirectory, WorkingDirectoryUnlessAnOptionSaysOtherwise)
{
    EXPECT_EQ(dataDirectory(CommandLine{}), fs::path("."));
    CommandLine explicitDir;
    explicitDir.dataPlace = DataPlace::Explicit;
    explicitDir.dataDir = "scores";
    EXPECT_EQ(dataDirectory(explicitDir), fs::path("scores"));
}

TEST(CreateDataDirectory, MakesTheMissingParentsPrivateAndLeavesAnExistingOneAlone)
{
    const test_support::TempDir temp;
    const auto dir = temp.path() / "home" / ".local" / "share" / "dunvik";
    EXPECT_EQ(createDataDirectory(dir), std::nullopt);
    // Climbs from dunvik through share and .local to home, so a parent made with looser rights
    // than the last folder fails too.
    for (auto p = dir; p != temp.path(); p = p.parent_path()) {
        struct stat status {};
        ASSERT_EQ(::stat(p.c_str(), &status), 0) << p;
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << p;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << p;
    }
    // The second call finds the folder already there: that counts as success, and what it holds
    // must survive.
    std::ofstream(dir / "dunvik.qwe") << "kept";
    EXPECT_EQ(createDataDirectory(dir), std::nullopt);
    EXPECT_TRUE(fs::exists(dir / "dunvik.qwe"));
    // Appending an empty name leaves a trailing slash, so the last component of the path is empty;
    // the folder must be made all the same.
    EXPECT_EQ(createDataDirectory(temp.path() / "trailing" / ""), std::nullopt);
    EXPECT_TRUE(fs::is_directory(temp.path() / "trailing"));
}

TEST(CreateDataDirectory, AFileInTheWayGivesATextNamingTheFolderAndTheFile)
{
    const test_support::TempDir temp;
    const auto file = temp.path() / "file";
    std::ofstream(file) << "not a directory";
    // The way is blocked at the folder itself, one level up and two levels up. The message has to
    // name the same file each time, not the folder that was asked for.
    for (const auto& dir : {file, file / "dunvik", file / "deeper" / "dunvik"}) {
        const auto failure = createDataDirectory(dir);
        ASSERT_TRUE(failure.has_value()) << dir;
        EXPECT_EQ(std::string(failure->what()),
                  "The high scores cannot be kept in " + dir.string() + ": " + file.string() + " is not a directory");
    }
}

TEST(CreateDataDirectory, ALongPathIsCutInsideThePathNeverInTheReason)
{
    constexpr std::size_t BoxCharacters = 300; // what the error box shows of a text
    // /dev/null exists but is a device, so nothing can be made below it. The path is 4010
    // characters long, far over the 300 the text may take.
    const std::string dir = "/dev/null/" + std::string(4000, 'x');
    const auto failure = createDataDirectory(dir);
    ASSERT_TRUE(failure.has_value());
    const std::string text = ui::errorText(*failure);
    EXPECT_LE(text.size(), BoxCharacters) << text;
    EXPECT_TRUE(text.starts_with("The high scores cannot be kept in /dev/null/xxx")) << text;
    EXPECT_TRUE(text.ends_with("xxx: /dev/null is not a directory.")) << text;
}

} // namespace
} // namespace shell
