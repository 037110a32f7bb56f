#pragma once

#include "shell/settings.h"
#include "ui/key_bindings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

// The players' keys as the window binds them.
struct PlayerKeyBindings {
    std::optional<ui::KeyBindings> bindings; // none: the game's own keys, as they always were
    std::optional<std::string> message;      // for the player: which keys were refused, and why
};

// The bindings of the settings' keys. A key that can't be bound, or that another action has
// already, is left out, and the message says so; the action then goes without it.
PlayerKeyBindings playerKeyBindings(const Settings& settings);

// One key of a player's, and the game's key code for its action: the action's first default key,
// which the game's handlers know it by.
struct KeySlot {
    int PlayerKeys::*member;
    int PlayerKeys::*action;
    std::string_view what; // "brake", "second brake key", ...
};

// Every key of a player's, in the file's order.
std::span<const KeySlot> keySlots();

// Why player `player` (0 or 1) can't have `key` as the key of `member`, the other keys as
// `settings` has them; nothing where it can. No key: a key that can't be bound in itself (one
// with Ctrl or Alt, or a key without a code).
std::optional<std::string> keyRefusal(const Settings& settings, std::size_t player, int PlayerKeys::*member,
                                      std::optional<int> key);

} // namespace shell
