// A race on the real OpenAL Soft whose sound device goes away for good: OpenAL Soft's wave-file
// output stops being able to write its mix (the file may grow no further) and its file's folder
// is gone, so the device can't be opened again either. Later the folder comes back.

#include "shell/form1.h"
#include "sound/openal/openal_output.h"
#include "tests/sound/wave_file.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/scheduler.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace race::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for any loaded machine; the waits end as soon as what they wait for has happened.
constexpr auto Patience = 60s;

template <class Condition> bool waitFor(Condition&& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// OpenAL Soft's wave-file output, writing into a folder of its own that can be taken away.
class WaveDevice {
public:
    WaveDevice()
    {
        fs::create_directory(folder_);
        const auto config = dir_.path() / "alsoft.conf";
        std::ofstream(config) << "[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\n"
                                 "[wave]\nfile="
                              << mixFile().string() << "\n";
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", config.c_str(), 1);
        // A write past the file size limit fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &sizeLimit_);
    }
    ~WaveDevice() { setFileSizeLimit(sizeLimit_.rlim_cur); }

    fs::path mixFile() const { return folder_ / "mix.wav"; }

    // The open device can write no more of its mix, and no device can be opened in its place.
    void unplug()
    {
        fs::remove_all(folder_);
        setFileSizeLimit(1);
    }
    // Files of this process may grow again; the device stays gone.
    void allowWrites() { setFileSizeLimit(sizeLimit_.rlim_cur); }
    void plugIn() { fs::create_directory(folder_); }

private:
    void setFileSizeLimit(rlim_t bytes)
    {
        const rlimit limit{bytes, sizeLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    test_support::TempDir dir_;
    fs::path folder_ = dir_.path() / "device";
    rlimit sizeLimit_{};
};

// The device the game's sound output made current, as OpenAL sees it.
bool currentDeviceConnected()
{
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ALCint connected = ALC_FALSE;
    if (device)
        alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

class OpenAlLostDevice : public ::testing::Test {
protected:
    OpenAlLostDevice()
    {
        form = std::make_unique<shell::TForm1>(clock, sound::openalOutput(), dir.path());
        form->setPlatform(&boxes);
        form->created();
    }

    void advanceBy(std::int64_t ms)
    {
        ui::advanceVirtualClock(form->scheduler(), clock, clock.now() + ms,
                                [this](ui::Timer& timer) { form->fireTimer(timer); });
    }
    void startHumanRace()
    {
        advanceBy(3000);
        dispatch([&] { form->New1Click(); });
        advanceBy(2000);
    }
    template <class Handler> void dispatch(Handler&& handler)
    {
        form->dispatch({ui::EventKind::Click, "test"}, std::forward<Handler>(handler));
    }
    // Races with player 1 kept in the middle of the track until the race has ended; gives the
    // number of track ticks in which the goal line did not move.
    int ticksWithoutScrollToTheEnd()
    {
        int standing = 0;
        for (int tick = 0; tick < 2000 && form->TimerBana->Enabled(); ++tick) {
            form->raceState().CarPlace[0].Top = 90;
            const int goal = form->race().Goal.Left;
            advanceBy(50);
            standing += form->race().Goal.Left == goal ? 1 : 0;
        }
        return standing;
    }

    WaveDevice device; // before the window, which opens it
    test_support::TempDir dir;
    ui::VirtualClock clock;
    test_support::RecordingPlatform boxes;
    std::unique_ptr<shell::TForm1> form;
};

TEST_F(OpenAlLostDevice, TheRaceRunsToItsEndAfterOneBoxAndTheDeviceIsUsedAgainWhenItIsBack)
{
    startHumanRace();
    device.unplug();
    ASSERT_TRUE(waitFor([] { return !currentDeviceConnected(); })) << "the wave output never failed";
    device.allowWrites();

    EXPECT_EQ(ticksWithoutScrollToTheEnd(), 0) << "the tick that met the loss scrolls too";
    EXPECT_TRUE(form->Panelval->Visible || form->highScores().PanelHigh->Visible) << "the race came to its end";
    form->get<ui::Panel>("PanelHigh").Visible = false;
    startHumanRace();
    EXPECT_EQ(ticksWithoutScrollToTheEnd(), 0) << "the next race runs in full";
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"CreateSoundBuffer Failed."});

    device.plugIn();
    advanceBy(1000);
    // The race start sound is the first wanted after a second: it finds the device back.
    dispatch([&] { form->New1Click(); });
    EXPECT_TRUE(currentDeviceConnected());
    ASSERT_TRUE(waitFor([&] { return fs::exists(device.mixFile()) && fs::file_size(device.mixFile()) > 100000; }))
        << "nothing was mixed on the device that came back";
    form.reset(); // closes the device, which completes its file
    const auto mix = sound::testing::readWaveFile(device.mixFile()).mono;
    EXPECT_TRUE(std::any_of(mix.begin(), mix.end(), [](float sample) { return std::abs(sample) > 0.05F; }))
        << "the race start sound was not heard";
    EXPECT_EQ(boxes.errors.size(), 1u);
}

std::size_t threadsOfThisProcess()
{
    const auto tasks = fs::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// The silent demo pauses the device, which then goes away; the race start resumes it, and the
// loss is found as it is on a running device: one box, and a race that runs in full.
TEST_F(OpenAlLostDevice, ADeviceLostWhilePausedIsFoundByTheNextRace)
{
    const auto running = threadsOfThisProcess();
    ASSERT_TRUE(waitFor([running] { return threadsOfThisProcess() < running; })) << "the device never paused";
    device.unplug();
    startHumanRace();
    ASSERT_TRUE(waitFor([] { return !currentDeviceConnected(); })) << "the resumed wave output never failed";
    device.allowWrites();

    EXPECT_EQ(ticksWithoutScrollToTheEnd(), 0) << "the tick that met the loss scrolls too";
    EXPECT_TRUE(form->Panelval->Visible || form->highScores().PanelHigh->Visible) << "the race came to its end";
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"CreateSoundBuffer Failed."});
}

} // namespace
} // namespace race::testing
