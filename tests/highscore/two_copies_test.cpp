// Two copies of the game open at once on one folder, each a process of its own with the real
// window headless, each adding rows of its own through the name entry.

#include "finished_race.h"
#include "highscore/high_file.h"
#include "highscore/row_text.h"
#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace highscore {
namespace {

namespace fs = std::filesystem;

constexpr int Rounds = 30;

// Distinct over both copies, and spread so that rows land all over the table, not only at its end.
std::int32_t timeOf(int copy, int round) { return 100 + 2 * (round * 37 % 500) + copy; }
std::string nameOf(int copy, int round) { return "c" + std::to_string(copy) + "r" + std::to_string(round); }

// One line per confirmed entry: its round and whether an error box followed it.
void playCopy(const fs::path& dir, int copy, int startPipe, int reportPipe)
{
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
        testing::finishRace(form, clock, {std::to_string(timeOf(copy, round)), "999", false});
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

struct Copy {
    pid_t pid = -1;
    int report = -1;
};

Copy startCopy(const fs::path& dir, int copy, const std::array<int, 2>& start)
{
    std::array<int, 2> report{};
    if (::pipe(report.data()) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(start[1]);
        ::close(report[0]);
        playCopy(dir, copy, start[0], report[1]);
    }
    ::close(report[1]);
    return {pid, report[0]};
}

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

TEST(TwoCopies, EveryRowOfASaveThatShowedNoBoxIsInTheFinalTableAsFarAsTheTableReaches)
{
    const test_support::TempDir dir;
    std::array<int, 2> start{};
    ASSERT_EQ(::pipe(start.data()), 0);
    const std::array<Copy, 2> copies{startCopy(dir.path(), 0, start), startCopy(dir.path(), 1, start)};
    ::close(start[0]);
    ::close(start[1]); // both begin together

    std::vector<Row> saved;
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_GT(copies[copy].pid, 0);
        const auto report = readAll(copies[copy].report);
        int status = 0;
        ASSERT_EQ(::waitpid(copies[copy].pid, &status, 0), copies[copy].pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << copy << " did not finish";
        int round = 0;
        char outcome[8] = {};
        int lines = 0;
        for (const char* at = report.c_str(); std::sscanf(at, "%d %7s", &round, outcome) == 2; ++lines) {
            EXPECT_STREQ(outcome, "saved") << "copy " << copy << " round " << round << " showed an error box";
            saved.push_back({timeOf(copy, round), rowText(timeOf(copy, round), nameOf(copy, round))});
            at = std::strchr(at, '\n') + 1;
        }
        EXPECT_EQ(lines, Rounds);
    }

    const auto final = load(dir.path());
    ASSERT_FALSE(final.error.has_value());
    std::sort(saved.begin(), saved.end());
    ASSERT_GE(saved.size(), RowCount);
    for (std::size_t row = 0; row < RowCount; ++row) {
        EXPECT_EQ(final.table.times[row], saved[row].time) << "row " << row + 1;
        EXPECT_EQ(final.table.texts[row], saved[row].text) << "row " << row + 1;
    }
}

} // namespace
} // namespace highscore
