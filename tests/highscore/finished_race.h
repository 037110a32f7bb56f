#pragma once

#include "shell/form1.h"
#include "ui/clock.h"

#include <string>

namespace highscore::testing {

// The clocks and the position of car 6 as the end of a race leaves them; car 0 is past the goal.
struct Finish {
    std::string player1Clock;
    std::string player2Clock = "999";
    bool car6PastGoal = true;
};

// A human race, started with "New Race" and run past its start lights on `clock`, then ended as
// the track tick ends it: race timers and key preview off, clocks and goal line where the finish
// left them.
void finishRace(shell::TForm1& form, ui::VirtualClock& clock, const Finish& finish);

// What the track tick does once it finds a qualifying finish, as part of its timer event.
void openEntry(shell::TForm1& form, int player);

} // namespace highscore::testing
