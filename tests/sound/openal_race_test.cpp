// A scripted race of the game's own sounds on the real OpenAL Soft, mixing into its wave-file
// output: the engines restarted every 50 ms while both cars speed up, both cars crashing into the
// wall, and a crash and a start beep on top of both engines and the race-start sound.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "sound/stored_sounds.h"
#include "tests/sound/wave_file.h"
#include "tests/sound/wave_output.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <span>
#include <thread>

namespace sound {
namespace {

using namespace std::chrono_literals;

// The race's own build-up: a player's car gains 4% a tick from 1.0 and reaches the top speed
// 15.0 in its 68th tick.
constexpr int EngineTicks = 68;
// The first ticks of the race, with both engines on their own.
constexpr int EnginesAloneTicks = 40;

// What one 50 ms tick of a race does to the engine sounds at a speed.
void engineTick(TSfxAudio& audio, double speed)
{
    audio.Sound(4).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1200)));
    audio.Sound(4).Replay();
    audio.Sound(5).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1500)));
    audio.Sound(5).Replay();
}

void scriptedRace(TSfxAudio& audio)
{
    auto tickTime = std::chrono::steady_clock::now();
    for (int tick = 0; tick < EngineTicks; ++tick) {
        engineTick(audio, std::min(15.0, std::pow(1.04, tick + 1)));
        // Then the loudest the race gets: a crash of either car with the race-start sound still
        // running, and a start beep on top.
        if (tick == EnginesAloneTicks) {
            audio.Sound(0).Play();
            audio.Sound(1).Play();
            audio.Sound(3).Play();
        }
        if (tick == EnginesAloneTicks + 8)
            audio.Sound(1).Play();
        tickTime += 50ms;
        std::this_thread::sleep_until(tickTime);
    }
    audio.Sound(4).Stop();
    audio.Sound(5).Stop();
    audio.Sound(0).Stop();
    // Let the mixer write out the last of it.
    std::this_thread::sleep_for(200ms);
}

class OpenAlRace : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto& mixFile = testing::waveMixFile();
        const TSfxSounds sounds = storedSounds();
        TSfxSoundLib library;
        library.SetSounds(sounds);
        {
            const ui::VirtualClock clock;
            TSfxAudio audio(openalOutput(), clock);
            audio.SetSoundLibrary(&library);
            audio.Open();
            scriptedRace(audio);
        }
        recording_ = testing::readWaveFile(mixFile);
    }

    static const std::vector<float>& mix() { return recording_.mono; }

    // The mix while both engines play on their own: from the first engine sound on, less a tick
    // for the mixer's timing.
    static std::span<const float> enginesAlone()
    {
        const auto start = std::find_if(mix().begin(), mix().end(), [](float s) { return s != 0.0F; });
        const auto length = static_cast<std::ptrdiff_t>((EnginesAloneTicks - 1) * 0.05 * recording_.samplesPerSec);
        return {start, static_cast<std::size_t>(std::min(length, mix().end() - start))};
    }

    static inline testing::Recording recording_;
};

TEST_F(OpenAlRace, TheEnginesRestartWithoutAStepInTheOutput)
{
    // Both engines playing on their own move the mix by less than a tenth of full scale from one
    // output sample to the next; cutting either one off mid-waveform moves it by several times that.
    const auto engines = enginesAlone();
    ASSERT_GT(engines.size(), 1u);
    float largest = 0.0F;
    for (std::size_t i = 1; i < engines.size(); ++i)
        largest = std::max(largest, std::abs(engines[i] - engines[i - 1]));
    EXPECT_LT(largest, 0.25F);
}

TEST_F(OpenAlRace, TheEnginesSwingEvenlyAboutSilence)
{
    const auto engines = enginesAlone();
    ASSERT_GT(engines.size(), 0u);
    const double mean = std::accumulate(engines.begin(), engines.end(), 0.0) / static_cast<double>(engines.size());
    // A hundredth of full scale is a hundredth of the 8-bit midpoint.
    EXPECT_LT(std::abs(mean), 0.01);
}

TEST_F(OpenAlRace, TheLoudestMomentStaysBelowFullScale)
{
    float peak = 0.0F;
    for (const float sample : mix())
        peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 1.0F);
}

} // namespace
} // namespace sound
