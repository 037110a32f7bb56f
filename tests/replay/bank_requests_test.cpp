/*
 * Drives the game's real sound bank and checks the requests read back from the output calls it
 * caused. The fixture builds a whole form over a recording output. Each test plays through
 * form.soundBank(), and asked() then turns the recorder's low-level calls into short texts such as
 * "SetFrequency 4 18000". The recorder is shared state that has to be cleared before a test acts.
 */
#include "shell/bank_requests.h"

#include "shell/form1.h"
#include "sound/recording_output.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

namespace {

using Requests = std::vector<std::string>;

// The game's own bank, built from the stored library over the recording output.
class BankRequests : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    // Must stay below clock and recorder: members are initialised in declaration order, and the
    // form is built from both.
    shell::TForm1 form{clock, sound::recordingOutput(recorder), "no-such-directory"};

    // Drops anything recorded while the form was built.
    void SetUp() override { recorder.clearCalls(); }
    Requests asked() const { return shell::bankRequests(recorder.calls()); }
};

TEST_F(BankRequests, ReadsBackWhatTheGameAskedInOrder)
{
    form.soundBank().Sound(0).Play();
    form.soundBank().Sound(4).SetFrequency(18000);
    form.soundBank().Sound(4).Replay();
    form.soundBank().Sound(5).SetFrequency(1501);
    form.soundBank().Sound(5).Replay();
    form.soundBank().Sound(3).Play();
    form.soundBank().Sound(3).Play();
    EXPECT_EQ(asked(), (Requests{"Play 0", "SetFrequency 4 18000", "Replay 4", "SetFrequency 5 1501", "Replay 5",
                                 "Play 3", "Play 3"}));
}

TEST_F(BankRequests, AFailedReplayIsStillTheReplayThatWasAsked)
{
    // The failure hits one call: the first Replay throws, the second goes through, and both are
    // listed.
    recorder.failCall(sound::OutputCall::Stop);
    EXPECT_THROW(form.soundBank().Sound(1).Replay(), ui::Failure);
    form.soundBank().Sound(1).Replay();
    EXPECT_EQ(asked(), (Requests{"Replay 1", "Replay 1"}));
}

TEST_F(BankRequests, FreeingTheBankIsNotARequest)
{
    form.soundBank().Sound(2).Play();
    form.soundBank().SetSoundLibrary(nullptr);
    ASSERT_FALSE(recorder.calls().empty());
    EXPECT_EQ(asked(), (Requests{"Play 2"}));
}

} // namespace
