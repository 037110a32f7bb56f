/*
 * Gives the two player slots to pads and passes each pad's presses and releases on to PadKeys
 * under its player's index. Events from a waiting or unknown pad end here, because playerOf finds
 * no slot for them.
 */
#include "ui/pad_players.h"

#include <algorithm>

namespace ui {

void PadPlayers::attached(int pad)
{
    // A pad reported twice keeps its place, so it can't hold two slots.
    if (playerOf(pad) || std::ranges::find(waiting_, pad) != waiting_.end())
        return;
    const auto free = std::ranges::find(pads_, std::optional<int>());
    if (free != pads_.end())
        *free = pad;
    else
        waiting_.push_back(pad);
}

void PadPlayers::detached(int pad)
{
    std::erase(waiting_, pad);
    const auto player = playerOf(pad);
    if (!player)
        return;
    // The old pad's keys go up before the slot changes hands; otherwise its held controls and
    // running repeat would pass to the next pad.
    keys_.releaseAll(*player);
    pads_[*player].reset();
    if (!waiting_.empty()) {
        pads_[*player] = waiting_.front();
        waiting_.erase(waiting_.begin());
    }
}

void PadPlayers::pressed(int pad, PadInput input)
{
    if (const auto player = playerOf(pad))
        keys_.press(*player, input);
}

void PadPlayers::released(int pad, PadInput input)
{
    if (const auto player = playerOf(pad))
        keys_.release(*player, input);
}

std::optional<int> PadPlayers::playerOf(int pad) const
{
    const auto it = std::ranges::find(pads_, std::optional(pad));
    if (it == pads_.end())
        return std::nullopt;
    return static_cast<int>(it - pads_.begin());
}

} // namespace ui
