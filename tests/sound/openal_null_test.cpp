// The bank on the real OpenAL Soft with its silent null output (CTest sets ALSOFT_DRIVERS=null):
// the parts of the output's behaviour that need no listening.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "sound/stored_sounds.h"
#include "tests/sound/allocation_counter.h"
#include "tests/sound/malloc_counter.h"
#include "tests/sound/tone_library.h"
#include "tests/support/failure_text.h"
#include "ui/clock.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace sound {
namespace {

using test_support::failureText;

// Gives each test a bank of its own on the null output. The bank stays closed until a test calls
// one of the open functions, so a test can also check that opening fails.
class OpenAlNull : public ::testing::Test {
protected:
    // The sounds have to be in the library before Open(), which builds the buffers from them. A
    // failure in Open() passes through to the caller, which the format tests rely on.
    void openWith(const TSfxSounds& sounds)
    {
        library.SetSounds(sounds);
        audio.SetSoundLibrary(&library);
        audio.Open();
    }

    void openWithTheGamesSounds()
    {
        const TSfxSounds sounds = storedSounds();
        openWith(sounds);
    }

    // What one 50 ms tick of a race asks of the sounds.
    void raceTick(double speed)
    {
        // The two engines change pitch and start over on every tick, while the other sounds are
        // only asked to play. At speed 1.5 the engines get 1800 and 2250.
        audio.Sound(4).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1200)));
        audio.Sound(4).Replay();
        audio.Sound(5).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1500)));
        audio.Sound(5).Replay();
        audio.Sound(1).Play();
        audio.Sound(3).Play();
        audio.Sound(0).Play();
    }

    // Members are destroyed in reverse order, so the bank goes before the library and the clock it
    // was handed.
    TSfxSoundLib library;
    ui::VirtualClock clock;
    TSfxAudio audio{openalOutput(), clock};
};

