// A save that finds the table changed by another copy of the game since this copy last saw it.

#include "file_bytes.h"
#include "highscore/high_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

HighTable withRow(HighTable table, std::int32_t time, const std::string& name)
{
    insert(table, time, name);
    return table;
}

// The table this copy started on: the reset table with one row that another copy saved.
const HighTable ReadTable = withRow(resetDefaults(), 4500, "Read");

// This copy started on the table read and has added one row since.
struct ThisCopy {
    explicit ThisCopy(const fs::path& dir) : dir(dir)
    {
        save(dir, ReadTable);
        auto loaded = load(dir);
        table = withRow(loaded.table, 5000, "Mine");
        basis = {loaded.seen, {{5000, "Mine"}}};
    }
    SaveResult saveNow() const { return saveMerging(dir, table, basis); }

    fs::path dir;
    HighTable table;
    SaveBasis basis;
};

struct MeanwhileCase {
    const char* name;
    std::function<void(const fs::path& dir)> meanwhile; // what another copy did since
    bool merged;
    std::function<HighTable()> expected;
};

void PrintTo(const MeanwhileCase& c, std::ostream* os) { *os << c.name; }

class MeanwhileTest : public ::testing::TestWithParam<MeanwhileCase> {};

TEST_P(MeanwhileTest, SavesTheTableThatKeepsEveryonesRows)
{
    const test_support::TempDir dir;
    const ThisCopy copy(dir.path());
    GetParam().meanwhile(dir.path());

    const auto result = copy.saveNow();

    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.merged, GetParam().merged);
    EXPECT_EQ(result.table, GetParam().expected());
    EXPECT_EQ(readBytes(dir.path() / FileName), format(GetParam().expected()));
    EXPECT_EQ(load(dir.path()).seen, result.seen) << "what it wrote is what it saw last";
}

const HighTable TheirTable = withRow(withRow(resetDefaults(), 4000, "Theirs"), 6000, "Theirs too");

INSTANTIATE_TEST_SUITE_P(
    Table, MeanwhileTest,
    ::testing::Values(
        MeanwhileCase{"Nothing", [](const fs::path&) {}, false, [] { return withRow(ReadTable, 5000, "Mine"); }},
        MeanwhileCase{"SavedRowsOfItsOwn", [](const fs::path& dir) { save(dir, TheirTable); }, true,
                      [] { return withRow(TheirTable, 5000, "Mine"); }},
        // The rows read from a cleared table stay gone; the rows added since go into the reset table.
        MeanwhileCase{"ClearedTheTable", [](const fs::path& dir) { clear(dir); }, true,
                      [] { return withRow(resetDefaults(), 5000, "Mine"); }},
        MeanwhileCase{"DeletedTheFileByHand", [](const fs::path& dir) { fs::remove(dir / FileName); }, true,
                      [] { return withRow(resetDefaults(), 5000, "Mine"); }},
        MeanwhileCase{"LeftADamagedTable", [](const fs::path& dir) { writeBytes(dir / FileName, "58OO\r\n"); }, false,
                      [] { return withRow(ReadTable, 5000, "Mine"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergingSave, KeepsADamagedTableBesideWithoutMerging)
{
    const test_support::TempDir dir;
    const ThisCopy copy(dir.path());
    writeBytes(dir.path() / FileName, "58OO\r\n");
    copy.saveNow();
    EXPECT_EQ(readBytes(dir.path() / DamagedFileName), "58OO\r\n");
}

// The bytes read count, not the table they give: one copy alone never merges, whatever the file's
// own form was, so it saves exactly what it shows.
TEST(MergingSave, OneCopyAloneSavesItsOwnTableOverAFileOfAnotherForm)
{
    const test_support::TempDir dir;
    const std::string longFile = format(resetDefaults()) + "extra line\r\n";
    writeBytes(dir.path() / FileName, longFile);
    auto loaded = load(dir.path());
    const auto table = withRow(loaded.table, 5000, "Mine");
    const auto result = saveMerging(dir.path(), table, {loaded.seen, {{5000, "Mine"}}});
    EXPECT_FALSE(result.merged);
    EXPECT_EQ(readBytes(dir.path() / FileName), format(table));
}

// A copy that found no file at start-up saves its own table where there is still none, as one
// copy alone always did.
TEST(MergingSave, ACopyThatFoundNoFileSavesItsOwnTable)
{
    const test_support::TempDir dir;
    const auto loaded = load(dir.path());
    ASSERT_FALSE(loaded.seen.has_value());
    const auto table = withRow(loaded.table, 5000, "Mine");
    const auto result = saveMerging(dir.path(), table, {loaded.seen, {{5000, "Mine"}}});
    EXPECT_FALSE(result.merged);
    EXPECT_EQ(result.table, withRow(startupDefaults(), 5000, "Mine"));
    EXPECT_EQ(readBytes(dir.path() / FileName), format(result.table));
}

// The rows of a save that failed stay with the copy and go in with its next save.
TEST(MergingSave, FailedSaveReturnsTheCopysOwnTableAndItsError)
{
    const test_support::TempDir dir;
    const ThisCopy copy(dir.path());
    save(dir.path(), TheirTable);
    fs::create_directory(dir.path() / TempFileName);
    const auto failed = copy.saveNow();
    ASSERT_TRUE(failed.error.has_value());
    EXPECT_EQ(std::string(failed.error->what()), "File access denied");
    EXPECT_EQ(failed.table, copy.table);
    EXPECT_EQ(readBytes(dir.path() / FileName), format(TheirTable));
}

} // namespace
} // namespace highscore
