// What the start-up read of the settings file costs (it must stay well under a millisecond): the
// file the game writes, a hand-edited one full of mistakes, and a gigabyte of which only the
// first 64 KiB are read.

#include "shell/settings_file.h"
#include "shell/settings_text.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// A directory of the benchmark's own, removed again with what it holds.
class BenchDir {
public:
    BenchDir() { std::filesystem::create_directories(path_); }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path file() const { return path_ / "dunvik.conf"; }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / "dunvik-settings-bench";
};

void readFile(benchmark::State& state, const std::function<void(const std::filesystem::path&)>& write)
{
    const BenchDir dir;
    write(dir.file());
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::readSettings(dir.file()));
}

void WrittenByTheGame(benchmark::State& state)
{
    readFile(state, [](const std::filesystem::path& file) {
        std::ofstream(file) << shell::formatSettings(shell::Settings{});
    });
}

void FullOfMistakes(benchmark::State& state)
{
    readFile(state, [](const std::filesystem::path& file) {
        std::ofstream out(file);
        for (int line = 0; line < 2000; ++line)
            out << "[sound]\nvolume = loud\nechoes = " << line << "\n";
    });
}

void AGigabyte(benchmark::State& state)
{
    readFile(state, [&state](const std::filesystem::path& file) {
        std::ofstream(file) << "[sound]\nvolume = 50\n";
        if (::truncate(file.c_str(), 1L << 30) != 0)
            state.SkipWithError("cannot make the file");
    });
}

} // namespace

BENCHMARK(WrittenByTheGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullOfMistakes)->Unit(benchmark::kMicrosecond);
BENCHMARK(AGigabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
