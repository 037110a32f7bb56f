#include "sound/observed_output.h"
#include "sound/recording_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using sound::CallOutcome;

// One session of a sound bank's calls, with what each call gave back; `loseDevice` runs where
// the device goes away.
std::vector<std::string> playSession(sound::SoundOutput& output, const std::function<void()>& loseDevice)
{
    std::vector<std::string> results;
    const auto result = [&](bool done) { results.push_back(done ? "done" : "failed"); };
    const auto played = [&](sound::PlayResult play) {
        results.push_back(play == sound::PlayResult::Started ? "started"
                          : play == sound::PlayResult::Lost  ? "lost"
                                                             : "failed");
    };
    result(output.Create());
    result(output.SetPrimaryFormat(sound::PrimaryFormat));
    auto engine = output.CreateBuffer(sound::pcmFormat(1, 22050, 8), 64);
    auto beep = output.CreateBuffer(sound::pcmFormat(1, 22050, 8), 32);
    result(engine && beep);
    result(engine->Lock().has_value());
    engine->Unlock();
    played(engine->Play());
    played(beep->Play()); // the second Play fails
    result(engine->SetFrequency(18000));
    result(engine->Stop());
    loseDevice();
    played(engine->Play());
    engine.reset();
    beep.reset();
    output.Restore();
    result(output.CreateBuffer(sound::pcmFormat(1, 22050, 8), 16) != nullptr); // still unplugged
    return results;
}

// A device that fails a Play and is then unplugged stands behind the observed output; the
// recorded outcomes, scripted into a headless output, give the same session again.
TEST(ObservedOutput, LogsARealDeviceAsAHeadlessOneAndItsOutcomesReplay)
{
    sound::OutputRecorder device;
    device.failCall(sound::OutputCall::Play, 2);
    sound::OutputRecorder observedLog;
    std::vector<std::pair<std::uint64_t, CallOutcome>> outcomes;
    auto observed =
        sound::observedOutput(sound::recordingOutput(device), observedLog,
                              [&](std::uint64_t call, CallOutcome outcome) { outcomes.emplace_back(call, outcome); });
    const auto live = playSession(*observed, [&] { device.unplugDevice(); });
    observed.reset();

    sound::OutputRecorder replayed;
    for (const auto& [call, outcome] : outcomes)
        replayed.scriptOutcome(call, outcome);
    auto headless = sound::recordingOutput(replayed);
    const auto again = playSession(*headless, [] {});
    headless.reset();

    EXPECT_EQ(live, (std::vector<std::string>{"done", "done", "done", "done", "started", "failed", "done", "done",
                                              "lost", "failed"}));
    EXPECT_EQ(again, live);
    EXPECT_EQ(replayed.calls(), observedLog.calls());
    ASSERT_EQ(outcomes.size(), 3u);
}

} // namespace
