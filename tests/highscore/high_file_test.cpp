/*
 * Runs the load, save and clear of the high-score table against real files in temporary
 * directories and compares the results byte by byte. A test usually puts a file, link, directory
 * or lock in place, makes the call, then checks both the outcome and what is left on disk. Load
 * hands its trouble back in the result's error beside a usable table, while a failed save is
 * caught and compared by its message text. Saves and clears take an flock on the directory, so
 * some tests hold that lock themselves to play another running copy. The parameterized suites
 * repeat one check over a table of cases.
 */
#include "highscore/high_file.h"

#include "file_bytes.h"
#include "full_disk.h"
#include "highscore/file_descriptor.h"
#include "highscore/high_file_format.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_dir.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using testing::readBytes;
using testing::writeBytes;

// Two inserts on top of the reset defaults make a table that differs from them, with a name
// outside ASCII and an empty one. Equal tables come from repeated calls, so a test can save one
// and compare with another.
HighTable playedTable()
{
    auto table = resetDefaults();
    insert(table, 5000, "Åsa");
    insert(table, 642, "");
    return table;
}

using test_support::failureText;

// Lists the directory's entries themselves, links included, so a comparison with the expected
// names also catches a leftover temporary file or an unwanted copy.
std::vector<std::string> namesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // The directory iterator gives entries in no particular order, so without the sort the
    // comparisons would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

class HighFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a test starts with a directory of
    // its own and sees nothing from earlier ones.
    TempDir dir;
    // Only puts the path together; nothing exists there until a test or a save creates it.
    fs::path file() const { return dir.path() / FileName; }
    fs::path temp() const { return dir.path() / TempFileName; }
};

