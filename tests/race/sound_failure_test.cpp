// A failing sound ends its handler at the failing step and is shown once per race.

#include "tests/race/race_fixture.h"

#include <algorithm>

namespace race::testing {
namespace {

using sound::OutputCall;

class SoundFailure : public RaceFixture {
protected:
    void SetUp() override
    {
        startHumanRace();
        // Fast enough for the wall to cut the speed visibly, from 15.0 to 3.0.
        form->raceState().CarSpeed[0] = 15.0;
    }
    // Fires the track timer through the form, so a failure is reported as in a real tick, but
    // leaves the clock alone so that no other timer runs in between.
    void trackTick() { form->fireTimer(*form->TimerBana); }
};

TEST_F(SoundFailure, AFailingEngineEndsTheTrackTickAndIsShownOncePerRace)
{
    const int goal = form->race().Goal.Left;
    at(0).Top = 0; // at the wall, which comes after the engines
    for (int tick = 0; tick < 3; ++tick) {
        // One call arms one failure, so it is repeated for each tick; the tick after the loop then
        // goes through.
        recorder.failCall(OutputCall::SetFrequency);
        trackTick();
        EXPECT_EQ(form->race().Goal.Left, goal) << "no scroll after the failing step";
        EXPECT_EQ(form->race().CarDamage[0], 0) << "no wall contact after the failing step";
    }
    // Three failures with the same text give a single box within one race.
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"SetFrequency Failed."});

    trackTick();
    // The wall slows the car before the scroll, so the goal moves by 3 and not by 15. The damage
    // of 15 is that of this one tick: the three failed ones added nothing.
    EXPECT_EQ(form->race().Goal.Left, goal - 3) << "the next tick runs in full, at the wall's 3.0";
    EXPECT_EQ(form->race().CarDamage[0], 15);

    dispatch([&] { form->New1Click(); });
    advanceBy(2000);
    recorder.failCall(OutputCall::SetFrequency);
    // The set-up put the speed back to 1.0, so it is raised again for the tick.
    form->raceState().CarSpeed[0] = 15.0;
    trackTick();
    EXPECT_EQ(boxes.errors.size(), 2u) << "a new race shows it again";
}

TEST_F(SoundFailure, ADifferentFailureIsShownToo)
{
    recorder.failCall(OutputCall::SetFrequency);
    trackTick();
    recorder.failCall(OutputCall::Play);
    trackTick();
    // What was already shown is told apart by its text, so the first box does not hold back the
    // second.
    EXPECT_EQ(boxes.errors, (std::vector<std::string>{"SetFrequency Failed.", "Play Failed."}));
}

TEST_F(SoundFailure, AFailingWallSoundLeavesTheCarUnharmedInThatTick)
{
    at(0).Top = 0;
    form->raceState().CarSpeed[0] = 1.2; // the engine's Play is the first, the wall's the second
    // Lets the engine's Play through and fails the wall's. Speed and damage are changed only after
    // the wall's sound, so both keep their values.
    recorder.failCall(OutputCall::Play, 2);
    trackTick();
    EXPECT_EQ(form->race().CarSpeed[0], 1.2);
    EXPECT_EQ(form->race().CarDamage[0], 0);
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"Play Failed."});
}

class BeepFailure : public RaceFixture {
protected:
    void setUpHumanRace()
    {
        // Waits out the demo's lights, so that the four lights after the click come exactly 500 ms
        // apart.
        advanceBy(3000);
        form->click(form->get<ui::Button>("Button1"));
    }
};

TEST_F(BeepFailure, TheRaceStillStartsWhenTheLastBeepFails)
{
    setUpHumanRace();
    // The click has already played the race-start sound, so the next four Play calls are the beeps
    // and the fourth goes with the last light.
    recorder.failCall(OutputCall::Play, 4);
    advanceBy(2000);
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"Play Failed."});
    // The rest of the fourth step still takes effect: the light, the empty caption and the three
    // race timers. The start timer also lives on, or the panel would never be hidden 500 ms later.
    EXPECT_EQ(form->race().Lights[3]->Picture(), form->race().LG.Picture());
    EXPECT_EQ(form->race().PanelSpel.Caption, "");
    EXPECT_TRUE(form->TimerCars->Enabled());
    EXPECT_TRUE(form->TimerBana->Enabled());
    EXPECT_TRUE(form->race().TimerClock->Enabled());
    advanceBy(500);
    EXPECT_FALSE(form->race().PanelStart->Visible);
}

