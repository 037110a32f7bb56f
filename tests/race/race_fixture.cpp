/*
 * Builds the form on a virtual clock with recorded sound, and drives it for the race tests. Time
 * moves here through advanceBy, which hands each due timer to the form; the helpers that start and
 * finish a race are built on it.
 */
#include "tests/race/race_fixture.h"

#include "ui/virtual_keys.h"

#include <algorithm>

namespace race::testing {

RaceFixture::RaceFixture()
{
    form = std::make_unique<shell::TForm1>(clock, sound::recordingOutput(recorder), dir.path());
    form->setPlatform(&boxes);
    form->created();
    // Drops the sounds of the form's creation, so a test's first takeSoundCalls starts empty.
    recorder.clearCalls();
}

void RaceFixture::advanceBy(std::int64_t ms)
{
    ui::advanceVirtualClock(form->scheduler(), clock, clock.now() + ms,
                            [this](ui::Timer& timer) { form->fireTimer(timer); });
}

void RaceFixture::driveToTheEnd()
{
    for (int tick = 0; tick < 1200 && form->TimerBana->Enabled(); ++tick) {
        // Steers only outside the band from 70 to 110; in between the car keeps its line.
        if (car(0).Top < 70)
            form->keyDown(ui::VK_DOWN);
        if (car(0).Top > 110)
            form->keyDown(ui::VK_UP);
        advanceBy(50);
    }
}

void RaceFixture::startHumanRace()
{
    form->click(form->get<ui::Button>("Button1"));
    advanceBy(2000);
}

void RaceFixture::keepOnly(std::initializer_list<int> cars)
{
    // Starts at 1, so player 1's car 0 stays put even when it is not listed.
    for (int i = 1; i < CarCount; ++i)
        if (std::find(cars.begin(), cars.end(), i) == cars.end())
            place(i, 3000 + 100 * i, 90);
}

void RaceFixture::place(int i, int left, int top) { at(i) = {left, top}; }

std::vector<std::string> RaceFixture::takeSoundCalls()
{
    auto calls = recorder.calls();
    recorder.clearCalls();
    return calls;
}

} // namespace race::testing
