// The race's engine restarts on the real OpenAL Soft, mixing into its wave-file output: a
// restart must not cut the sound off mid-waveform, which is a step in the output, heard as a
// click at every restart.

#include "sound/byte_stream.h"
#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "sound/stored_sound_library.h"
#include "tests/sound/wave_file.h"
#include "tests/sound/wave_output.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace sound {
namespace {

using namespace std::chrono_literals;

// What one race does to the engine sounds every 50 ms while the speed ramps up.
void raceEngines(TSfxAudio& audio)
{
    constexpr int Ticks = 68;
    auto tickTime = std::chrono::steady_clock::now();
    for (int tick = 0; tick < Ticks; ++tick) {
        const double speed = 1.0 + 14.0 * tick / (Ticks - 1);
        audio.Sound(4).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1200)));
        audio.Sound(4).Replay();
        audio.Sound(5).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1500)));
        audio.Sound(5).Replay();
        tickTime += 50ms;
        std::this_thread::sleep_until(tickTime);
    }
    audio.Sound(4).Stop();
    audio.Sound(5).Stop();
    // Let the mixer write out the last of it.
    std::this_thread::sleep_for(200ms);
}

float largestStep(const std::vector<float>& mono)
{
    float largest = 0.0F;
    for (std::size_t i = 1; i < mono.size(); ++i)
        largest = std::max(largest, std::abs(mono[i] - mono[i - 1]));
    return largest;
}

TEST(OpenAlRestart, TheGamesEnginesRestartWithoutAStepInTheOutput)
{
    const auto& mixFile = testing::waveMixFile();
    ByteStream stored(storedSoundLibrary());
    TSfxSounds sounds;
    sounds.LoadFromStream(stored);
    TSfxSoundLib library;
    library.SetSounds(sounds);
    {
        const ui::VirtualClock clock;
        TSfxAudio audio(openalOutput(), clock);
        audio.SetSoundLibrary(&library);
        audio.Open();
        raceEngines(audio);
    }
    // Both engines playing on their own never move the mix by more than about 0.12 of full
    // scale from one output sample to the next; cutting either one off moves it by up to 0.8.
    EXPECT_LT(largestStep(testing::readWaveFile(mixFile).mono), 0.25F);
}

} // namespace
} // namespace sound
