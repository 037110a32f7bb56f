// What one 50 ms step of a race costs (the cars tick and the track tick, both engines sounding)
// and what a whole headless race of 60 seconds costs, on the real sound output's silent device.

#include "shell/form1.h"
#include "sound/openal/openal_output.h"
#include "ui/clock.h"
#include "ui/scheduler.h"
#include "ui/virtual_keys.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

class HeadlessGame {
public:
    HeadlessGame()
        : dir_(std::filesystem::temp_directory_path() / "dunvik-race-bench"),
          form(clock_, sound::openalOutput(), (std::filesystem::create_directories(dir_), dir_))
    {
        form.created();
    }
    ~HeadlessGame() { std::filesystem::remove_all(dir_); }

    // A race with its start lights over: a human one with both players at the keys, or a
    // silent demo.
    void startRace(bool human)
    {
        if (human) {
            form.dispatch({ui::EventKind::Click, "New"}, [this] { form.New1Click(); });
            form.keyDown(ui::VK_A);
        } else {
            form.dispatch({ui::EventKind::Click, "Demo"}, [this] { form.Demo1Click(); });
        }
        runFor(2000);
    }

    void runFor(std::int64_t ms)
    {
        ui::advanceVirtualClock(form.scheduler(), clock_, clock_.now() + ms,
                                [this](ui::Timer& timer) { form.fireTimer(timer); });
    }

private:
    std::filesystem::path dir_;
    ui::VirtualClock clock_;

public:
    shell::TForm1 form;
};

// Argument 1: a human race, both engines re-tuned every tick; 0: a demo, the race logic alone.
void CarsTickAndTrackTick(benchmark::State& state)
{
    const bool human = state.range(0) != 0;
    HeadlessGame game;
    game.startRace(human);
    for (auto _ : state) {
        game.form.fireTimer(*game.form.TimerCars);
        game.form.fireTimer(*game.form.TimerBana);
        if (!game.form.TimerBana->Enabled()) {
            state.PauseTiming();
            game.startRace(human);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(CarsTickAndTrackTick)->Arg(1)->Arg(0);

void WholeRaceOf60Seconds(benchmark::State& state)
{
    HeadlessGame game;
    for (auto _ : state) {
        game.startRace(true);
        game.runFor(58000);
    }
    state.SetLabel("virtual time, lights included");
}
BENCHMARK(WholeRaceOf60Seconds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The silent device of OpenAL Soft, so the sound calls are real but nothing is heard.
    setenv("ALSOFT_DRIVERS", "null", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
