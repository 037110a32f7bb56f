/*
 * Derives the other players' views from the race's frame, and separately copies view places onto
 * the sprites. followFrame changes only numbers in race.Views; showViews writes them to the
 * images, so a followed view becomes visible at the next showViews.
 */
#include "race/player_views.h"

#include "race/flash_sprites.h"
#include "race/race_frame.h"
#include "ui/image.h"

namespace race {

namespace {

Place followed(const Place& flash, int offset)
{
    // A parked flash is not shifted: with an offset of 50 its -100 would become -150 and no longer
    // match ParkPosition.
    if (flash.Left == ParkPosition)
        return Parked;
    return {flash.Left - offset, flash.Top};
}

void follow(Race& race, const Player& player, const ViewPlaces& frame)
{
    ViewPlaces& view = viewOf(race, player);
    // A car at Left 300 gives offset 212, and 300 - 212 draws it at column 88.
    view.ScrollOffset = race.CarPlace[player.car].Left - AnchorColumn;
    view.GoalLeft = frame.GoalLeft - view.ScrollOffset;
    for (std::size_t k = 0; k < view.Flash.size(); ++k)
        view.Flash[k] = followed(frame.Flash[k], view.ScrollOffset);
}

void show(ui::Image& sprite, const Place& place)
{
    sprite.Left = place.Left;
    sprite.Top = place.Top;
}

void showView(const Race& race, Player& player)
{
    const ViewPlaces& view = viewOf(race, player);
    for (std::size_t i = 0; i < player.cars.size(); ++i)
        show(*player.cars[i], {race.CarPlace[i].Left - view.ScrollOffset, race.CarPlace[i].Top});
    player.goalLine->Left = view.GoalLeft;
    for (std::size_t k = 0; k < player.flashes.size(); ++k)
        show(*player.flashes[k], view.Flash[k]);
}

} // namespace

void followFrame(Race& race)
{
    const ViewPlaces& frame = race.Views[FramePlayer];
    for (Player& player : race.players)
        if (&player != &framePlayer(race))
            follow(race, player, frame);
}

void showViews(Race& race)
{
    for (Player& player : race.players)
        showView(race, player);
}

} // namespace race
