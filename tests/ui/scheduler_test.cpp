/*
 * Checks when, and in what order, enabled timers fire, on a virtual clock that moves only when a
 * test moves it. A test enables timers, moves the time and compares the log, where a line such as
 * "50 TimerCars" gives the time of firing and the timer. Setting the clock directly jumps ahead
 * without firing anything, while advanceTo fires whatever falls due on the way. A timer's handler
 * runs within the advance, so what it enables or restarts can still fire before the advance ends.
 */
#include "ui/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Five timers named and ordered like the game's, on a virtual clock, with a log of firings.
class SchedulerTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Scheduler scheduler{clock};
    // The order of these declarations matters to the tests, because timers due at the same moment
    // fire in the order they were added.
    ui::Timer& cars = scheduler.add("TimerCars", 50);
    ui::Timer& bana = scheduler.add("TimerBana", 50);
    ui::Timer& start = scheduler.add("TimerStart", 500);
    ui::Timer& clockTimer = scheduler.add("TimerClock", 100);
    ui::Timer& demo = scheduler.add("TimerDemo", 20000);
    std::vector<std::string> fired;

    void advanceTo(std::int64_t t)
    {
        ui::advanceVirtualClock(scheduler, clock, t, [&](ui::Timer& timer) {
            // During the call the clock stands at the timer's due time and not at t, so an advance
            // to 100 logs the first tick as 50.
            fired.push_back(std::to_string(clock.now()) + " " + timer.Name);
            if (timer.OnTimer)
                timer.OnTimer();
        });
    }
};

TEST_F(SchedulerTest, TimersDueTogetherFireInCreationOrderWhateverOrderTheyWereEnabledIn)
{
    clockTimer.SetEnabled(true);
    bana.SetEnabled(true);
    cars.SetEnabled(true);
    advanceTo(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"50 TimerCars", "50 TimerBana", "100 TimerCars", "100 TimerBana",
                                               "100 TimerClock"}));
}

TEST_F(SchedulerTest, DueTimesStayOnTheGridOverALongRun)
{
    clock.set(7);
    cars.SetEnabled(true);
    advanceTo(7 + 50 * 72000); // an hour of ticks
    ASSERT_EQ(fired.size(), 72000u);
    EXPECT_EQ(fired.back(), std::to_string(7 + 50 * 72000) + " TimerCars");
    // Enabled at 7, the timer ticks at 57, 107 and so on up to 3600007, so even a tiny drift per
    // tick would show in this next due time of 3600057.
    EXPECT_EQ(*cars.due(), 7 + 50 * 72001);
}

TEST_F(SchedulerTest, EnablingAnEnabledTimerKeepsItsPeriod)
{
    demo.SetEnabled(true);
    clock.set(15000);
    demo.SetEnabled(true);
    // Had the second enabling restarted the period, the tick would come at 35000 instead of 20000.
    advanceTo(20000);
    EXPECT_EQ(fired, std::vector<std::string>{"20000 TimerDemo"});
}

TEST_F(SchedulerTest, DisablingAndEnablingAgainRestartsThePeriod)
{
    demo.SetEnabled(true);
    clock.set(15000);
    demo.SetEnabled(false);
    demo.SetEnabled(true);
    advanceTo(34999);
    EXPECT_TRUE(fired.empty());
    advanceTo(35000);
    EXPECT_EQ(fired, std::vector<std::string>{"35000 TimerDemo"});
}

TEST_F(SchedulerTest, ADisabledTimerDropsItsPendingTick)
{
    start.SetEnabled(true);
    advanceTo(499);
    start.SetEnabled(false);
    advanceTo(5000);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, ATimerEnabledByAHandlerFallsDueOneIntervalLaterWithinTheSameAdvance)
{
    start.OnTimer = [&] {
        // The clock stands at 500 here, so the ticks at 550 and 600 both fall inside the advance
        // already under way.
        cars.SetEnabled(true);
        start.SetEnabled(false);
    };
    start.SetEnabled(true);
    advanceTo(600);
    EXPECT_EQ(fired, (std::vector<std::string>{"500 TimerStart", "550 TimerCars", "600 TimerCars"}));
}

TEST_F(SchedulerTest, AHandlerThatRestartsItsOwnTimerKeepsTheNewPeriod)
{
    bana.OnTimer = [&] {
        // The new period counts from the tick at 50; if the scheduler added an interval of its own
        // after the handler, the next tick would come at 150 and not 100.
        bana.SetEnabled(false);
        bana.SetEnabled(true);
    };
    clock.set(0);
    bana.SetEnabled(true);
    advanceTo(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"50 TimerBana", "100 TimerBana"}));
}

TEST_F(SchedulerTest, AStalledProgramGetsOneTickPerTimerAndGoesOnOnItsGrid)
{
    cars.SetEnabled(true);
    clockTimer.SetEnabled(true);
    std::vector<std::string> names;
    const auto fire = [&](ui::Timer& timer) { names.push_back(timer.Name); };
    scheduler.runDue(1234, fire); // a modal box held the program for over a second
    EXPECT_EQ(names, (std::vector<std::string>{"TimerCars", "TimerClock"}));
    // Of the 24 ticks from 50 to 1200 only one was fired, and the next is the first grid point
    // after 1234: 1250 for a period of 50, 1300 for one of 100.
    EXPECT_EQ(*cars.due(), 1250);
    EXPECT_EQ(*clockTimer.due(), 1300);
    names.clear();
    scheduler.runDue(1249, fire);
    EXPECT_TRUE(names.empty());
}

TEST_F(SchedulerTest, NextDueIsTheEarliestEnabledTimer)
{
    EXPECT_FALSE(scheduler.nextDue());
    demo.SetEnabled(true);
    clockTimer.SetEnabled(true);
    EXPECT_EQ(scheduler.nextDue(), 100);
}

TEST(Timer, RefusesAnIntervalThatIsNotPositive)
{
    ui::VirtualClock clock;
    ui::Scheduler scheduler{clock};
    EXPECT_THROW(scheduler.add("Broken", 0), std::invalid_argument);
}

} // namespace