TEST_F(BeepFailure, EveryBeepFailingShowsOneBoxAndTheLightsStillCount)
{
    setUpHumanRace();
    for (int step = 0; step < 4; ++step) {
        // Armed again before each light, since every 500 ms step makes one beep.
        recorder.failCall(OutputCall::Play);
        advanceBy(500);
    }
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"Play Failed."});
    EXPECT_TRUE(form->TimerCars->Enabled());
}

TEST_F(BeepFailure, AFailingRaceStartSoundEndsTheSetUpAtItsFirstStep)
{
    startHumanRace();
    advanceBy(1000);
    // The race-start sound comes before any reset in the set-up, so when it fails the running race
    // carries on with its goal where it was.
    const int goal = form->race().Goal.Left;
    for (int click = 0; click < 2; ++click) {
        recorder.failCall(OutputCall::Play);
        dispatch([&] { form->New1Click(); });
        EXPECT_EQ(form->race().Goal.Left, goal) << "nothing was reset";
        EXPECT_TRUE(form->TimerCars->Enabled());
    }
    EXPECT_EQ(boxes.errors, (std::vector<std::string>{"Play Failed.", "Play Failed."}))
        << "the user asked twice, so both are shown";
}

// The machine's sound device goes away during a race and can't be opened again.
class LostDevice : public RaceFixture {
protected:
    void SetUp() override
    {
        startHumanRace();
        // Moves the other eleven cars away, so no contact can slow player 1 and be mistaken for a
        // lost scroll.
        keepOnly({});
        recorder.unplugDevice();
    }
    // Races with player 1 kept in the middle of the track until the race has ended; gives the
    // number of track ticks in which the goal line did not move.
    int ticksWithoutScrollToTheEnd()
    {
        int standing = 0;
        // The limit of 2000 ticks, or 100 seconds, keeps a race that never ends from hanging the
        // test.
        for (int tick = 0; tick < 2000 && form->TimerBana->Enabled(); ++tick) {
            // Put back before each tick, so the car doesn't drift into a wall and no keys are
            // needed.
            at(0).Top = 90;
            const int goal = form->race().Goal.Left;
            advanceBy(50);
            standing += form->race().Goal.Left == goal ? 1 : 0;
        }
        return standing;
    }
};

TEST_F(LostDevice, TheRaceRunsToItsEndSilentlyAfterOneBox)
{
    EXPECT_EQ(ticksWithoutScrollToTheEnd(), 0) << "the tick that met the loss scrolls too";
    EXPECT_FALSE(form->TimerBana->Enabled());
    // Which of the two is shown depends on whether the time earned a place in the table.
    EXPECT_TRUE(form->Panelval->Visible || form->highScores().PanelHigh->Visible) << "the race came to its end";
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"CreateSoundBuffer Failed."});
}

TEST_F(LostDevice, TheNextRaceShowsNoBoxForTheSameLoss)
{
    ticksWithoutScrollToTheEnd();
    // The first race may have ended in a name entry; its panel is put away by hand before the next
    // race starts.
    form->get<ui::Panel>("PanelHigh").Visible = false;
    dispatch([&] { form->New1Click(); });
    advanceBy(2000);
    EXPECT_EQ(ticksWithoutScrollToTheEnd(), 0);
    EXPECT_EQ(boxes.errors.size(), 1u);
}

TEST_F(LostDevice, TheDeviceIsTriedOnceASecondAndUsedAgainWhenItIsBack)
{
    advanceBy(50); // the tick that meets the loss
    // Drops the calls made when the loss was met, so the three seconds that follow hold only the
    // retries.
    takeSoundCalls();
    advanceBy(3000);
    const auto tries = takeSoundCalls();
    EXPECT_EQ(std::count(tries.begin(), tries.end(), "RestoreDevice -> failed"), 3);
    // Three tries and three failed buffers make six. The engine asks for no sound in the ticks
    // between, or the count would be higher.
    EXPECT_EQ(tries.size(), 6u) << "one failed buffer after each try, and no other call";

    recorder.plugInDevice();
    // One second is enough to reach the next try, wherever the last one fell.
    advanceBy(1000);
    const auto calls = takeSoundCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RestoreDevice"), 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Play #4"), calls.end()) << "the engine is heard again";
    EXPECT_EQ(boxes.errors.size(), 1u);
}

} // namespace
} // namespace race::testing
