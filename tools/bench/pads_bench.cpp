// What one look at SDL for pad news costs: the window does it every 10 ms while a pad is
// attached, and once a second while none is. The pad is one of SDL's virtual ones.

#include "tests/support/virtual_pad.h"
#include "ui/pad_input.h"
#include "ui/sdl/sdl_pads.h"

#include <benchmark/benchmark.h>

namespace {

class NoListener final : public ui::PadEvents {
public:
    void attached(int) override {}
    void detached(int) override {}
    void pressed(int, ui::PadInput) override {}
    void released(int, ui::PadInput) override {}
};

void pumpPads(benchmark::State& state, bool withPad)
{
    ui::sdl::SdlPads sdl;
    std::optional<test_support::VirtualPad> pad;
    if (withPad)
        pad.emplace();
    NoListener listener;
    sdl.pump(listener);
    for (auto _ : state)
        sdl.pump(listener);
}

void BM_PumpWithoutPad(benchmark::State& state) { pumpPads(state, false); }
void BM_PumpWithOnePad(benchmark::State& state) { pumpPads(state, true); }

BENCHMARK(BM_PumpWithoutPad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpWithOnePad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
