/*
 * Checks the sound bank call by call, with a recorder in place of the sound device that writes
 * down each output call as a line of text. Most tests open a bank of two small sounds, clear the
 * recorded calls, use the bank and compare the new lines with the expected ones. Failing calls and
 * lost devices are set up on the recorder, and a virtual clock is moved by hand, since the bank's
 * tries to restore a lost device are at least a second apart.
 */
#include "sound/recording_output.h"
#include "sound/sfx_audio.h"
#include "tests/sound/library_bytes.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace sound {
namespace {

using Calls = std::vector<std::string>;

// The format from smallSound as the recorder spells it. One 8-bit channel takes 1 byte a sample,
// so the bytes per second equal the 11025 samples per second.
const std::string Mono8 = "1/1/11025/11025/1/8/0";

// Makes a sound whose size in bytes is also its number of samples. The size shows up in the
// recorded CreateBuffer and Lock calls, which is how the tests tell the sounds apart.
TSfxSoundEntry smallSound(std::int32_t size, std::int32_t pan, std::int32_t volume)
{
    TSfxSoundEntry entry;
    entry.WaveFormat = pcmFormat(1, 11025, 8);
    entry.SetName("s" + std::to_string(size));
    entry.Pan = pan;
    entry.Volume = volume;
    // 128 is the midpoint of unsigned 8-bit samples, that is, silence.
    entry.Data.assign(static_cast<std::size_t>(size), 128);
    return entry;
}

// Two sounds: 3 bytes centred at full volume, 4 bytes to the left and a little quieter.
TSfxSounds twoSounds()
{
    TSfxSounds sounds;
    sounds.Add(smallSound(3, 0, 0));
    sounds.Add(smallSound(4, -300, -200));
    return sounds;
}

// The mix format is 16-bit stereo at 44100: 2 channels of 2 bytes make 4 bytes a frame, and 44100
// * 4 = 176400 bytes a second.
const Calls Opening{"Create", "SetCooperativeLevel", "CreatePrimaryBuffer", "SetPrimaryFormat 1/2/44100/176400/4/16/0"};
// Each sound is finished before the next one is created. Buffer numbers start at #0 again once a
// bank has been freed, so this list fits a rebuilt bank as well as a first one.
const Calls BuildingTwoSounds{
    "CreateBuffer 3 " + Mono8, "Lock #0 0 3", "Unlock #0", "SetPan #0 0",    "SetVolume #0 0",
    "CreateBuffer 4 " + Mono8, "Lock #1 0 4", "Unlock #1", "SetPan #1 -300", "SetVolume #1 -200",
};
// A finished buffer is stopped before it is released. One whose building failed is released
// without a stop, as the opening failures below show.
const Calls FreeingTwoSounds{"Stop #0", "ReleaseBuffer #0", "Stop #1", "ReleaseBuffer #1"};

Calls joined(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The smaller of the two counts keeps the start from falling before the first call when fewer were
// recorded than asked for.
Calls lastCalls(const Calls& calls, std::size_t count)
{
    return {calls.end() - static_cast<std::ptrdiff_t>(std::min(count, calls.size())), calls.end()};
}

using test_support::failureText;

// The bank starts out neither opened nor given a library, so a test can set callbacks or failures
// before calling openWithLibrary().
class SfxAudioOverRecording : public ::testing::Test {
protected:
    SfxAudioOverRecording() { library.SetSounds(twoSounds()); }

    void openWithLibrary()
    {
        audio.SetSoundLibrary(&library);
        audio.Open();
    }

    // Members are destroyed in reverse order, so the recorder, library and clock are declared
    // before the bank that uses them. Freeing the bank still makes calls on the recorder.
    OutputRecorder recorder;
    TSfxSoundLib library;
    int initialized = 0;
    ui::VirtualClock clock;
    // Held by pointer so that a test can free the bank early and look at the calls this makes. The
    // reference below must not be used after that.
    std::unique_ptr<TSfxAudio> audioOwner = std::make_unique<TSfxAudio>(recordingOutput(recorder), clock);
    TSfxAudio& audio = *audioOwner;
};

TEST_F(SfxAudioOverRecording, OpeningBuildsOneBufferPerSoundInStoredOrder)
{
    audio.OnInitialize = [this](TSfxAudio&) { ++initialized; };
    openWithLibrary();
    EXPECT_EQ(recorder.calls(), joined({Opening, BuildingTwoSounds}));
    EXPECT_EQ(audio.Count(), 2);
    EXPECT_EQ(audio.Sound(1).Size(), 4);
    EXPECT_EQ(audio.Sound(1).Channels(), 1);
    EXPECT_EQ(audio.Sound(1).BitsPerSample(), 8);
    // The callback comes once for the whole bank, not once per sound.
    EXPECT_EQ(initialized, 1);
}

TEST_F(SfxAudioOverRecording, FreeingStopsAndReleasesEverySound)
{
    openWithLibrary();
    recorder.clearCalls();
    audioOwner.reset();
    EXPECT_EQ(recorder.calls(), FreeingTwoSounds);
}

TEST_F(SfxAudioOverRecording, ASoundIsOneOutputCallPerStep)
{
    openWithLibrary();
    recorder.clearCalls();
    audio.Sound(1).SetFrequency(18000);
    // Replay is the one exception to a single call: it stops, goes back to position 0 and plays,
    // in that order.
    audio.Sound(1).Replay();
    audio.Sound(0).Play();
    audio.Sound(0).Stop();
    audio.Sound(0).SetPosition(2);
    audio.Sound(0).SetVolume(-1000);
    audio.Sound(0).SetPan(2500);
    EXPECT_EQ(recorder.calls(),
              (Calls{"SetFrequency #1 18000", "Stop #1", "SetCurrentPosition #1 0", "Play #1", "Play #0", "Stop #0",
                     "SetCurrentPosition #0 2", "SetVolume #0 -1000", "SetPan #0 2500"}));
}

// One way for opening to fail: the nth call of a kind, counted from 1, the message expected, and
// the calls that must come last. The second call is chosen for the steps made once per sound, so
// that a finished sound #0 is there to be cleaned up.
struct OpeningFailure {
    const char* what;
    OutputCall call;
    int nth;
    const char* message;
    Calls lastCalls;
};

void PrintTo(const OpeningFailure& param, std::ostream* out) { *out << param.what; }

class SfxAudioOpeningFailure : public SfxAudioOverRecording, public ::testing::WithParamInterface<OpeningFailure> {};

TEST_P(SfxAudioOpeningFailure, StopsAtTheFailingStepAndLeavesNoBank)
{
    const auto& failure = GetParam();
    audio.OnInitialize = [this](TSfxAudio&) { ++initialized; };
    recorder.failCall(failure.call, failure.nth);
    EXPECT_EQ(failureText([&] { openWithLibrary(); }), failure.message);
    // Only as many calls as the case lists are compared, so a case can leave out the steps before
    // the failure.
    EXPECT_EQ(lastCalls(recorder.calls(), failure.lastCalls.size()), failure.lastCalls);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(failureText([&] { audio.Sound(0); }), "A library must be assigned to SoundLibrary");
}

// Cleaning up depends on how far the second sound got. If its buffer could not be created, only #0
// is stopped and released. From Lock on, #1 exists, so it is released first, without a stop, and
// then #0 follows. A failing primary buffer gives the same message as a failing cooperative level.
INSTANTIATE_TEST_SUITE_P(
    Steps, SfxAudioOpeningFailure,
    ::testing::Values(
        OpeningFailure{"Create", OutputCall::Create, 1, "Failed to Create DirectSound", {"Create -> failed"}},
        OpeningFailure{"CooperativeLevel",
                       OutputCall::SetCooperativeLevel,
                       1,
                       "Failed to set directsound copoperative level",
                       {"Create", "SetCooperativeLevel -> failed"}},
        OpeningFailure{"PrimaryBuffer",
                       OutputCall::CreatePrimaryBuffer,
                       1,
                       "Failed to set directsound copoperative level",
                       {"SetCooperativeLevel", "CreatePrimaryBuffer -> failed"}},
        OpeningFailure{"SecondBuffer",
                       OutputCall::CreateBuffer,
                       2,
                       "CreateSoundBuffer Failed",
                       {"SetVolume #0 0", "CreateBuffer 4 " + Mono8 + " -> failed", "Stop #0", "ReleaseBuffer #0"}},
        OpeningFailure{
            "Lock",
            OutputCall::Lock,
            2,
            "DirectSoundSurface Lock Failed",
            {"CreateBuffer 4 " + Mono8, "Lock #1 0 4 -> failed", "ReleaseBuffer #1", "Stop #0", "ReleaseBuffer #0"}},
        OpeningFailure{"Pan",
                       OutputCall::SetPan,
                       2,
                       "SetPan Failed",
                       {"Unlock #1", "SetPan #1 -300 -> failed", "ReleaseBuffer #1", "Stop #0", "ReleaseBuffer #0"}},
        OpeningFailure{
            "Volume",
            OutputCall::SetVolume,
            2,
            "SetVolume Failed",
            {"SetPan #1 -300", "SetVolume #1 -200 -> failed", "ReleaseBuffer #1", "Stop #0", "ReleaseBuffer #0"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The mix format is the one opening step that may fail without harm: the bank is still built and
// the callback still comes.
TEST_F(SfxAudioOverRecording, AFailingMixFormatIsIgnored)
{
    audio.OnInitialize = [this](TSfxAudio&) { ++initialized; };
    recorder.failCall(OutputCall::SetPrimaryFormat);
    openWithLibrary();
    EXPECT_EQ(audio.Count(), 2);
    EXPECT_EQ(initialized, 1);
}

// One sound operation with a call that fails under it. Unlike in the opening cases, the calls
// listed are all that may be made, so anything done after the failing step breaks the test.
struct OperationFailure {
    const char* what;
    OutputCall call;
    std::function<void(TSfxSoundBuffer&)> operation;
    const char* message;
    Calls calls;
};

void PrintTo(const OperationFailure& param, std::ostream* out) { *out << param.what; }

class SfxAudioOperationFailure : public SfxAudioOverRecording,
                                 public ::testing::WithParamInterface<OperationFailure> {};

TEST_P(SfxAudioOperationFailure, FailsWithItsMessageAtTheFailingStep)
{
    const auto& failure = GetParam();
    openWithLibrary();
    recorder.clearCalls();
    // Set only after opening, because building the bank makes some of the same calls, such as
    // SetPan and SetVolume, and would meet the failure first.
    recorder.failCall(failure.call);
    EXPECT_EQ(failureText([&] { failure.operation(audio.Sound(1)); }), failure.message);
    EXPECT_EQ(recorder.calls(), failure.calls);
    // An ordinary failure is thrown to the caller but leaves the bank as it was; only a lost
    // device makes the bank free its buffers.
    EXPECT_EQ(audio.Count(), 2);
}

// Replay appears three times, once for each of its steps, and gives the message of the step that
// failed.
INSTANTIATE_TEST_SUITE_P(
    Operations, SfxAudioOperationFailure,
    ::testing::Values(
        OperationFailure{"Play", OutputCall::Play, [](auto& s) { s.Play(); }, "Play Failed", {"Play #1 -> failed"}},
        OperationFailure{"Stop", OutputCall::Stop, [](auto& s) { s.Stop(); }, "Stop Failed", {"Stop #1 -> failed"}},
        OperationFailure{"SetPosition",
                         OutputCall::SetCurrentPosition,
                         [](auto& s) { s.SetPosition(2); },
                         "SetPosition Failed",
                         {"SetCurrentPosition #1 2 -> failed"}},
        OperationFailure{"SetFrequency",
                         OutputCall::SetFrequency,
                         [](auto& s) { s.SetFrequency(18000); },
                         "SetFrequency Failed",
                         {"SetFrequency #1 18000 -> failed"}},
        OperationFailure{"SetVolume",
                         OutputCall::SetVolume,
                         [](auto& s) { s.SetVolume(-10); },
                         "SetVolume Failed",
                         {"SetVolume #1 -10 -> failed"}},
        OperationFailure{
            "SetPan", OutputCall::SetPan, [](auto& s) { s.SetPan(10); }, "SetPan Failed", {"SetPan #1 10 -> failed"}},
        OperationFailure{
            "ReplayStop", OutputCall::Stop, [](auto& s) { s.Replay(); }, "Stop Failed", {"Stop #1 -> failed"}},
        OperationFailure{"ReplayPosition",
                         OutputCall::SetCurrentPosition,
                         [](auto& s) { s.Replay(); },
                         "SetPosition Failed",
                         {"Stop #1", "SetCurrentPosition #1 0 -> failed"}},
        OperationFailure{"ReplayPlay",
                         OutputCall::Play,
                         [](auto& s) { s.Replay(); },
                         "Play Failed",
                         {"Stop #1", "SetCurrentPosition #1 0", "Play #1 -> failed"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The loss is noticed by Play. Restoring the one buffer is tried first, then the whole bank is
// freed, the device restored and every sound built again. The frequency of 18000 is not set again
// on the new buffer, and the interrupted Play is not repeated; the next one sounds as usual.
TEST_F(SfxAudioOverRecording, ALostDeviceRebuildsTheBankAndPlaysNothingThisCall)
{
    openWithLibrary();
    recorder.clearCalls();
    recorder.loseDevice();
    audio.Sound(1).SetFrequency(18000);
    audio.Sound(1).Replay();
    EXPECT_EQ(recorder.calls(), joined({{"SetFrequency #1 18000", "Stop #1", "SetCurrentPosition #1 0",
                                         "Play #1 -> lost", "RestoreBuffer #1"},
                                        FreeingTwoSounds,
                                        {"RestoreDevice"},
                                        BuildingTwoSounds}));

    recorder.clearCalls();
    audio.Sound(1).Play();
    audio.Sound(0).Play();
    EXPECT_EQ(recorder.calls(), (Calls{"Play #1", "Play #0"}));
}

// The first buffer is tried even though restoring the device failed, and that second failure
// supplies the message that is reported. The bank stops there, without trying the second sound.
const Calls FailedReopening{"RestoreDevice -> failed", "CreateBuffer 3 " + Mono8 + " -> failed"};

class SfxAudioWithoutDevice : public SfxAudioOverRecording {
protected:
    // Opens the bank and unplugs the device; the first Play meets the loss, which it does not throw.
    std::string unplugAndPlay()
    {
        // The bank must be built while the device is still there. The calls are cleared after the
        // loss, so the tests see only what is done later, and the result is the loss message or
        // "no loss".
        openWithLibrary();
        recorder.unplugDevice();
        EXPECT_EQ(failureText([&] { audio.Sound(1).Play(); }), "no failure");
        recorder.clearCalls();
        return audio.TakeUnreportedLoss().value_or("no loss");
    }
    // The race's use of the bank in one tick, for every tick from now to `ms`.
    void raceUntil(std::int64_t ms)
    {
        // Steps 50 ms from the present time and includes `ms` only if a step lands on it: from 0,
        // raceUntil(999) makes its last tick at 950.
        for (auto now = clock.now(); now <= ms; now += 50) {
            clock.set(now);
            audio.Sound(1).SetFrequency(18000);
            audio.Sound(1).Replay();
            audio.Sound(0).Play();
        }
    }
};

TEST_F(SfxAudioWithoutDevice, AGoneDeviceIsReportedOnceAndTheBankPlaysOnSilently)
{
    EXPECT_EQ(unplugAndPlay(), "CreateSoundBuffer Failed");
    EXPECT_EQ(audio.TakeUnreportedLoss(), std::nullopt) << "taken once";
    EXPECT_TRUE(audio.Silent());
    // The last tick at 950 is still within a second of the failed try at 0, so no new try is due.
    EXPECT_EQ(failureText([&] { raceUntil(999); }), "no failure");
    EXPECT_EQ(recorder.calls(), Calls{}) << "nothing reaches the device while it is gone";
    EXPECT_EQ(audio.Count(), 2);
}

TEST_F(SfxAudioWithoutDevice, AGoneDeviceIsTriedAgainOnceASecondAndQuietly)
{
    unplugAndPlay();
    // Ticks land exactly on 1000, 2000 and 3000, and 3500 is too early for a fourth try. Each tick
    // makes three requests, but only the first one due reaches the device; the rest of that second
    // stays silent.
    EXPECT_EQ(failureText([&] { raceUntil(3500); }), "no failure");
    EXPECT_EQ(recorder.calls(), joined({FailedReopening, FailedReopening, FailedReopening}))
        << "tried at 1000, 2000 and 3000 ms";
    EXPECT_EQ(audio.TakeUnreportedLoss(), std::nullopt) << "the tries after the loss are quiet";
}

TEST_F(SfxAudioWithoutDevice, ADeviceThatComesBackIsUsedAgain)
{
    unplugAndPlay();
    // Ends with a failed try at 1000, which puts the next one at 2000. Plugging the device in does
    // not bring it forward.
    raceUntil(1000);
    recorder.plugInDevice();
    recorder.clearCalls();
    clock.set(1999);
    audio.Sound(0).Play();
    EXPECT_EQ(recorder.calls(), Calls{}) << "not before a second has passed since the last try";
    clock.set(2000);
    audio.Sound(0).Play();
    // Here the Play is carried out after the rebuild, unlike the Play that discovers a loss,
    // because the bank was already silent when it was called.
    EXPECT_EQ(recorder.calls(), joined({{"RestoreDevice"}, BuildingTwoSounds, {"Play #0"}}));
    EXPECT_FALSE(audio.Silent());
}

// The try at 1000 succeeds, which ends the first loss. The second is met at 1500, too soon for a
// try, so there is no message yet; the try at 2000 fails and is reported, and the one at 3000
// fails quietly. A report thus comes once per loss, with its first failed try.
TEST_F(SfxAudioWithoutDevice, ADeviceThatGoesAwayAgainIsReportedAgain)
{
    unplugAndPlay();
    recorder.plugInDevice();
    clock.set(1000);
    audio.Sound(0).Play();
    recorder.unplugDevice();
    clock.set(1500);
    audio.Sound(0).Play();
    EXPECT_EQ(audio.TakeUnreportedLoss(), std::nullopt)
        << "within a second of the last try the bank goes silent without trying";
    clock.set(2000);
    audio.Sound(0).Play();
    EXPECT_EQ(audio.TakeUnreportedLoss(), "CreateSoundBuffer Failed");
    clock.set(3000);
    audio.Sound(0).Play();
    EXPECT_EQ(audio.TakeUnreportedLoss(), std::nullopt);
}

// The first loss is restored at once, at 0 ms, and that try starts the second's wait. At 400 the
// bank is freed with no try, and the other Play makes no call at all. The first Play at 1000 then
// rebuilds the bank and sounds.
TEST_F(SfxAudioOverRecording, ADeviceLostTwiceInASecondIsRestoredOnceInThatSecond)
{
    openWithLibrary();
    recorder.loseDevice();
    audio.Sound(0).Play();
    clock.set(400);
    recorder.loseDevice();
    recorder.clearCalls();
    audio.Sound(0).Play();
    audio.Sound(0).Play();
    EXPECT_EQ(recorder.calls(), joined({{"Play #0 -> lost", "RestoreBuffer #0"}, FreeingTwoSounds}))
        << "the second loss waits, silently";
    recorder.clearCalls();
    clock.set(1000);
    audio.Sound(0).Play();
    EXPECT_EQ(recorder.calls(), joined({{"RestoreDevice"}, BuildingTwoSounds, {"Play #0"}}));
}

TEST_F(SfxAudioOverRecording, OpeningAgainRebuildsTheBankOnTheNewDevice)
{
    openWithLibrary();
    recorder.clearCalls();
    audio.Open();
    // The old buffers are released before a new device is created, so none of them outlives the
    // device it came from.
    EXPECT_EQ(recorder.calls(), joined({FreeingTwoSounds, Opening, BuildingTwoSounds}));
}

TEST_F(SfxAudioOverRecording, NoBankBeforeALibraryIsSet)
{
    EXPECT_EQ(failureText([&] { audio.Sound(0); }), "A library must be assigned to SoundLibrary");
    // Opening without a library still sets up the device but builds no sounds, so asking for one
    // fails just as before.
    audio.Open();
    EXPECT_EQ(recorder.calls(), Opening);
    EXPECT_EQ(failureText([&] { audio.Sound(0); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SfxAudioOverRecording, SettingTheLibraryBeforeOpeningWaitsForTheOpening)
{
    audio.SetSoundLibrary(&library);
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_EQ(failureText([&] { audio.Sound(0); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SfxAudioOverRecording, SettingTheLibraryWhileOpenFreesTheOldBankThenBuildsTheNewOne)
{
    // The count must still be 1 at the end: the callback belongs to opening, and a change of
    // library builds a new bank without calling it again or setting up the device anew.
    audio.OnInitialize = [this](TSfxAudio&) { ++initialized; };
    openWithLibrary();
    TSfxSoundLib other;
    TSfxSounds one;
    one.Add(smallSound(5, 0, 0));
    other.SetSounds(one);
    recorder.clearCalls();
    audio.SetSoundLibrary(&other);
    EXPECT_EQ(recorder.calls(),
              joined({FreeingTwoSounds,
                      {"CreateBuffer 5 " + Mono8, "Lock #0 0 5", "Unlock #0", "SetPan #0 0", "SetVolume #0 0"}}));
    EXPECT_EQ(audio.Count(), 1);
    EXPECT_EQ(initialized, 1);

    // Taking the library away while open also removes the bank.
    audio.SetSoundLibrary(nullptr);
    EXPECT_EQ(failureText([&] { audio.Sound(0); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SfxAudioOverRecording, RefusesASoundNumberOutsideTheBank)
{
    openWithLibrary();
    // The nearest numbers on either side of the two valid ones, 0 and 1.
    for (const int index : {-1, 2})
        EXPECT_EQ(failureText([&] { audio.Sound(index); }), "Sound index out of range") << index;
}

// A library loaded from a file is emptied once its sounds are in the buffers, so a rebuild has to
// read the file again. The tests above hand over their sounds directly, with no file behind them.
TEST_F(SfxAudioOverRecording, ALibraryFromAFileIsFreedOnceBuiltAndReloadedToRebuild)
{
    const test_support::TempDir dir;
    const auto file = dir.path() / "effects.sl10";
    const auto writeLibrary = [&](int count) {
        testing::LibraryBytes bytes("SL10", count);
        for (int i = 0; i < count; ++i)
            bytes.record(testing::namedRecord("s"), {128, 128, 128});
        // Replaces the old contents. The stream is closed when the lambda returns, so the file is
        // complete before the library reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.bytes().data()),
                  static_cast<std::streamsize>(bytes.bytes().size()));
    };
    writeLibrary(2);
    library.LoadFromFile(file);
    openWithLibrary();
    EXPECT_EQ(audio.Count(), 2);
    EXPECT_EQ(library.Count(), 0);

    // The file now holds one sound more than the bank. A count of 3 after the loss can only come
    // from reading the file again.
    writeLibrary(3);
    recorder.loseDevice();
    audio.Sound(0).Play();
    EXPECT_EQ(audio.Count(), 3);
    EXPECT_EQ(library.Count(), 0);
}

} // namespace
} // namespace sound
