// Two copies of the game saving in one folder at the same moment, each a process of its own.

#include "highscore/high_file.h"

#include "file_bytes.h"
#include "numbered_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using testing::numberedTable;

enum SaverExit { Saved = 0, SaveFailed = 1, Unexpected = 2 };

// The child waits until the start pipe is closed, so that both children begin together, saves
// table n once, and tells by its exit status whether the save reported success.
pid_t startSaver(const fs::path& dir, std::int32_t n, const std::array<int, 2>& start)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::close(start[1]);
    char ignored = 0;
    if (::read(start[0], &ignored, 1) != 0)
        ::_exit(Unexpected);
    try {
        save(dir, numberedTable(n));
    } catch (const ui::Failure&) {
        ::_exit(SaveFailed);
    } catch (...) {
        ::_exit(Unexpected);
    }
    ::_exit(Saved);
}

int exitStatusOf(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Unexpected;
    return WEXITSTATUS(status);
}

// The table in the file, which must be one whole table of the series, byte for byte.
std::int32_t tableInFile(const fs::path& dir)
{
    const auto bytes = testing::readBytes(dir / FileName);
    const auto parsed = parse({bytes.data(), bytes.size()});
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->what();
    const auto n = parsed.table.times[0];
    EXPECT_EQ(parsed.table, numberedTable(n));
    EXPECT_EQ(format(parsed.table), bytes);
    return n;
}

TEST(HighFileConcurrentSave, TwoCopiesSavingAtOnceLeaveATableOfOneThatReportedSuccess)
{
    const test_support::TempDir dir;
    save(dir.path(), numberedTable(0));
    std::int32_t before = 0;
    int bothSaved = 0;
    constexpr int Rounds = 200;

    for (int round = 0; round < Rounds; ++round) {
        std::array<int, 2> start{};
        ASSERT_EQ(::pipe(start.data()), 0);
        const std::array<std::int32_t, 2> tables{2 * round + 1, 2 * round + 2};
        std::vector<std::int32_t> saved;
        std::array<pid_t, 2> children{};
        for (std::size_t k = 0; k < children.size(); ++k)
            children[k] = startSaver(dir.path(), tables[k], start);
        ::close(start[0]);
        ::close(start[1]);
        for (std::size_t k = 0; k < children.size(); ++k) {
            const int status = exitStatusOf(children[k]);
            ASSERT_NE(status, Unexpected) << "round " << round;
            if (status == Saved)
                saved.push_back(tables[k]);
        }

        SCOPED_TRACE("round " + std::to_string(round));
        const auto now = tableInFile(dir.path());
        if (saved.empty())
            EXPECT_EQ(now, before) << "no save reported success, yet the table changed";
        else
            EXPECT_TRUE(std::find(saved.begin(), saved.end(), now) != saved.end())
                << "table " << now
                << " is in the file, but only these saves reported success: " << ::testing::PrintToString(saved);
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / TempFileName)));
        if (HasFailure())
            break;
        bothSaved += saved.size() == 2 ? 1 : 0;
        before = now;
    }
    std::cout << Rounds << " rounds of two saves at once, " << bothSaved << " with both reporting success\n";
}

} // namespace
} // namespace highscore
