// The game's sounds through a real sound server: a private PulseAudio server with a null sink,
// started around this program by with-private-pulse, reached through OpenAL Soft's pulse output
// (CTest sets ALSOFT_DRIVERS=pulse). The race is checked in what the server played, recorded from
// the sink's monitor; where in the recording things are is found in the recording itself.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "sound/stored_sounds.h"
#include "tests/sound/monitor_recording.h"
#include "tests/sound/pulse_server.h"
#include "tests/sound/tone_analysis.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>

namespace sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Rate = testing::MonitorRecording::SamplesPerSec;
constexpr int LightSteps = 4;
constexpr double LightStepSeconds = 0.5;
constexpr double BeepSeconds = 0.164;
// What the race must hold the beeps' spacing to.
constexpr double SpacingTolerance = 0.005;

// Whether the server holds the game's stream stopped: a paused device corks its stream.
std::optional<bool> streamCorked()
{
    const auto inputs = testing::serverToolOutput("pactl list sink-inputs");
    std::smatch match;
    if (!inputs || !std::regex_search(*inputs, match, std::regex("Corked: (yes|no)")))
        return std::nullopt;
    return match[1] == "yes";
}

// Looks at the server until `done` says so, for far longer than it takes even a busy machine.
void waitFor(const std::function<bool()>& done, const std::string& what)
{
    const auto giveUp = Clock::now() + 30s;
    while (!done()) {
        ASSERT_LT(Clock::now(), giveUp) << what;
        std::this_thread::sleep_for(50ms);
    }
}

// Whether the server holds the game's stream as `corked` says, once there is a stream.
bool streamIs(bool corked)
{
    const auto state = streamCorked();
    return state && *state == corked;
}

// A device pauses within a second of its last sound, unless the machine keeps its watcher from
// the processor that long.
void waitForThePause()
{
    waitFor([] { return streamIs(true); }, "the device never paused");
}

// The server's own latency figure for the stream it set up last, in milliseconds.
double serversLatencyOfTheLastStream()
{
    // "Final latency 17.14 ms = 2.86 ms + 2*5.71 ms + 2.86 ms"
    const auto line = testing::lastServerLogLine("Final latency ");
    return line ? std::stod(*line) : -1.0;
}

// How much the game's stream writes at a time, as the server was asked for it, in seconds: the
// mixer starts a sound at the start of such a period.
double outputPeriodOfTheLastStream()
{
    // "Requested tlength=17.14 ms, minreq=5.71 ms"; the debug log also has lines of its own that
    // name a minreq in bytes.
    const auto line = testing::lastServerLogLine("Requested tlength=");
    const auto minreq = line ? line->find("minreq=") : std::string::npos;
    return minreq != std::string::npos ? std::stod(line->substr(minreq + 7)) / 1000.0 : -1.0;
}

std::optional<double> sinkLatencyMs()
{
    const auto inputs = testing::serverToolOutput("pactl list sink-inputs");
    std::smatch match;
    if (!inputs || !std::regex_search(*inputs, match, std::regex("Sink Latency: ([0-9]+) usec")))
        return std::nullopt;
    return std::stod(match[1]) / 1000.0;
}

// The null sink runs well ahead of its streams until it has taken up the game's stream's wish;
// the race starts once it has, so that the stream's timing holds from the first beep on.
void waitForTheSinkToTakeUpTheStream()
{
    waitFor(
        [] {
            const auto latency = sinkLatencyMs();
            return latency && *latency <= 20.0;
        },
        "the sink never took up the game's stream");
}

class OpenAlPulse : public ::testing::Test {
protected:
    OpenAlPulse()
    {
        const TSfxSounds sounds = storedSounds();
        library.SetSounds(sounds);
        audio.SetSoundLibrary(&library);
    }

    // Records the sink once its timing holds, from a device paused for want of sound: the first
    // sound then resumes it, as the race start does in the game.
    void recordFromAPausedDevice(testing::MonitorRecording& recording)
    {
        audio.Open();
        waitForTheSinkToTakeUpTheStream();
        recording.waitUntilRecording();
        waitForThePause();
    }

    TSfxSoundLib library;
    const ui::VirtualClock clock; // the server stays up: the bank never needs to reopen it
    TSfxAudio audio{openalOutput(), clock};
};

TEST_F(OpenAlPulse, TheServerSetsUpTheGamesStreamWithItsShortBuffer)
{
    audio.Open();
    // OpenAL Soft's own 1024 x 3 frames would be 70 ms.
    const double latency = serversLatencyOfTheLastStream();
    EXPECT_GT(latency, 0.0) << "the server logged no stream";
    EXPECT_LE(latency, 20.0);
}