std::size_t threadsOfThisProcess()
{
    // Linux lists one directory here for each live thread. The count includes threads that have
    // nothing to do with sound, so only changes in it mean anything.
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Polls until `done` holds, for as long as a busy machine may take to give a thread its turn.
bool eventually(const std::function<bool()>& done)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        // The time is checked after the condition, so even a very late thread looks at least once
        // before giving up.
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A running device has a mixer thread; a paused one has none, until a sound is asked for.
TEST_F(OpenAlNull, ASilentDeviceEndsItsMixerUntilASoundIsAskedFor)
{
    openWithTheGamesSounds();
    // Taken straight after opening, while the mixer still runs; it is the mark that both the pause
    // and the resume are measured against.
    const auto running = threadsOfThisProcess();
    ASSERT_TRUE(eventually([running] { return threadsOfThisProcess() < running; })) << "the device never paused";
    audio.Sound(0).Play();
    // Checked at once rather than polled: the mixer has to be back by the time Play() returns.
    EXPECT_EQ(threadsOfThisProcess(), running) << "the race start did not resume the device";
    EXPECT_TRUE(audio.Sound(0).Playing());
    audio.Sound(0).Stop();
    EXPECT_TRUE(eventually([running] { return threadsOfThisProcess() < running; })) << "the device never paused again";
}

// A paused device would hold a sound at its place for good; the race start plays to its end.
TEST_F(OpenAlNull, ALongSoundPlaysToItsEnd)
{
    openWithTheGamesSounds();
    audio.Sound(0).Play();
    // The virtual clock is never advanced here; the sound ends by the device's own progress in
    // real time.
    EXPECT_TRUE(eventually([this] { return !audio.Sound(0).Playing(); })) << "the race start never ended";
}

// OpenAL Soft's settings are the game's own only while its first device opens: the environment is
// the user's again once the bank has its device.
TEST(OpenAlSettings, AreLaidUnderTheUsersOnlyWhileTheDeviceOpens)
{
    const char* users = ::getenv("XDG_CONFIG_DIRS");
    // Copied at once, since later changes to the environment may invalidate the pointer. The
    // optional keeps an unset variable apart from an empty one.
    const std::optional<std::string> before = users ? std::optional<std::string>(users) : std::nullopt;
    const ui::VirtualClock clock;
    TSfxAudio audio(openalOutput(), clock);
    // Read before Open(): constructing the output has already changed the variable.
    const char* opening = ::getenv("XDG_CONFIG_DIRS");
    ASSERT_NE(opening, nullptr);
    EXPECT_NE(std::string(opening).find("dunvik-openal-"), std::string::npos) << opening;
    audio.Open();
    const char* after = ::getenv("XDG_CONFIG_DIRS");
    // A variable that was unset before must be unset again, not left empty.
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
}

TEST_F(OpenAlNull, TriggeringTheGamesSoundsAllocatesNothing)
{
    openWithTheGamesSounds();
    // One tick ahead of the counter, so that what a first use sets up is not counted.
    raceTick(1.5);
    testing::AllocationCounter counter;
    // Runs 28 ticks, from 1.1 to 14.6, so the engines' frequency changes each time.
    for (double speed = 1.1; speed <= 15.0; speed += 0.5)
        raceTick(speed);
    EXPECT_EQ(counter.allocations(), 0u);
}

TEST_F(OpenAlNull, RestartingTheEnginesMakesOpenAlAllocateNothingPerRestart)
{
    openWithTheGamesSounds();
    raceTick(1.5);
    constexpr int Ticks = 100;
    // Counts on this thread only, so what the mixer thread allocates does not enter the figure.
    testing::MallocCounter counter;
    // Speeds run from 1.0 to 14.86, which keeps the engines between 1200 and 22290, well inside
    // the accepted range. Two engine restarts a tick make 200.
    for (int tick = 0; tick < Ticks; ++tick)
        raceTick(1.0 + tick * 0.14);
    // OpenAL Soft grows its pool of pending property changes once in a while; what must not
    // happen is an allocation for each of the 200 restarts.
    EXPECT_LT(counter.allocations(), 10u);
}

TEST_F(OpenAlNull, PlayingUntilStopped)
{
    openWith(testing::toneLibrary(441, 2.0));
    // Opening the bank must not start anything by itself.
    EXPECT_FALSE(audio.Sound(0).Playing());
    audio.Sound(0).Play();
    EXPECT_TRUE(audio.Sound(0).Playing());
    audio.Sound(0).Stop();
    EXPECT_FALSE(audio.Sound(0).Playing());
}

// One call on a sound and the text it must lead to. The limits are tested in pairs, the last value
// taken and the first refused: with 11025 bytes, position 11024 is taken and 11025 is not.
// Frequency 0 is taken although it lies below the lowest, 100.
struct Setting {
    // Also becomes the test's name, so it may hold only letters and digits and must be unique in
    // its list.
    const char* what;
    std::function<void(TSfxSoundBuffer&)> apply;
    // The failure's text, or "no failure" where the call must be taken.
    const char* message;
};

// GoogleTest finds this by argument type and prints the name, where it would otherwise dump the
// bytes of the struct.
void PrintTo(const Setting& param, std::ostream* out) { *out << param.what; }

class OpenAlNullSetting : public OpenAlNull, public ::testing::WithParamInterface<Setting> {};

TEST_P(OpenAlNullSetting, IsTakenOrRefusedLikeTheGamesPlatform)
{
    openWith(testing::toneLibrary(441, 1.0));
    // Opening stays outside the lambda, so only a failure of the setting itself can match.
    EXPECT_EQ(failureText([this] { GetParam().apply(audio.Sound(0)); }), GetParam().message);
}

// The tone library's sounds are 11025 bytes long.
INSTANTIATE_TEST_SUITE_P(
    Ranges, OpenAlNullSetting,
    ::testing::Values(Setting{"LowestFrequency", [](auto& s) { s.SetFrequency(100); }, "no failure"},
                      Setting{"BelowLowestFrequency", [](auto& s) { s.SetFrequency(99); }, "SetFrequency Failed"},
                      Setting{"HighestFrequency", [](auto& s) { s.SetFrequency(200000); }, "no failure"},
                      Setting{"AboveHighestFrequency", [](auto& s) { s.SetFrequency(200001); }, "SetFrequency Failed"},
                      Setting{"RecordedFrequency", [](auto& s) { s.SetFrequency(0); }, "no failure"},
                      Setting{"NegativeFrequency", [](auto& s) { s.SetFrequency(-18000); }, "SetFrequency Failed"},
                      Setting{"FullVolume", [](auto& s) { s.SetVolume(0); }, "no failure"},
                      Setting{"LouderThanFull", [](auto& s) { s.SetVolume(1); }, "SetVolume Failed"},
                      Setting{"Silent", [](auto& s) { s.SetVolume(-10000); }, "no failure"},
                      Setting{"BelowSilent", [](auto& s) { s.SetVolume(-10001); }, "SetVolume Failed"},
                      Setting{"LeftOnly", [](auto& s) { s.SetPan(-10000); }, "no failure"},
                      Setting{"RightOnly", [](auto& s) { s.SetPan(10000); }, "no failure"},
                      Setting{"BeyondRight", [](auto& s) { s.SetPan(10001); }, "SetPan Failed"},
                      Setting{"LastByte", [](auto& s) { s.SetPosition(11024); }, "no failure"},
                      Setting{"PastTheEnd", [](auto& s) { s.SetPosition(11025); }, "SetPosition Failed"},
                      Setting{"NegativePosition", [](auto& s) { s.SetPosition(-1); }, "SetPosition Failed"}),
    [](const auto& info) { return std::string(info.param.what); });

// A sound's format with the size of its data in bytes, and how building a bank from it must end.
struct StoredFormat {
    const char* what;
    TWaveFormatEx format;
    std::int32_t size;
    const char* message;
};

void PrintTo(const StoredFormat& param, std::ostream* out) { *out << param.what; }

class OpenAlNullFormat : public OpenAlNull, public ::testing::WithParamInterface<StoredFormat> {};

TEST_P(OpenAlNullFormat, BuildsTheBankOnlyForFormatsItCanPlay)
{
    TSfxSoundEntry entry;
    entry.WaveFormat = GetParam().format;
    // Silence is enough: only the format and the length differ between the cases.
    entry.Data.assign(static_cast<std::size_t>(GetParam().size), 0);
    TSfxSounds sounds;
    sounds.Add(entry);
    // Here opening is the call under test, because the buffers are made in it.
    EXPECT_EQ(failureText([&] { openWith(sounds); }), GetParam().message);
}

// Several refused cases keep the rest in order, so that one thing is to blame: 99 bytes are 33
// whole frames of three channels, and 100 bytes divide evenly by the wrong block size of 2. In
// HalfAFrame it is the length, as 101 bytes leave one over from frames of 2.
INSTANTIATE_TEST_SUITE_P(
    Formats, OpenAlNullFormat,
    ::testing::Values(StoredFormat{"Mono8", pcmFormat(1, 11025, 8), 100, "no failure"},
                      StoredFormat{"Stereo16", pcmFormat(2, 44100, 16), 400, "no failure"},
                      StoredFormat{"Bits12", pcmFormat(1, 11025, 12), 100, "CreateSoundBuffer Failed"},
                      StoredFormat{"ThreeChannels", pcmFormat(3, 11025, 8), 99, "CreateSoundBuffer Failed"},
                      StoredFormat{"Compressed", {2, 1, 11025, 11025, 1, 8, 0}, 100, "CreateSoundBuffer Failed"},
                      StoredFormat{"WrongBlockAlign", {1, 1, 11025, 11025, 2, 8, 0}, 100, "CreateSoundBuffer Failed"},
                      StoredFormat{"RateTooLow", pcmFormat(1, 50, 8), 100, "CreateSoundBuffer Failed"},
                      StoredFormat{"HalfAFrame", pcmFormat(1, 11025, 16), 101, "CreateSoundBuffer Failed"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace sound
