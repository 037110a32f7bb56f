// The bank on the real OpenAL Soft, mixing into its wave-file output: what the game relies on is
// checked in the recorded mix. The mix runs in real time, so the checks leave room for when the
// mixer takes each call.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "tests/sound/tone_analysis.h"
#include "tests/sound/tone_library.h"
#include "tests/sound/wave_file.h"
#include "tests/sound/wave_output.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace sound {
namespace {

using namespace std::chrono_literals;
using testing::Burst;

// The cases below take 11025 samples a second as the tone's own rate, at which 441 Hz is 25
// samples a cycle; in a 44100 Hz mix that becomes 100.
constexpr double ToneHz = 441.0;
constexpr double ToneSeconds = 0.6;
// How far the mixer's timing may move a start or an end.
constexpr double MixerSlack = 0.06;

// Every recording opens and closes a bank of its own on the fixture's one library, so a test that
// records several times compares separate mixes. Tests act on the bank in real time inside the
// callback and measure only afterwards, in the finished file.
class OpenAlWave : public ::testing::Test {
protected:
    OpenAlWave()
    {
        // Called before any output is opened, with the path dropped; recordMixed asks for it again
        // when it reads the mix.
        testing::waveMixFile();
        library.SetSounds(testing::toneLibrary(ToneHz, ToneSeconds));
    }

    // Runs `play` on a freshly opened bank and gives what the device wrote once it was closed.
    testing::Recording record(const std::function<void(TSfxAudio&)>& play)
    {
        return recordMixed(1.0F, [&play](TSfxAudio& audio, OutputMix&) { play(audio); });
    }

    // The same, with the output's gain set to `gain` before the bank opens it.
    testing::Recording recordMixed(float gain, const std::function<void(TSfxAudio&, OutputMix&)>& play)
    {
        {
            const ui::VirtualClock clock;
            auto output = openalOutput();
            // Taken before the move, which leaves `output` empty. The object itself stays where it
            // is, so the reference holds for as long as the bank keeps the output; `play` must not
            // store it.
            OutputMix& mix = *output;
            mix.setGain(gain);
            TSfxAudio audio(std::move(output), clock);
            audio.SetSoundLibrary(&library);
            audio.Open();
            play(audio, mix);
        }
        // Read only after the block above has destroyed the bank, so that the file is no longer
        // being written.
        return testing::readWaveFile(testing::waveMixFile());
    }

