#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race.h"

#include <utility>

namespace race {

// The cars tick's last step: every other player's view follows its car from the race's frame,
// with its car at the anchor column, and takes the frame's goal line and hit flashes along.
void followFrame(Race& race);

// Writes every player's view from the race's places: each car at its place less the view's
// scroll offset, the view's goal line and its hit flashes.
void showViews(Race& race);

// Runs a handler's steps and shows the views as they left them, also where a step fails.
template <class Steps> void showingViews(Race& race, Steps&& steps)
{
    try {
        std::forward<Steps>(steps)();
    } catch (...) {
        showViews(race);
        throw;
    }
    showViews(race);
}

} // namespace race
