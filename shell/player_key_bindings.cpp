#include "shell/player_key_bindings.h"

#include "shell/key_names.h"

#include <array>
#include <string_view>
#include <vector>

namespace shell {

namespace {

// One key of a player's, and the game's key code for its action: the action's first default key,
// which the game's handlers know it by.
struct KeySlot {
    int PlayerKeys::*member;
    int PlayerKeys::*action;
    std::string_view what;
};

constexpr std::array<KeySlot, 7> Slots{{
    {&PlayerKeys::brake, &PlayerKeys::brake, "brake"},
    {&PlayerKeys::brakeAlt, &PlayerKeys::brake, "second brake key"},
    {&PlayerKeys::up, &PlayerKeys::up, "steer up"},
    {&PlayerKeys::upAlt, &PlayerKeys::up, "second steer up key"},
    {&PlayerKeys::down, &PlayerKeys::down, "steer down"},
    {&PlayerKeys::downAlt, &PlayerKeys::down, "second steer down key"},
    {&PlayerKeys::esc, &PlayerKeys::esc, "Esc"},
}};

// A default key arrives as itself; a key that has none gives its action's first one.
int gameKeyOf(std::size_t player, const KeySlot& slot)
{
    const Settings defaults;
    if (const int own = defaults.keys[player].*slot.member)
        return own;
    if (const int first = defaults.keys[player].*slot.action)
        return first;
    return defaults.keys[0].*slot.action; // Esc: player 2 has none of its own
}

std::vector<int> gameKeys()
{
    std::vector<int> keys;
    for (std::size_t player = 0; player < PlayerCount; ++player)
        for (const KeySlot& slot : Slots)
            keys.push_back(gameKeyOf(player, slot));
    return keys;
}

std::string nameOf(std::size_t player, const KeySlot& slot)
{
    return "Player " + std::to_string(player + 1) + "'s " + std::string(slot.what);
}

// Whose key `key` is, for the message about a key bound twice.
std::string holderOf(const Settings& settings, int key)
{
    for (std::size_t player = 0; player < PlayerCount; ++player)
        for (const KeySlot& slot : Slots)
            if (settings.keys[player].*slot.member == key)
                return nameOf(player, slot);
    return "another action";
}

std::string refusalText(const Settings& settings, std::size_t player, const KeySlot& slot, int key,
                        ui::BindingRefusal refusal)
{
    const std::string refused = nameOf(player, slot) + " can't have the key " + keyName(key) + ": ";
    if (refusal == ui::BindingRefusal::BoundTwice)
        return refused + holderOf(settings, key) + " has it already.";
    return refused + "Tab, Enter, Space, P, Pause, M, F10, F11 and keys with Ctrl or Alt keep their own use.";
}

} // namespace

PlayerKeyBindings playerKeyBindings(const Settings& settings)
{
    if (settings.keys == Settings{}.keys)
        return {};
    const std::vector<int> codes = gameKeys();
    PlayerKeyBindings bound{ui::KeyBindings(codes), std::nullopt};
    for (std::size_t player = 0; player < PlayerCount; ++player) {
        const PlayerKeys& keys = settings.keys[player];
        const int group = static_cast<int>(player);
        bound.bindings->bindBy(group, keys.by == KeysBy::Place ? ui::KeysBy::Place : ui::KeysBy::Letter);
        for (const KeySlot& slot : Slots) {
            const int key = keys.*slot.member;
            if (key == 0)
                continue;
            const auto refusal = bound.bindings->bind(key, gameKeyOf(player, slot), group);
            if (refusal && !bound.message)
                bound.message = refusalText(settings, player, slot, key, *refusal);
        }
    }
    return bound;
}

} // namespace shell
