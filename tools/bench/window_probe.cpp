// Measures the game's window from the outside: the time from starting the process to its first
// painted frame, its resident memory once it is up, and the CPU it takes while it sits there
// showing the demo race. Usage: window_probe GAME FIRST_FRAME_GAME [RUNS]; FIRST_FRAME_GAME is
// the game built with the probe that reports its first frame (dunvik-first-frame).
// Needs a display (tools/bench/measure-window starts one).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
    pid_t pid;
    FILE* output; // the game's standard output
};

// Starts the game in a fresh working directory, so no high-score file of the user is touched,
// on OpenAL Soft's silent output (there may be no sound card).
Game start(const std::string& game, const std::filesystem::path& workdir)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (chdir(workdir.c_str()) != 0)
            _exit(127);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, fdopen(pipeEnds[0], "r")};
}

int finish(Game& game)
{
    fclose(game.output);
    int status = 0;
    waitpid(game.pid, &status, 0);
    return status;
}

// Microseconds from the start of the process to its first frame, as the game reports it on the
// same steady clock.
double startToFirstFrame(const std::string& path, const std::filesystem::path& workdir)
{
    const auto started = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch());
    Game game = start(path, workdir);
    long long frame = -1;
    const int read = std::fscanf(game.output, "first-frame-us %lld", &frame);
    const int status = finish(game);
    if (read != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the game did not report its first frame");
    return static_cast<double>(frame - started.count()) / 1000.0;
}

std::string procFile(pid_t pid, const char* name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

double residentMegabytes(pid_t pid)
{
    std::istringstream status(procFile(pid, "status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    throw std::runtime_error("no VmRSS");
}

// User and system time so far, in seconds, of the process or of one of its threads ("task/TID/stat").
double cpuSeconds(pid_t pid, const std::string& statFile = "stat")
{
    const std::string stat = procFile(pid, statFile.c_str());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    // After the name: state is field 0, utime field 11, stime field 12.
    const double ticks = std::stod(field.at(11)) + std::stod(field.at(12));
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe GAME FIRST_FRAME_GAME [RUNS]\n");
        return 2;
    }
    const std::string game = std::filesystem::absolute(argv[1]).string();
    const std::string firstFrameGame = std::filesystem::absolute(argv[2]).string();
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    char pattern[] = "/tmp/dunvik-bench-XXXXXX";
    const std::filesystem::path workdir = mkdtemp(pattern);

    try {
        startToFirstFrame(firstFrameGame, workdir); // warms the file cache
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(startToFirstFrame(firstFrameGame, workdir));
        std::printf(
            "start to first painted frame: median %.1f ms, min %.1f ms, max %.1f ms (%d runs; target < 100 ms)\n",
            median(times), *std::ranges::min_element(times), *std::ranges::max_element(times), runs);

        Game running = start(game, workdir);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::printf("resident memory 2 s after start: %.1f MB (target < 45 MB)\n", residentMegabytes(running.pid));
        constexpr double WindowSeconds = 10.0;
        const std::string mainThread = "task/" + std::to_string(running.pid) + "/stat";
        const double before = cpuSeconds(running.pid);
        const double mainBefore = cpuSeconds(running.pid, mainThread);
        std::this_thread::sleep_for(std::chrono::duration<double>(WindowSeconds));
        const double used = cpuSeconds(running.pid) - before;
        const double mainUsed = cpuSeconds(running.pid, mainThread) - mainBefore;
        std::printf("CPU over %.0f s with the window up and the demo race running: %.2f%% of one core, "
                    "%.2f%% of it on the window's thread (target < 1%%)\n",
                    WindowSeconds, 100.0 * used / WindowSeconds, 100.0 * mainUsed / WindowSeconds);
        kill(running.pid, SIGTERM);
        finish(running);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "window_probe: %s\n", failure.what());
        std::filesystem::remove_all(workdir);
        return 1;
    }
    std::filesystem::remove_all(workdir);
    return 0;
}
