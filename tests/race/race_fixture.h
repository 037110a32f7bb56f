#pragma once

#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace race::testing {

// The real window, headless: virtual clock, recording sound output, high scores in a directory
// of its own. It has been created, so a demo race is counting down.
class RaceFixture : public ::testing::Test {
protected:
    RaceFixture();

    // Runs the timers up to `ms` later, each due tick at its own instant, as the window would.
    void advanceBy(std::int64_t ms);
    // Runs a handler as one event of the window, with its error report.
    template <class Handler> void dispatch(Handler&& handler)
    {
        form->dispatch({ui::EventKind::Click, "test"}, std::forward<Handler>(handler));
    }
    // A human race as "New Race" starts it, run through its four start lights.
    void startHumanRace();
    // Player 1 keeps to the middle of the track, on the real timers, until the race ends; the
    // computer's car 6 is not waited for.
    void driveToTheEnd();
    // Moves every car but those listed far along the track, out of reach of each other and of
    // the listed ones, so a tick's contacts are only the ones a test sets up.
    void keepOnly(std::initializer_list<int> cars);
    void place(int car, int left, int top);
    const ui::Image& car(int i) { return *form->race().Car[static_cast<std::size_t>(i)]; }
    // The race's places, for a test to set a case up: a car's in the race's frame, and the view of
    // player 1 (0, the race's frame) or player 2 (1) with its goal line and hit flashes.
    Place& at(int car) { return form->raceState().CarPlace[static_cast<std::size_t>(car)]; }
    ViewPlaces& view(int player) { return form->raceState().Views[static_cast<std::size_t>(player)]; }
    // The sound calls made since the last look, "Play #3" and so on.
    std::vector<std::string> takeSoundCalls();

    test_support::TempDir dir;
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    test_support::RecordingPlatform boxes;
    std::unique_ptr<shell::TForm1> form;
};

} // namespace race::testing