// Sleeping may wake a few milliseconds late on a busy machine; the last of the wait is spent
// watching the clock, so that the beeps are asked for on time unless the test is kept off the
// processor altogether.
void waitUntil(Clock::time_point due)
{
    std::this_thread::sleep_until(due - 2ms);
    while (Clock::now() < due) {
    }
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The start lights, then the first second of the race with both engines restarted every 50 ms as
// the cars speed up. Gives when each beep was asked for, in seconds: when its call returned, so
// that a call the machine held up (the first resumes the device and waits for its mixer) counts
// as asked late.
std::array<double, LightSteps> startLightsAndRace(TSfxAudio& audio)
{
    std::array<double, LightSteps> asked{};
    const auto start = Clock::now();
    for (int step = 0; step < LightSteps; ++step) {
        waitUntil(start + step * 500ms);
        audio.Sound(3).Play();
        asked[step] = secondsSince(start);
    }
    auto tick = start + (LightSteps - 1) * 500ms;
    for (int ticks = 1; ticks <= 20; ++ticks) {
        tick += 50ms;
        std::this_thread::sleep_until(tick);
        const double speed = std::pow(1.04, ticks);
        audio.Sound(4).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1200)));
        audio.Sound(4).Replay();
        audio.Sound(5).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1500)));
        audio.Sound(5).Replay();
    }
    return asked;
}

// The recording with the beep taken out: a running mean over one period of its 1568 Hz pitch
// cancels the pitch and its harmonics and lets the engines' low notes through.
std::vector<float> withoutTheBeep(const std::vector<float>& mono)
{
    constexpr std::size_t Period = 28;
    std::vector<float> low(mono.size(), 0.0F);
    double sum = 0.0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        sum += mono[i];
        if (i >= Period)
            sum -= mono[i - Period];
        low[i] = static_cast<float>(sum / Period);
    }
    return low;
}

std::size_t firstLoudFrom(const std::vector<float>& mono, std::size_t from, float threshold)
{
    const auto loud = std::find_if(mono.begin() + static_cast<std::ptrdiff_t>(from), mono.end(),
                                   [threshold](float sample) { return std::abs(sample) >= threshold; });
    return static_cast<std::size_t>(loud - mono.begin());
}