TEST_F(HighFileTest, MissingFileGivesStartupDefaultsAndCreatesNothing)
{
    const auto loaded = load(dir.path());
    EXPECT_EQ(loaded.table, startupDefaults());
    EXPECT_FALSE(loaded.error.has_value());
    // Loading is read-only: a missing file must not leave a table or a temporary file behind.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(HighFileTest, SavedTableLoadsAgainFromTwentyCrLfLines)
{
    save(dir.path(), playedTable());
    // The bytes are checked apart from the round trip below, because a mistake made the same way
    // in writing and reading would cancel out there.
    EXPECT_EQ(readBytes(file()), format(playedTable()));
    EXPECT_FALSE(fs::exists(temp()));
    const auto loaded = load(dir.path());
    EXPECT_FALSE(loaded.error.has_value());
    EXPECT_EQ(loaded.table, playedTable());
}

TEST_F(HighFileTest, LongFileLoadsItsFirstTwentyLinesAndIsSavedBackAsTwenty)
{
    const auto twenty = format(resetDefaults());
    // Two lines follow the twenty, so load has to stop by count and not at the end of the file.
    // The save then drops them, since only the loaded table is written.
    writeBytes(file(), twenty + "12\r\nextra row\r\n");
    const auto loaded = load(dir.path());
    EXPECT_EQ(loaded.table, resetDefaults());
    save(dir.path(), loaded.table);
    EXPECT_EQ(readBytes(file()), twenty);
}

TEST_F(HighFileTest, FileOfFewerRowsThanTimesLoadsEmptyTexts)
{
    // The ten time lines take 60 bytes, four digits and CR LF each, and the first text line takes
    // 16 + 2 = 18. Cutting at 78 therefore leaves all the times and one text; the missing texts
    // load as empty, without an error.
    writeBytes(file(), format(resetDefaults()).substr(0, 78));
    const auto loaded = load(dir.path());
    EXPECT_FALSE(loaded.error.has_value());
    EXPECT_EQ(loaded.table.times, resetDefaults().times);
    EXPECT_EQ(loaded.table.texts[0], "5500 ms   Vintok");
    EXPECT_EQ(loaded.table.texts[9], "");
}

TEST_F(HighFileTest, BadTimeLineIsReportedAndTheFileIsLeftAlone)
{
    // The second line holds two letters O in place of zeros. The first line is valid, yet the
    // result must be the whole startup table, not a mix with the 5500 already read.
    const std::string damaged = "5500\r\n58OO\r\n";
    writeBytes(file(), damaged);
    const auto loaded = load(dir.path());
    // An ASSERT, because the next line dereferences the error and must not run when there is none.
    ASSERT_TRUE(loaded.error.has_value());
    EXPECT_STREQ(loaded.error->what(), "'58OO' is not a valid integer value");
    EXPECT_EQ(loaded.table, startupDefaults());
    EXPECT_EQ(readBytes(file()), damaged);
}

TEST_F(HighFileTest, TimePastThirtyTwoBitsIsReported)
{
    // The number is 2 to the power of 32, one past the largest unsigned 32-bit value. Cut to 32
    // bits it would become 0, a plausible time, so it has to be refused.
    writeBytes(file(), "4294967296\r\n");
    const auto loaded = load(dir.path());
    ASSERT_TRUE(loaded.error.has_value());
    EXPECT_STREQ(loaded.error->what(), "'4294967296' is not a valid integer value");
}

TEST_F(HighFileTest, CtrlZInTheFileEndsWhatIsRead)
{
    // The first 80 bytes are the ten times (60), the first text line (18) and two characters of
    // the second text, "58". The Ctrl-Z byte ends the input there, so texts[1] stays "58" and the
    // 9999 after it never reaches the table.
    writeBytes(file(), format(resetDefaults()).substr(0, 80) + "\x1a" + "9999\r\n");
    const auto loaded = load(dir.path());
    EXPECT_FALSE(loaded.error.has_value());
    EXPECT_EQ(loaded.table.texts[0], "5500 ms   Vintok");
    EXPECT_EQ(loaded.table.texts[1], "58");
    EXPECT_EQ(loaded.table.texts[2], "");
}

// Neither can be read as a file, and neither may hang or fail start-up.
TEST_F(HighFileTest, DirectoryOrFifoAtTheNameCountsAsNoFile)
{
    for (const bool fifo : {false, true}) {
        // Removes the directory left by the first pass so that the FIFO can take its name; on the
        // first pass there is nothing to remove, which is not an error.
        fs::remove_all(file());
        if (fifo)
            ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
        else
            fs::create_directory(file());
        // Opening a FIFO for reading normally blocks until a writer appears, and no one writes
        // here, so a plain blocking open would hang the test.
        const auto loaded = load(dir.path());
        EXPECT_EQ(loaded.table, startupDefaults());
        EXPECT_FALSE(loaded.error.has_value());
    }
}

TEST_F(HighFileTest, ClearDeletesTheFileSoTheNextStartShowsTheStartupDefaults)
{
    save(dir.path(), playedTable());
    clear(dir.path());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(load(dir.path()).table, startupDefaults());
    // Clearing again with no file present must count as success.
    EXPECT_NO_THROW(clear(dir.path()));
}

// Another copy's save in progress would put the old table back after an unguarded delete.
TEST_F(HighFileTest, ClearWaitsForAnotherCopysSaveBeforeItDeletes)
{
    save(dir.path(), playedTable());
    // An flock belongs to the open file description, not to the process. This separate open of the
    // directory therefore conflicts with the one clear makes, and one process can play both
    // copies.
    FileDescriptor otherCopysLock{::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    ASSERT_EQ(::flock(otherCopysLock.get(), LOCK_EX), 0);
    int waits = 0;
    // The callback runs while clear is waiting for the lock. It checks that the file is still
    // there, then lets the lock go, without which clear could not go on to delete.
    clear(dir.path(), [&] {
        EXPECT_TRUE(fs::exists(file())) << "deleted while another copy was saving";
        ++waits;
        // The temporary owner closes the descriptor at the end of the callback, and closing it
        // drops the lock.
        FileDescriptor done{otherCopysLock.release()}; // that save has landed
    });
    EXPECT_GT(waits, 0) << "Clear did not wait for the save's lock";
    EXPECT_FALSE(fs::exists(file()));
}

// A link planted at either name is replaced by the new file; what it points to is never
// written, whether it exists or not.
// A folder that others may write to, like /tmp: a link in it may have been planted by anyone.
void letEveryoneWrite(const fs::path& dir) { fs::permissions(dir, fs::perms::all | fs::perms::sticky_bit); }

// Covers links at the temporary name and at the table's name, to a target that exists, one that
// does not, and one that loops. The existing target at the table's name is tried only in a shared
// folder, because in a private one such a link counts as the player's own and is followed, as the
// next test shows.
TEST_F(HighFileTest, PlantedSymlinksAreReplacedNotWrittenThrough)
{
    const TempDir elsewhere;
    const auto victim = elsewhere.path() / "victim";
    const auto absent = elsewhere.path() / "absent";
    const auto loop = dir.path() / "loop";
    // A link to itself can never be resolved, so following it fails with an error other than "not
    // found".
    fs::create_symlink(loop, loop);
    struct Planted {
        fs::path at;
        fs::path target;
        bool sharedFolder;
    };
    for (const auto& planted :
         {Planted{temp(), victim, false}, Planted{temp(), absent, false}, Planted{file(), victim, true},
          Planted{file(), absent, false}, Planted{file(), loop, false}}) {
        SCOPED_TRACE(planted.at.filename().string() + " -> " + planted.target.filename().string() +
                     (planted.sharedFolder ? " in a shared folder" : ""));
        // Set on each pass, so the shared mode of one case does not carry over into the next.
        fs::permissions(dir.path(),
                        planted.sharedFolder ? fs::perms::all | fs::perms::sticky_bit : fs::perms::owner_all);
        writeBytes(victim, "precious");
        // Removes the link or file itself, never a link's target. Needed because earlier passes
        // leave a regular file at the table's name, and creating a link over an existing name
        // fails.
        fs::remove(planted.at);
        fs::create_symlink(planted.target, planted.at);
        save(dir.path(), playedTable());
        EXPECT_EQ(readBytes(victim), "precious");
        EXPECT_FALSE(fs::exists(absent));
        EXPECT_FALSE(fs::is_symlink(file()));
        EXPECT_EQ(readBytes(file()), format(playedTable()));
        // Looks at the name itself without following it. A plain exists() would follow a leftover
        // link to the absent target and report that nothing is there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp())));
    }
}

// The player keeps the table elsewhere, say in a synced folder, through a link of their own.
TEST_F(HighFileTest, PlayersOwnLinkStaysAndItsTargetGetsTheTableInItsOwnFolder)
{
    const TempDir synced;
    const auto target = synced.path() / "scores";
    writeBytes(target, format(resetDefaults()));
    fs::create_symlink(target, file());

    save(dir.path(), playedTable());

    // Renaming a new file over the link would destroy it, so the save has to resolve the link
    // first and replace the target instead.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), target);
    EXPECT_EQ(readBytes(target), format(playedTable()));
    EXPECT_EQ(load(dir.path()).table, playedTable());
    // Only the target's name may remain in its folder, and only the link in the game's, so neither
    // place keeps a temporary file or a copy.
    EXPECT_EQ(namesIn(synced.path()), std::vector<std::string>{"scores"});
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{std::string(FileName)});
}

TEST_F(HighFileTest, PlayersOwnLinkToADamagedTableKeepsTheCopyBesideTheTarget)
{
    const TempDir synced;
    const auto target = synced.path() / "scores";
    writeBytes(target, "58OO\r\n");
    fs::create_symlink(target, file());

    save(dir.path(), playedTable());

    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readBytes(target), format(playedTable()));
    // The copy takes its name from the target, "scores" plus ".bad", and lies in the target's
    // folder rather than beside the link.
    EXPECT_EQ(readBytes(synced.path() / "scores.bad"), "58OO\r\n");
}

