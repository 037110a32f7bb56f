#pragma once

#include "shell/settings.h"
#include "ui/key_bindings.h"

#include <optional>
#include <string>

namespace shell {

// The players' keys as the window binds them.
struct PlayerKeyBindings {
    std::optional<ui::KeyBindings> bindings; // none: the game's own keys, as they always were
    std::optional<std::string> message;      // for the player: which keys were refused, and why
};

// The bindings of the settings' keys. A key that can't be bound, or that another action has
// already, is left out, and the message says so; the action then goes without it.
PlayerKeyBindings playerKeyBindings(const Settings& settings);

} // namespace shell