    // Gives up silently after 10 s, leaving it to the caller's measurements to fail. The longest
    // tone here, retuned to 5000, lasts 0.6 * 11025 / 5000 = 1.32 s.
    static void waitUntilDone(TSfxAudio& audio, int number)
    {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (audio.Sound(number).Playing() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(5ms);
        // Let the mixer write out the last of it.
        std::this_thread::sleep_for(100ms);
    }

    static std::vector<Burst> burstsIn(const testing::Recording& recording)
    {
        return testing::burstsOf(recording.mono, recording.samplesPerSec);
    }

    TSfxSoundLib library;
};

TEST_F(OpenAlWave, MixesAt44100Hz)
{
    // Nothing is played: opening and closing the device is enough to get a file that states its
    // rate.
    const auto recording = record([](TSfxAudio&) {});
    EXPECT_EQ(recording.samplesPerSec, 44100);
}

// One case: the value given to SetFrequency and the pitch it must give. 0 stands for the sound's
// own rate, so it expects the same pitch as 11025.
struct Retuning {
    std::int32_t frequency;
    double expectedHz;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Retuning; without it a failing case is shown as raw bytes.
void PrintTo(const Retuning& param, std::ostream* out) { *out << param.frequency << " Hz"; }

class OpenAlWaveRetuning : public OpenAlWave, public ::testing::WithParamInterface<Retuning> {};

TEST_P(OpenAlWaveRetuning, SetFrequencyScalesThePitchAndTheLength)
{
    const auto [frequency, expectedHz] = GetParam();
    const auto recording = record([&](TSfxAudio& audio) {
        audio.Sound(4).SetFrequency(frequency);
        audio.Sound(4).Play();
        waitUntilDone(audio, 4);
    });
    const auto bursts = burstsIn(recording);
    ASSERT_EQ(bursts.size(), 1u);
    const auto& burst = bursts.front();
    // Leaves out 50 ms at either end, so that only steady tone is measured. The shortest case,
    // 22500, lasts 0.294 s and still leaves 0.194 s.
    const double measuredHz =
        testing::toneHz(recording.mono, recording.samplesPerSec, burst.start + 0.05, burst.end - 0.05);
    EXPECT_NEAR(measuredHz, expectedHz, expectedHz * 0.01);
    // Pitch and length change inversely: at 18000 the pitch is 441 * 18000 / 11025 = 720 Hz and
    // the length 0.6 * 441 / 720 = 0.3675 s.
    EXPECT_NEAR(burst.length(), ToneSeconds * ToneHz / expectedHz, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Rates, OpenAlWaveRetuning,
                         ::testing::Values(Retuning{0, ToneHz}, Retuning{11025, ToneHz},
                                           Retuning{18000, ToneHz * 18000 / 11025},
                                           Retuning{22500, ToneHz * 22500 / 11025},
                                           Retuning{5000, ToneHz * 5000 / 11025}));

float peakOf(const testing::Recording& recording)
{
    float peak = 0.0F;
    for (const float sample : recording.mono)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(OpenAlWave, TheGainScalesEverySound)
{
    const auto playOnce = [](TSfxAudio& audio, OutputMix&) {
        audio.Sound(1).Play();
        waitUntilDone(audio, 1);
    };
    const float full = peakOf(recordMixed(1.0F, playOnce));
    const float half = peakOf(recordMixed(0.5F, playOnce));
    const float silent = peakOf(recordMixed(0.0F, playOnce));
    // Guards the ratios below, which mean nothing if the full-gain mix is silent or nearly so.
    ASSERT_GT(full, 0.1F);
    EXPECT_NEAR(half / full, 0.5F, 0.02F);
    EXPECT_EQ(silent, 0.0F);
    // Here the gain changes after the bank has opened the output, where the recordings above set
    // it beforehand.
    const float changed = peakOf(recordMixed(1.0F, [](TSfxAudio& audio, OutputMix& mix) {
        mix.setGain(0.25F);
        audio.Sound(1).Play();
        waitUntilDone(audio, 1);
    }));
    EXPECT_NEAR(changed / full, 0.25F, 0.02F);
}

TEST_F(OpenAlWave, AHeldSoundStopsWhereItIsAndGoesOnFromThere)
{
    const auto bursts = burstsIn(recordMixed(1.0F, [](TSfxAudio& audio, OutputMix& mix) {
        audio.Sound(1).Play();
        std::this_thread::sleep_for(200ms);
        mix.setHeld(true);
        // Held for longer than the 0.4 s of tone left: a sound that ran on unheard would be over
        // by the release, and there would be no second burst.
        std::this_thread::sleep_for(500ms);
        mix.setHeld(false);
        waitUntilDone(audio, 1);
    }));
    ASSERT_EQ(bursts.size(), 2u);
    // The wider slack applies where this thread's sleeps decide when a sound starts or stops;
    // tones that run through undisturbed are held to 0.01 s.
    EXPECT_NEAR(bursts[0].length(), 0.2, MixerSlack);
    EXPECT_NEAR(bursts[1].start - bursts[0].end, 0.5, MixerSlack);
    EXPECT_NEAR(bursts[0].length() + bursts[1].length(), ToneSeconds, MixerSlack);
}

TEST_F(OpenAlWave, PlayOnAPlayingSoundLetsItCarryOn)
{
    const auto bursts = burstsIn(record([](TSfxAudio& audio) {
        audio.Sound(1).Play();
        std::this_thread::sleep_for(300ms);
        audio.Sound(1).Play();
        waitUntilDone(audio, 1);
    }));
    ASSERT_EQ(bursts.size(), 1u);
    // Starting over at 300 ms would give about 0.9 s instead of 0.6 s.
    EXPECT_NEAR(bursts.front().length(), ToneSeconds, 0.01);
}

TEST_F(OpenAlWave, ReplayStartsAPlayingSoundAgainFromItsBeginning)
{
    double secondsBetween = 0.0;
    const auto bursts = burstsIn(record([&](TSfxAudio& audio) {
        audio.Sound(1).Play();
        const auto started = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(300ms);
        // Measured, because a sleep may overrun its 300 ms, and the expected length grows by as
        // much.
        secondsBetween = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        audio.Sound(1).Replay();
        waitUntilDone(audio, 1);
    }));
    // A single burst also shows that the restart leaves no silence between the old run and the
    // new.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts.front().length(), secondsBetween + ToneSeconds, MixerSlack);
}

TEST_F(OpenAlWave, PlayStartsAFinishedSoundAgainFromItsBeginning)
{
    const auto bursts = burstsIn(record([](TSfxAudio& audio) {
        audio.Sound(3).Play();
        // The wait ends 100 ms after the sound does, which puts the silence between the two
        // bursts.
        waitUntilDone(audio, 3);
        audio.Sound(3).Play();
        waitUntilDone(audio, 3);
    }));
    ASSERT_EQ(bursts.size(), 2u);
    for (const auto& burst : bursts)
        EXPECT_NEAR(burst.length(), ToneSeconds, 0.01);
}

TEST_F(OpenAlWave, StopKeepsThePositionForTheNextPlay)
{
    const auto bursts = burstsIn(record([](TSfxAudio& audio) {
        audio.Sound(0).Play();
        std::this_thread::sleep_for(250ms);
        audio.Sound(0).Stop();
        std::this_thread::sleep_for(250ms);
        audio.Sound(0).Play();
        waitUntilDone(audio, 0);
    }));
    ASSERT_EQ(bursts.size(), 2u);
    // The sum doesn't depend on when Stop took hold: about 0.25 s and then 0.35 s. Starting over
    // would make it about 0.85 s.
    EXPECT_NEAR(bursts[0].length() + bursts[1].length(), ToneSeconds, MixerSlack);
    // Only a lower bound, since a late wake-up can lengthen the pause.
    EXPECT_GT(bursts[1].start - bursts[0].end, 0.25 - MixerSlack);
}

TEST_F(OpenAlWave, SetPositionStartsTheNextPlayThere)
{
    const auto bursts = burstsIn(record([](TSfxAudio& audio) {
        // Half the tone, counted in samples: 11025 * 0.6 / 2 = 3307.5, cut to 3307 by the cast.
        audio.Sound(2).SetPosition(static_cast<std::int32_t>(11025 * ToneSeconds / 2));
        audio.Sound(2).Play();
        waitUntilDone(audio, 2);
    }));
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts.front().length(), ToneSeconds / 2, 0.01);
}

TEST_F(OpenAlWave, QuieterVolumeAttenuatesByItsDecibels)
{
    // Volumes are in hundredths of a decibel, so -2000 is -20 dB. Each is recorded separately, and
    // only the ratio of the peaks counts, not the tone's own level.
    const auto peakWith = [this](std::int32_t volume) {
        const auto recording = record([&](TSfxAudio& audio) {
            audio.Sound(5).SetVolume(volume);
            audio.Sound(5).Play();
            waitUntilDone(audio, 5);
        });
        float peak = 0.0F;
        for (const float sample : recording.mono)
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    // -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(peakWith(-2000) / peakWith(0), 0.1, 0.01);
}

} // namespace
} // namespace sound
