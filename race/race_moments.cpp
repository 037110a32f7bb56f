#include "race/race_moments.h"

#include "highscore/high_scores.h"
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

// "1st", "2nd", "3rd", "4th" .. "12th".
std::string ordinal(int place)
{
    const int lastDigit = place % 10;
    const bool teen = place % 100 / 10 == 1;
    const char* suffix = teen || lastDigit == 0 || lastDigit > 3 ? "th"
                         : lastDigit == 1                        ? "st"
                         : lastDigit == 2                        ? "nd"
                                                                 : "rd";
    return std::to_string(place) + suffix;
}

std::string finishText(const Race& race, const Player& player)
{
    if (!pastGoal(player.sprite, race.Goal))
        return playerName(player) + " wrecked";
    const int place = ui::rounded(ui::numberFromText(player.place.Caption));
    const double seconds = ui::numberFromText(player.clock.Caption) / TicksPerSecond;
    return playerName(player) + " finished " + ordinal(place) + ", " + ui::textFromNumber(seconds) + " seconds";
}

bool finished(const Race& race, const Player& player)
{
    return pastGoal(player.sprite, race.Goal) || race.CarSpeed[player.car] == 0.0;
}

} // namespace

void tellGo(Race& race)
{
    if (!race.DemoMode)
        race.window.Announce("Go");
}

void tellFinishes(Race& race)
{
    if (race.DemoMode)
        return;
    for (std::size_t i = 0; i < race.players.size(); ++i) {
        const Player& player = race.players[i];
        if (race.finishTold[i] || computerDrives(race, player) || !finished(race, player))
            continue;
        race.finishTold[i] = true;
        race.window.Announce(finishText(race, player));
    }
}

void tellHighEntry(Race& race, const Player& player)
{
    const auto time = ui::rounded(ui::numberFromText(player.clock.Caption));
    race.window.Announce("New high score for " + playerName(player) + ", place " +
                         std::to_string(highscore::placeFor(race.scores.High, time)) + ". Type your name, then Enter.");
}

} // namespace race
