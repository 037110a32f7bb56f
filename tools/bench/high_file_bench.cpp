// What the start-up load of the high-score file costs for a good table and for two huge damaged
// files: time per load, and how far the load raises the process's peak resident memory.

#include "highscore/high_file.h"
#include "highscore/high_file_format.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// A file of `size` bytes made of `piece` over and over, written a megabyte at a time so that
// the benchmark's own memory stays small.
void writeRepeated(const std::filesystem::path& path, const std::string& piece, std::size_t size)
{
    std::string block;
    while (block.size() < (1u << 20))
        block += piece;
    std::ofstream file(path, std::ios::binary);
    for (std::size_t left = size; left > 0; left -= std::min(left, block.size()))
        file.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
}

// A directory of the benchmark's own, removed again with what it holds.
class BenchDir {
public:
    BenchDir() { std::filesystem::create_directories(path_); }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / "dunvik-high-file-bench";
};

// The peak resident memory of a child that runs `work` and ends.
long childPeakKilobytes(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return -1;
    return usage.ru_maxrss;
}

// The process's peak only ever grows, and the benchmark runs each case several times; so one
// load runs in a child of its own, measured against a child that does nothing.
long loadPeakGrowthKilobytes(const std::filesystem::path& dir)
{
    const auto idle = childPeakKilobytes([] {});
    return childPeakKilobytes([&] { benchmark::DoNotOptimize(highscore::load(dir)); }) - idle;
}

void loadFile(benchmark::State& state, const std::function<void(const std::filesystem::path&)>& write)
{
    const BenchDir dir;
    write(dir.path() / highscore::FileName);
    for (auto _ : state) {
        auto loaded = highscore::load(dir.path());
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["load_peak_rss_growth_kB"] = static_cast<double>(loadPeakGrowthKilobytes(dir.path()));
}

void GoodTable(benchmark::State& state)
{
    loadFile(state, [](const std::filesystem::path& file) {
        const auto table = highscore::format(highscore::resetDefaults());
        writeRepeated(file, table, table.size());
    });
}

void HundredMegabytesWithoutCr(benchmark::State& state)
{
    loadFile(state, [](const std::filesystem::path& file) { writeRepeated(file, "5500 ms   Vintok\n", 100'000'000); });
}

void TenMegabyteLine(benchmark::State& state)
{
    loadFile(state, [](const std::filesystem::path& file) { writeRepeated(file, "5500", 10'000'000); });
}

} // namespace

BENCHMARK(GoodTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(HundredMegabytesWithoutCr)->Unit(benchmark::kMicrosecond);
BENCHMARK(TenMegabyteLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
