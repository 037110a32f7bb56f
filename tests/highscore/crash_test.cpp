#include "highscore/high_file.h"

#include "file_bytes.h"
#include "numbered_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <random>
#include <string>

namespace highscore {
namespace {

using testing::numberedTable;

[[noreturn]] void saveForever(const std::filesystem::path& dir, std::int32_t first, int progress)
{
    try {
        for (std::int32_t n = first;; ++n) {
            save(dir, numberedTable(n));
            if (::write(progress, "s", 1) != 1)
                ::_exit(2);
        }
    } catch (...) {
        ::_exit(1);
    }
}

// What "dunvik.qwe" holds must be exactly one whole table of the series, and never older
// than one already seen. The child may replace the file between two reads, so the bytes are
// checked from one read and the loader from another.
std::int32_t expectCompleteTable(const HighTable& table, std::int32_t lastSeen)
{
    const auto n = table.times[0];
    EXPECT_EQ(table, numberedTable(n));
    EXPECT_GE(n, lastSeen);
    return n;
}

void expectCompleteFile(const std::filesystem::path& dir, std::int32_t& lastSeen)
{
    const auto bytes = testing::readBytes(dir / FileName);
    const auto parsed = parse({bytes.data(), bytes.size()});
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->what();
    EXPECT_EQ(format(parsed.table), bytes);
    lastSeen = expectCompleteTable(parsed.table, lastSeen);

    const auto loaded = load(dir);
    ASSERT_FALSE(loaded.error.has_value()) << loaded.error->what();
    lastSeen = expectCompleteTable(loaded.table, lastSeen);
}

// Kills the child at a random moment of what it is doing, and reaps it; returns its wait status.
int killAtARandomMoment(pid_t child, std::mt19937& random)
{
    const int delay = std::uniform_int_distribution(0, 3000)(random);
    for (int i = 0; i < delay; ++i)
        ::sched_yield();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(HighFileCrash, KilledSavesAlwaysLeaveACompleteOldOrNewFile)
{
    const test_support::TempDir dir;
    save(dir.path(), numberedTable(0));
    std::int32_t lastSeen = 0;
    std::mt19937 random(20261220);
    int killedMidSave = 0;
    constexpr int Rounds = 300;

    for (int round = 0; round < Rounds; ++round) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(::pipe(pipeEnds.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(dir.path(), lastSeen + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        // While the child saves, the file is checked between its saves...
        const int savesToWatch = std::uniform_int_distribution(0, 3)(random);
        for (int i = 0; i < savesToWatch; ++i) {
            char done = 0;
            ASSERT_EQ(::read(pipeEnds[0], &done, 1), 1);
            expectCompleteFile(dir.path(), lastSeen);
            if (HasFailure())
                break;
        }
        // ...and then the child dies at some moment of a later one.
        const int status = killAtARandomMoment(child, random);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        if (std::filesystem::exists(std::filesystem::symlink_status(dir.path() / TempFileName)))
            ++killedMidSave;
        expectCompleteFile(dir.path(), lastSeen);
        if (HasFailure())
            break;
    }
    std::cout << "killed " << Rounds << " saving children, " << killedMidSave
              << " of them with the temporary file written or half-written; last table " << lastSeen << "\n";
}

// Each round's damaged file is its own, so a copy left from an earlier round cannot pass for it.
std::string damagedFile(int round) { return "damaged " + std::to_string(round) + "\r\n"; }

// After a kill at any moment of a save over a damaged file, that file is still there, as the
// table or as its copy, and the table is either it or the whole new table beside the copy.
void expectDamagedFileKept(const std::filesystem::path& dir, int round)
{
    const auto table = testing::readBytes(dir / FileName);
    const auto copy = dir / DamagedFileName;
    if (table == damagedFile(round))
        return;
    EXPECT_EQ(table, format(numberedTable(round))) << "round " << round;
    ASSERT_TRUE(std::filesystem::exists(copy)) << "round " << round << ": the damaged file is lost";
    EXPECT_EQ(testing::readBytes(copy), damagedFile(round)) << "round " << round;
}

TEST(HighFileCrash, KilledSaveOverADamagedFileKeepsItAsTheTableOrAsTheCopy)
{
    const test_support::TempDir dir;
    std::mt19937 random(20261221);
    int keptAsCopy = 0;
    constexpr int Rounds = 200;

    for (int round = 1; round <= Rounds; ++round) {
        testing::writeBytes(dir.path() / FileName, damagedFile(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                save(dir.path(), numberedTable(round));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        const int status = killAtARandomMoment(child, random);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed in round " << round;

        expectDamagedFileKept(dir.path(), round);
        if (HasFailure())
            break;
        if (testing::readBytes(dir.path() / FileName) != damagedFile(round))
            ++keptAsCopy;
    }
    std::cout << "killed " << Rounds << " children saving over a damaged file; " << keptAsCopy
              << " times the new table had taken its place beside the copy\n";
}

} // namespace
} // namespace highscore
