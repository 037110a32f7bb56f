// Copies of the game open at once on one folder, each a process of its own with the real window
// headless, each adding rows of its own through the name entry.

#include "finished_race.h"
#include "highscore/high_file.h"
#include "highscore/row_text.h"
#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/virtual_keys.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace highscore {
namespace {

namespace fs = std::filesystem;

constexpr int Rounds = 30;
constexpr uid_t Nobody = 65534;

// How the copies share their folder.
struct CopiesCase {
    const char* name;
    int copies;
    // A folder the player may write but not read (mode 0333), which cannot be opened for a lock.
    bool unreadableFolder;
    // Two copies never wait long for each other; eight on a busy machine may wait past the save's
    // patience, and a save that shows its box promises nothing.
    bool everySaveLands;
};

void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }

// Distinct over all copies, and spread so that rows land all over the table, not only at its end.
std::int32_t timeOf(int copies, int copy, int round) { return 100 + copies * (round * 37 % 500) + copy; }
std::string nameOf(int copy, int round) { return "c" + std::to_string(copy) + "r" + std::to_string(round); }

// As root the copies play as an unprivileged player, since root opens any folder whatever its mode.
void becomePlayer(bool unreadableFolder)
{
    if (!unreadableFolder || ::geteuid() != 0)
        return;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
        ::setresuid(Nobody, Nobody, Nobody) != 0)
        ::_exit(2);
}

// One line per confirmed entry: its round and whether an error box followed it.
void playCopy(const CopiesCase& param, const fs::path& dir, int copy, int startPipe, int reportPipe)
{
    becomePlayer(param.unreadableFolder);
    char ignored = 0;
    if (::read(startPipe, &ignored, 1) != 0)
        ::_exit(2);
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    test_support::RecordingPlatform boxes;
    shell::TForm1 form(clock, sound::recordingOutput(recorder), dir);
    form.setPlatform(&boxes);
    form.created();
    for (int round = 0; round < Rounds; ++round) {
        const auto errorsBefore = boxes.errors.size();
        testing::finishRace(form, clock, {std::to_string(timeOf(param.copies, copy, round)), "999", false});
        testing::openEntry(form, 1);
        form.typeText(form.get<ui::Edit>("HighText"), nameOf(copy, round));
        form.keyDown(ui::VK_RETURN);
        const bool box = boxes.errors.size() != errorsBefore;
        const std::string line = std::to_string(round) + (box ? " box\n" : " saved\n");
        if (::write(reportPipe, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            ::_exit(2);
    }
    ::_exit(0);
}

// A pid of -1 marks a copy that did not start, after a failed pipe or a failed fork; the test
// asserts on it before reading the report.
struct Copy {
    pid_t pid = -1;
    int report = -1;
};

Copy startCopy(const CopiesCase& param, const fs::path& dir, int copy, const std::array<int, 2>& start)
{
    std::array<int, 2> report{};
    if (::pipe(report.data()) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(start[1]);
        ::close(report[0]);
        playCopy(param, dir, copy, start[0], report[1]);
    }
    ::close(report[1]);
    return {pid, report[0]};
}

// The end of the pipe comes when the child exits, because startCopy closes the parent's write end
// before the next child could inherit it.
std::string readAll(int fd)
{
    std::string text;
    std::array<char, 512> chunk{};
    for (ssize_t got; (got = ::read(fd, chunk.data(), chunk.size())) > 0;)
        text.append(chunk.data(), static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

struct Row {
    std::int32_t time;
    std::string text;
    auto operator<=>(const Row&) const = default;
};

// The folder the copies share: the test's own, or in it one of mode 0333 that the copies' player
// owns, reachable by that player.
fs::path sharedFolder(const test_support::TempDir& dir, bool unreadable)
{
    if (!unreadable)
        return dir.path();
    const auto folder = dir.path() / "scores";
    fs::create_directory(folder);
    if (::geteuid() == 0) {
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        EXPECT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
    }
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    return folder;
}

class CopiesTest : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(CopiesTest, EveryRowThatRanksOfASaveThatShowedNoBoxIsInTheFinalTable)
{
    const auto& param = GetParam();
    const test_support::TempDir dir;
    const auto folder = sharedFolder(dir, param.unreadableFolder);
    std::array<int, 2> start{};
    ASSERT_EQ(::pipe(start.data()), 0);
    std::vector<Copy> copies;
    for (int copy = 0; copy < param.copies; ++copy)
        copies.push_back(startCopy(param, folder, copy, start));
    ::close(start[0]);
    ::close(start[1]); // all begin together

    std::vector<Row> saved;
    std::set<Row> made;
    int boxes = 0;
    for (int copy = 0; copy < param.copies; ++copy) {
        ASSERT_GT(copies[copy].pid, 0);
        const auto report = readAll(copies[copy].report);
        int status = 0;
        ASSERT_EQ(::waitpid(copies[copy].pid, &status, 0), copies[copy].pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << copy << " did not finish";
        int round = 0;
        char outcome[8] = {};
        int lines = 0;
        for (const char* at = report.c_str(); std::sscanf(at, "%d %7s", &round, outcome) == 2; ++lines) {
            const Row row{timeOf(param.copies, copy, round),
                          rowText(timeOf(param.copies, copy, round), nameOf(copy, round))};
            made.insert(row);
            if (std::strcmp(outcome, "saved") == 0)
                saved.push_back(row);
            else
                ++boxes;
            EXPECT_TRUE(!param.everySaveLands || std::strcmp(outcome, "saved") == 0)
                << "copy " << copy << " round " << round << " showed an error box";
            at = std::strchr(at, '\n') + 1;
        }
        EXPECT_EQ(lines, Rounds);
    }

    const auto final = load(folder);
    ASSERT_FALSE(final.error.has_value());
    const auto& times = final.table.times;
    const auto& texts = final.table.texts;
    for (std::size_t row = 0; row < RowCount; ++row)
        EXPECT_TRUE(made.contains({times[row], texts[row]}))
            << "row " << row + 1 << " (" << texts[row] << ") is no row that a copy made";
    for (std::size_t row = 1; row < RowCount; ++row)
        EXPECT_LT(times[row - 1], times[row]) << "row " << row + 1 << " doubles or falls";
    for (const auto& row : saved)
        EXPECT_TRUE(row.time > times[RowCount - 1] || std::find(texts.begin(), texts.end(), row.text) != texts.end())
            << row.text << " was saved with no box and ranks, but is not in the final table";
    EXPECT_EQ(fs::exists(folder / LockFileName), param.unreadableFolder)
        << "the lock file stands in for the folder's lock only";
    fs::permissions(folder, fs::perms::owner_all); // for the folder's removal
    std::cout << param.copies << " copies, " << saved.size() + boxes << " saves, " << boxes << " with a box\n";
}

INSTANTIATE_TEST_SUITE_P(Folder, CopiesTest,
                         ::testing::Values(CopiesCase{"TwoCopies", 2, false, true},
                                           CopiesCase{"EightCopiesInAFolderThatCannotBeRead", 8, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace highscore