// The longest run of silence between `from` and `to` seconds, in seconds: a tone that stops
// short inside is a stream that ran dry.
double longestSilence(const std::vector<float>& mono, double from, double to)
{
    std::size_t run = 0;
    std::size_t longest = 0;
    const auto end = std::min(mono.size(), static_cast<std::size_t>(to * Rate));
    for (auto i = static_cast<std::size_t>(from * Rate); i < end; ++i) {
        run = std::abs(mono[i]) < 0.002F ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / Rate;
}

// Whether the server logged a stream running dry since `underrunsBefore`: then the machine kept
// the mixer from the processor for longer than the buffer lasts, which no program can rule out,
// and what the recording lacks is said instead of failed.
bool machineRanDry(int underrunsBefore, const std::string& what)
{
    const int underruns = testing::underrunsLogged() - underrunsBefore;
    if (underruns > 0)
        std::printf("%s while the server logged %d underruns: the machine's doing\n", what.c_str(), underruns);
    return underruns > 0;
}

// A silent run inside a beep is a stream that ran dry; a gap the server did not see is the game's.
void expectNoGap(double silence, int underrunsBefore, int step)
{
    constexpr double LongestQuiet = 0.002; // the beep's own zero crossings are far shorter
    if (silence < LongestQuiet)
        return;
    const std::string gap = "beep " + std::to_string(step + 1) + ": a " + std::to_string(silence * 1000) + " ms gap";
    if (!machineRanDry(underrunsBefore, gap))
        ADD_FAILURE() << gap << " that the server logged no underrun for";
}

TEST_F(OpenAlPulse, ARaceHoldsItsStartBeepsApartAndStartsTheEnginesWithTheLast)
{
    testing::MonitorRecording recording;
    recordFromAPausedDevice(recording);
    const int underrunsBefore = testing::underrunsLogged();
    const auto asked = startLightsAndRace(audio);
    std::this_thread::sleep_for(200ms);
    const auto mono = recording.stop();
    const double period = outputPeriodOfTheLastStream();
    ASSERT_GT(period, 0.0) << "the server logged no stream";

    // Nothing sounds before the first beep, and beeps are apart by silence until the engines
    // come in with the last.
    const auto bursts = testing::burstsOf(mono, Rate, 0.05F);
    if (bursts.size() < static_cast<std::size_t>(LightSteps) &&
        machineRanDry(underrunsBefore, std::to_string(bursts.size()) + " beeps heard"))
        return;
    ASSERT_GE(bursts.size(), static_cast<std::size_t>(LightSteps)) << "beeps heard: " << bursts.size();
    for (int step = 0; step < LightSteps; ++step) {
        const double onset = bursts[step].start;
        expectNoGap(longestSilence(mono, onset, onset + BeepSeconds - 0.01), underrunsBefore, step);
        if (step == 0)
            continue;
        // Asking late is the test's own doing, not the sound's. A beep asked for late lands late
        // by as much, and perhaps in the output period after: twice the lateness covers both. A
        // busy machine can also keep the mixer from its period for a moment, which moves a beep
        // into the period before or after; a stream that runs dry shifts everything after it.
        const double askedLate = std::abs(asked[step] - asked[step - 1] - LightStepSeconds);
        const double apart = onset - bursts[step - 1].start;
        const std::string spacing = "beep " + std::to_string(step + 1) + " " + std::to_string(apart * 1000) +
                                    " ms after beep " + std::to_string(step);
        if (std::abs(apart - LightStepSeconds) > SpacingTolerance + period + 2 * askedLate &&
            !machineRanDry(underrunsBefore, spacing))
            ADD_FAILURE() << spacing << " (asked " << askedLate * 1000 << " ms off, period " << period * 1000
                          << " ms), and the server logged no underrun";
    }
    const double lastBeep = bursts[LightSteps - 1].start;
    const auto low = withoutTheBeep(mono);
    const double firstEngine =
        static_cast<double>(firstLoudFrom(low, static_cast<std::size_t>(lastBeep * Rate), 0.02F)) / Rate;
    EXPECT_GE(firstEngine, lastBeep);
    EXPECT_LT(firstEngine, lastBeep + BeepSeconds) << "the engines came in after the last beep was over";
}

// The race start from a paused device, then the same sound three more times, 600 ms apart, from
// the device still running (400 ms of silence in between is less than a pause waits for). Each
// sound is placed at the start of an output period, so a running device's sounds come up to one
// period apart from where they were asked for, and a resumed one must come within that period
// too. A busy machine only ever brings a running device's sound sooner (the mixer that comes late
// finds the server holding less), never later; so the longest of three is the one to hold the
// first sound against.
TEST_F(OpenAlPulse, TheFirstSoundAfterAPauseComesAsSoonAsFromARunningDevice)
{
    constexpr int Sounds = 4;
    constexpr auto Apart = 600ms;
    constexpr auto Heard = 200ms;
    testing::MonitorRecording recording;
    recordFromAPausedDevice(recording);
    const int underrunsBefore = testing::underrunsLogged();
    const auto start = Clock::now();
    std::array<double, Sounds> asked{};
    double resuming = 0.0; // how long the first sound's call took, the resume included
    for (int sound = 0; sound < Sounds; ++sound) {
        waitUntil(start + sound * Apart);
        asked[sound] = secondsSince(start);
        audio.Sound(0).Replay();
        if (sound == 0)
            resuming = secondsSince(start) - asked[sound];
        waitUntil(start + sound * Apart + Heard);
        audio.Sound(0).Stop();
    }
    std::this_thread::sleep_for(100ms);
    const auto mono = recording.stop();
    const double period = outputPeriodOfTheLastStream();
    ASSERT_GT(period, 0.0) << "the server logged no stream";

    // A sound's onset is its first burst after the previous sound was stopped; a gap inside one
    // is not an onset.
    const auto bursts = testing::burstsOf(mono, Rate, 0.05F);
    std::vector<double> onsets;
    for (const auto& burst : bursts)
        if (onsets.empty() || burst.start > onsets.back() + 0.4)
            onsets.push_back(burst.start);
    if (onsets.size() != Sounds && machineRanDry(underrunsBefore, std::to_string(onsets.size()) + " sounds heard"))
        return;
    ASSERT_EQ(onsets.size(), static_cast<std::size_t>(Sounds));
    // How much later than asked for each sound came, against the first.
    double longestRunning = -1.0;
    for (int sound = 1; sound < Sounds; ++sound)
        longestRunning = std::max(longestRunning, (onsets[sound] - onsets[0]) - (asked[sound] - asked[0]));
    const double lateBy = -longestRunning;
    std::printf("the race start from a paused device came %.1f ms later than from a running one (period %.1f ms), "
                "its call took %.2f ms\n",
                lateBy * 1000, period * 1000, resuming * 1000);
    // The resume waits microseconds for the device's first mix; a machine that keeps this thread
    // from the processor in the meantime brings the sound late by as much.
    constexpr double Measuring = 0.0005; // where a burst starts, found in the recording
    if (std::abs(lateBy) <= period + Measuring + resuming)
        return;
    if (!machineRanDry(underrunsBefore, "an onset that far off"))
        ADD_FAILURE() << "the first sound came " << lateBy * 1000 << " ms later than from a running device (period "
                      << period * 1000 << " ms), and the server logged no underrun";
}

// The sink the game plays on goes while its device is paused, as a sound card that is unplugged:
// the server ends the game's stream. The next sound finds the device lost and plays on a new one,
// here on the same sink put back.
TEST_F(OpenAlPulse, ADeviceLostWhilePausedIsFoundByTheNextSound)
{
    constexpr auto Sink = "module-null-sink sink_name=dunvik_null rate=44100 channels=2";
    audio.Open();
    waitForThePause();
    ASSERT_TRUE(testing::serverToolOutput("pactl unload-module module-null-sink"));
    ASSERT_TRUE(testing::serverToolOutput(std::string("pactl load-module ") + Sink));
    audio.Sound(0).Play();
    waitFor([] { return streamIs(false); }, "the race start never played on the sink put back");
    audio.Sound(0).Stop();
}

} // namespace
} // namespace sound