// The set-up matches that of the player's own link except for the folder's mode, so the mode alone
// decides between following the link and replacing it.
TEST_F(HighFileTest, SameLinkInAFolderOthersCanWriteToLeavesTheTargetUntouched)
{
    const TempDir synced;
    const auto target = synced.path() / "scores";
    writeBytes(target, format(resetDefaults()));
    fs::create_symlink(target, file());
    letEveryoneWrite(dir.path());

    save(dir.path(), playedTable());

    EXPECT_EQ(readBytes(target), format(resetDefaults()));
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_EQ(readBytes(file()), format(playedTable()));
}

struct UnwritableCase {
    const char* name;
    // A function rather than a path, because the base directory exists only once the test is
    // running.
    std::function<fs::path(const fs::path&)> makeDir;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes, so it must stay in the same namespace as the type.
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableDirTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableDirTest, SaveReportsTheSystemError)
{
    const TempDir base;
    const auto dir = GetParam().makeDir(base.path());
    EXPECT_EQ(failureText([&] { save(dir, playedTable()); }), GetParam().error);
}

// The cases reach three different system errors: a missing directory, a regular file used as a
// directory (ENOTDIR, shown by number as it has no text of its own), and a 300-character name,
// beyond the 255 bytes that common Linux file systems allow.
INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableDirTest,
    ::testing::Values(UnwritableCase{"MissingDirectory", [](const fs::path& base) { return base / "gone"; },
                                     "File not found"},
                      UnwritableCase{"PathThroughARegularFile",
                                     [](const fs::path& base) {
                                         writeBytes(base / "plain", "");
                                         return base / "plain";
                                     },
                                     "I/O error " + std::to_string(ENOTDIR)},
                      UnwritableCase{"NameTooLong", [](const fs::path& base) { return base / std::string(300, 'd'); },
                                     "Invalid filename"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DirectoryCase {
    const char* name;
    std::string_view blocked; // the name a directory takes
    std::string before;       // what "dunvik.qwe" held, if it is not the blocked name
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

// HighFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DirectoryInTheWayTest : public HighFileTest, public ::testing::WithParamInterface<DirectoryCase> {};

// No file can replace a directory; the failure must be reported rather than the save passing as
// done, and what was there survives.
TEST_P(DirectoryInTheWayTest, SaveReportsAccessDeniedAndKeepsWhatWasThere)
{
    const auto& c = GetParam();
    const auto blocked = dir.path() / c.blocked;
    if (c.blocked != FileName)
        writeBytes(file(), c.before);
    fs::create_directory(blocked);
    // A file inside keeps the directory from being removed as an empty one, and shows afterwards
    // whether its contents were touched.
    writeBytes(blocked / "inside", "kept");

    EXPECT_EQ(failureText([&] { save(dir.path(), playedTable()); }), "File access denied");
    EXPECT_EQ(readBytes(blocked / "inside"), "kept");
    if (c.blocked != FileName) {
        EXPECT_EQ(readBytes(file()), c.before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DirectoryInTheWayTest,
                         ::testing::Values(DirectoryCase{"AtTheTable", FileName, ""},
                                           DirectoryCase{"AtTheTemporaryName", TempFileName, format(resetDefaults())}),
                         [](const auto& info) { return std::string(info.param.name); });

class PermissionsTest : public HighFileTest, public ::testing::WithParamInterface<mode_t> {};

// Modes 0444 and 0400 give the owner no write permission, so for an ordinary user a save that
// opened the old file for writing would fail. Replacing the file needs write permission on the
// directory only, but then the old mode must be carried over to the new file.
TEST_P(PermissionsTest, SavedTableKeepsTheOldFilesPermissions)
{
    save(dir.path(), resetDefaults());
    fs::permissions(file(), static_cast<fs::perms>(GetParam()));
    save(dir.path(), playedTable());

    struct stat status {};
    ASSERT_EQ(::stat(file().c_str(), &status), 0);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, which st_mode
    // also holds.
    EXPECT_EQ(status.st_mode & 07777, GetParam());
    EXPECT_EQ(readBytes(file()), format(playedTable()));
}

// Test names are built from the octal digits: 0664 is 436 in decimal, giving 436 / 64 = 6, 436 / 8
// % 8 = 6 and 436 % 8 = 4, hence "Mode0664".
INSTANTIATE_TEST_SUITE_P(Modes, PermissionsTest, ::testing::Values(0444, 0400, 0600, 0664), [](const auto& info) {
    return "Mode0" + std::to_string(info.param / 64) + std::to_string(info.param / 8 % 8) +
           std::to_string(info.param % 8);
});

struct DamagedCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// BadTime swaps the first two time lines, 12 bytes, for a good and a bad one. Empty shows that a
// file without content is damaged, unlike a missing file. LineTooLong keeps the ten times, 60
// bytes, and makes the first text one byte too long.
const std::vector<DamagedCase> DamagedFiles{
    {"BadTime", "5500\r\n58OO\r\n" + format(resetDefaults()).substr(12)},
    {"Empty", ""},
    {"LineTooLong", format(resetDefaults()).substr(0, 60) + std::string(MaxLineLength + 1, 'x') + "\r\n"},
};

class DamagedFileTest : public HighFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// The next damaged file replaces the copy, so there is never more than one.
TEST_P(DamagedFileTest, FirstSaveKeepsItAsTheOneCopyBesideTheNewTable)
{
    const auto copy = dir.path() / DamagedFileName;
    const std::string olderCopy = "an older damaged table";
    writeBytes(copy, olderCopy);
    writeBytes(file(), GetParam().bytes);
    // Makes sure the case really counts as damaged; otherwise the save would have no reason to
    // keep a copy.
    ASSERT_TRUE(load(dir.path()).error.has_value());

    save(dir.path(), playedTable());
    EXPECT_EQ(readBytes(copy), GetParam().bytes);
    EXPECT_EQ(readBytes(file()), format(playedTable()));

    // The table being replaced is now a good one, so this save must leave the copy of the damaged
    // file as it is.
    save(dir.path(), resetDefaults());
    EXPECT_EQ(readBytes(copy), GetParam().bytes);
    EXPECT_EQ(readBytes(file()), format(resetDefaults()));
    // The parentheses stop the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{std::string(FileName), std::string(DamagedFileName)}));
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFileTest, ::testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Something that cannot be replaced at the copy's name would otherwise block every save for good.
TEST_F(HighFileTest, DirectoryAtTheCopysNameSendsTheCopyToTheNextFreeNameAndTheSaveLands)
{
    const auto blocked = dir.path() / DamagedFileName;
    fs::create_directory(blocked);
    writeBytes(blocked / "inside", "kept");
    const auto taken = dir.path() / (std::string(DamagedFileName) + ".1");
    // A file at a numbered name is not the game's to replace, unlike one at the plain copy name.
    // With the plain name blocked and ".1" taken, the copy has to go to ".2".
    writeBytes(taken, "someone's file");
    writeBytes(file(), "58OO\r\n");

    save(dir.path(), playedTable());

    EXPECT_EQ(readBytes(file()), format(playedTable()));
    EXPECT_EQ(readBytes(dir.path() / (std::string(DamagedFileName) + ".2")), "58OO\r\n");
    EXPECT_EQ(readBytes(taken), "someone's file");
    EXPECT_EQ(readBytes(blocked / "inside"), "kept");
    EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(HighFileTest, SaveThatCannotKeepTheDamagedTableFailsAndLeavesNoTemporaryFile)
{
    fs::create_directory(dir.path() / DamagedFileName);
    // Blocks the numbered names up to 99, on top of the plain one, so no name is left to try. If
    // save tried higher numbers it would succeed and this test would fail, so the two limits must
    // change together.
    for (int n = 1; n <= 99; ++n)
        fs::create_directory(dir.path() / (std::string(DamagedFileName) + "." + std::to_string(n)));
    writeBytes(file(), "58OO\r\n");

    EXPECT_EQ(failureText([&] { save(dir.path(), playedTable()); }), "File access denied");

    // The damaged table must not be overwritten when no copy of it could be made, so it stays
    // under its own name.
    EXPECT_EQ(readBytes(file()), "58OO\r\n");
    EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(HighFileTest, SaveOverAGoodTableOrNoTableKeepsNoCopy)
{
    save(dir.path(), resetDefaults());
    save(dir.path(), playedTable());
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{std::string(FileName)});
}

// Twenty lines of the longest length, times padded with zeros, then the last line one byte longer.
std::string longestLines(std::size_t lastLineExtra)
{
    std::string bytes;
    for (std::size_t line = 0; line < FileLineCount; ++line) {
        // Leading zeros fill a time line to exactly the limit: MaxLineLength - 4 zeros and the
        // four digits of 5500. The value still has to parse as 5500, whatever the number of
        // digits.
        auto text = line < RowCount ? std::string(MaxLineLength - 4, '0') + "5500" : std::string(MaxLineLength, 'x');
        if (line == FileLineCount - 1)
            text += std::string(lastLineExtra, 'x');
        bytes += text + "\r\n";
    }
    return bytes;
}

TEST_F(HighFileTest, LinesOfTheLongestLengthLoadAndOneByteMoreIsReported)
{
    writeBytes(file(), longestLines(0));
    const auto loaded = load(dir.path());
    // The message is evaluated only when the check fails, which is just when there is an error to
    // dereference.
    EXPECT_FALSE(loaded.error.has_value()) << loaded.error->what();
    EXPECT_EQ(loaded.table.times.back(), 5500);
    EXPECT_EQ(loaded.table.texts.back(), std::string(MaxLineLength, 'x'));

    writeBytes(file(), longestLines(1));
    const auto tooLong = load(dir.path());
    ASSERT_TRUE(tooLong.error.has_value());
    EXPECT_STREQ(tooLong.error->what(), "Line 20 of dunvik.qwe is longer than 1024 bytes");
}

struct HugeFileCase {
    const char* name;
    std::string piece;
    std::size_t size;
    std::string error;
};

void PrintTo(const HugeFileCase& c, std::ostream* os) { *os << c.name; }

class HugeFileTest : public HighFileTest, public ::testing::WithParamInterface<HugeFileCase> {};

// The length has to be checked while reading, so that a huge file is given up after the first
// line's limit rather than read in full. The size check at the end shows that load left the file
// alone.
TEST_P(HugeFileTest, LoadStopsInTheFirstLongLineAndReportsIt)
{
    const auto& c = GetParam();
    testing::writeRepeated(file(), c.piece, c.size);
    const auto loaded = load(dir.path());
    ASSERT_TRUE(loaded.error.has_value());
    EXPECT_STREQ(loaded.error->what(), c.error.c_str());
    EXPECT_EQ(loaded.table, startupDefaults());
    EXPECT_EQ(fs::file_size(file()), c.size);
}

// A file with LF line ends only, as an editor may leave it, and one line of 10 MB of digits.
INSTANTIATE_TEST_SUITE_P(Table, HugeFileTest,
                         ::testing::Values(HugeFileCase{"HundredMegabytesWithoutCr", "5500 ms   Vintok\n", 100'000'000,
                                                        "Line 1 of dunvik.qwe is longer than 1024 bytes"},
                                           HugeFileCase{"TenMegabyteLine", "5500", 10'000'000,
                                                        "Line 1 of dunvik.qwe is longer than 1024 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of the game that stopped in the middle of a save holds the lock for good; the next save
// gives up after a while and says so, rather than hang or pass as done.
TEST_F(HighFileTest, SaveWhileAnotherHoldsTheLockForGoodIsReportedAndChangesNothing)
{
    save(dir.path(), resetDefaults());
    const int directory = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    ASSERT_EQ(::flock(directory, LOCK_EX), 0);

    EXPECT_EQ(failureText([&] { save(dir.path(), playedTable()); }), "File access denied");
    EXPECT_EQ(readBytes(file()), format(resetDefaults()));
    EXPECT_FALSE(fs::exists(temp()));
    ::close(directory);
    save(dir.path(), playedTable());
    EXPECT_EQ(readBytes(file()), format(playedTable()));
}

TEST_F(HighFileTest, FullDiskIsReportedAndKeepsTheOldFile)
{
    const auto outcome = testing::runOnFullDisk(
        dir.path(), [&] { save(dir.path(), resetDefaults()); },
        [&] {
            const auto error = failureText([&] { save(dir.path(), playedTable()); });
            const auto kept = load(dir.path()).table == resetDefaults();
            const auto tempLeft = fs::exists(temp());
            return error + "|" + (kept ? "old file kept" : "old file lost") + "|" +
                   (tempLeft ? "temp left" : "no temp");
        });
    if (!outcome)
        GTEST_SKIP() << "no user namespaces here to mount a small file system in";
    EXPECT_EQ(*outcome, "Disk full|old file kept|no temp");
}

struct ErrnoCase {
    int errorNumber;
    const char* text;
};

void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << "errno " << c.errorNumber; }

class ErrnoTextTest : public ::testing::TestWithParam<ErrnoCase> {};

// The codes a test cannot bring about for real on this system.
TEST_P(ErrnoTextTest, ShowsTheErrorBoxText)
{
    EXPECT_STREQ(ui::ioFailure(GetParam().errorNumber).what(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ErrnoTextTest,
                         ::testing::Values(ErrnoCase{EACCES, "File access denied"},
                                           ErrnoCase{EPERM, "File access denied"},
                                           ErrnoCase{EROFS, "File access denied"},
                                           ErrnoCase{EMFILE, "Too many open files"},
                                           ErrnoCase{ENFILE, "Too many open files"}, ErrnoCase{EDQUOT, "Disk full"},
                                           ErrnoCase{EIO, "I/O error 5"}));

} // namespace
} // namespace highscore
