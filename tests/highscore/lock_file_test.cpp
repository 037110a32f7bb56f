// Saves in a folder that may be written but not read, which cannot be opened for the save's lock:
// there the lock sits on a file of the game's own beside the table.

#include "file_bytes.h"
#include "highscore/file_descriptor.h"
#include "highscore/high_file.h"
#include "highscore/high_file_format.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using test_support::failureText;
using testing::readBytes;

constexpr auto WriteAndSearch = fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec;

// A folder of mode 0333 inside the test's own. Root, who opens any folder, still finds that
// other players who may write it cannot read it.
class UnreadableFolderTest : public ::testing::Test {
protected:
    UnreadableFolderTest()
    {
        fs::create_directory(folder);
        fs::permissions(folder, WriteAndSearch);
    }
    ~UnreadableFolderTest() override { fs::permissions(folder, fs::perms::owner_all); }
    UnreadableFolderTest(const UnreadableFolderTest&) = delete;
    UnreadableFolderTest& operator=(const UnreadableFolderTest&) = delete;

    fs::path lockFile() const { return folder / LockFileName; }
    fs::path table() const { return folder / FileName; }

    const test_support::TempDir dir;
    const fs::path folder = dir.path() / "scores";
};

TEST_F(UnreadableFolderTest, SaveMakesAnEmptyLockFileAndLeavesIt)
{
    save(folder, resetDefaults());
    save(folder, resetDefaults());
    EXPECT_EQ(readBytes(table()), format(resetDefaults()));
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile())));
    EXPECT_EQ(fs::file_size(lockFile()), 0U);
}

// Another copy holds the lock file while its save runs; this save goes on once that one is done.
TEST_F(UnreadableFolderTest, SaveWaitsForAnotherCopyHoldingTheLockFile)
{
    save(folder, resetDefaults());
    FileDescriptor otherCopysLock{::open(lockFile().c_str(), O_RDONLY | O_CLOEXEC)};
    ASSERT_EQ(::flock(otherCopysLock.get(), LOCK_EX), 0);
    auto played = resetDefaults();
    insert(played, 5000, "Åsa");
    int waits = 0;
    const auto saved = saveMerging(folder, played, {load(folder).seen, {{5000, "Åsa"}}}, [&] {
        EXPECT_EQ(readBytes(table()), format(resetDefaults())) << "saved while another copy was saving";
        ++waits;
        FileDescriptor done{otherCopysLock.release()}; // that save has landed
    });
    EXPECT_FALSE(saved.error.has_value());
    EXPECT_GT(waits, 0) << "the save did not wait for the lock file";
    EXPECT_EQ(readBytes(table()), format(played));
}

// Something planted at the lock file's name locks nothing the other copies lock: the save says
// so, touches nothing and follows no link.
struct PlantedLock {
    const char* name;
    std::function<void(const fs::path& lockFile, const fs::path& elsewhere)> plant;
};

void PrintTo(const PlantedLock& c, std::ostream* os) { *os << c.name; }

class PlantedLockTest : public UnreadableFolderTest, public ::testing::WithParamInterface<PlantedLock> {};

TEST_P(PlantedLockTest, SaveFailsAndChangesNothing)
{
    const test_support::TempDir elsewhere;
    save(folder, resetDefaults());
    fs::remove(lockFile());
    GetParam().plant(lockFile(), elsewhere.path());
    auto played = resetDefaults();
    insert(played, 5000, "Åsa");
    EXPECT_EQ(failureText([&] { save(folder, played); }), "File access denied");
    EXPECT_EQ(readBytes(table()), format(resetDefaults()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / TempFileName)));
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "a link at the lock file's name was followed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlantedLockTest,
    ::testing::Values(PlantedLock{"Directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
                      PlantedLock{"Fifo", [](const fs::path& at,
                                             const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
                      PlantedLock{"LinkToAFileThatIsNot",
                                  [](const fs::path& at, const fs::path& elsewhere) {
                                      fs::create_symlink(elsewhere / "victim", at);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace highscore
