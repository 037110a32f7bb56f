/*
 * Turns moments of the race into sentences for the window to announce. Place and time are read
 * back from the captions of the player's labels, so these must hold their final values before
 * tellFinish or tellHighEntry is called. tellFinish also keeps a flag per player in
 * race.finishTold, which the race set-up clears.
 */
#include "race/race_moments.h"

#include "highscore/high_scores.h"
#include "race/race_frame.h"
#include "race/track_lines.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/numbers.h"

#include <string>

namespace race {

namespace {

constexpr double TicksPerSecond = 10.0; // a clock counts tenths of a second

std::string playerName(const Player& player) { return "Player " + std::to_string(player.number); }

// "st" of "1st", "nd" of "2nd" .. "th" of "11th" and "12th".
const char* ordinalSuffix(int place)
{
    // Tests the tens digit first: 12 ends in 2 but takes "th", not "nd".
    if (place % 100 / 10 == 1)
        return "th";
    switch (place % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string finishText(const Race& race, const Player& player)
{
    if (!pastGoal(boxOf(race, player.car), goalLeft(race)))
        return playerName(player) + " wrecked";
    const int place = ui::rounded(ui::numberFromText(player.place->Caption.get()));
    // A clock caption of 473 is told as 47.3 seconds.
    const double seconds = ui::numberFromText(player.clock->Caption.get()) / TicksPerSecond;
    return playerName(player) + " finished " + std::to_string(place) + ordinalSuffix(place) + ", " +
           ui::textFromNumber(seconds) + " seconds";
}

} // namespace

void tellGo(Race& race)
{
    if (!race.DemoMode)
        race.window->Announce("Go");
}

void tellFinish(Race& race, const Player& player)
{
    bool& told = race.finishTold[static_cast<std::size_t>(player.number - 1)];
    if (race.DemoMode || told || computerDrives(race, player))
        return;
    // Set before the announcement, so a call that throws is not repeated at the next tick.
    told = true;
    race.window->Announce(finishText(race, player));
}

void tellHighEntry(Race& race, const Player& player)
{
    // Stays in tenths of a second, unlike the time in finishText.
    const auto time = ui::rounded(ui::numberFromText(player.clock->Caption.get()));
    race.window->Announce("New high score for " + playerName(player) + ", place " +
                          std::to_string(highscore::placeFor(race.scores->High, time)) +
                          ". Type your name, then Enter.");
}

} // namespace race
