#pragma once

#include "ui/pad_input.h"
#include "ui/pad_keys.h"

#include <array>
#include <optional>
#include <vector>

namespace ui {

// Which pad plays which player. The first pad attached plays player 1 and the second player 2.
// An unplugged pad frees its player, so the next pad attached takes it; the other player keeps
// their pad. A pad attached while both players have one waits for a player to become free.
class PadPlayers final : public PadEvents {
public:
    explicit PadPlayers(PadKeys& keys) : keys_(keys) {}

    void attached(int pad) override;
    void detached(int pad) override;
    void pressed(int pad, PadInput input) override;
    void released(int pad, PadInput input) override;

    // 0 for player 1, 1 for player 2, nothing for a waiting or unknown pad.
    std::optional<int> playerOf(int pad) const;

private:
    PadKeys& keys_;
    std::array<std::optional<int>, PadKeys::Players> pads_; // the pad of each player
    std::vector<int> waiting_;                              // in the order they were attached
};

} // namespace ui
