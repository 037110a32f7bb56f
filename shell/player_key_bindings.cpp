/*
 * Translates the keys chosen in the settings into the key codes the game's handlers know, and
 * words the reason when a key can't be used. One table of slots drives it: each slot pairs a
 * settings field with the field of its action. playerKeyBindings binds a whole set of settings at
 * once, while keyRefusal tests one proposed key without binding anything; both get their message
 * from refusalText.
 */
#include "shell/player_key_bindings.h"

#include "shell/key_names.h"
#include "ui/key_places.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace shell {

namespace {

// Slots are bound in this order, so when two of a player's keys are the same the earlier slot
// keeps the key.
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
    // Fresh defaults are read, not the player's settings, because the handlers know an action by
    // its default key whatever key is chosen for it.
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
    const std::string name = keyName(key);
    const std::string refused =
        nameOf(player, slot) + " can't have " + (name.empty() ? "that key" : "the key " + name) + ": ";
    if (refusal == ui::BindingRefusal::BoundTwice)
        return refused + holderOf(settings, key) + " has it already.";
    return refused + "Tab, Enter, Space, P, Pause, M, F10, F11 and keys with Ctrl or Alt keep their own use.";
}

// `member` must belong to one of the Slots: the search result is dereferenced as it is.
const KeySlot& slotOf(int PlayerKeys::*member) { return *std::ranges::find(Slots, member, &KeySlot::member); }

// The slot being asked about is passed over, so a key it already has is no clash with itself; the
// other player's slots do count.
bool heldElsewhere(const Settings& settings, std::size_t player, int PlayerKeys::*member, int key)
{
    for (std::size_t other = 0; other < PlayerCount; ++other)
        for (const KeySlot& slot : Slots)
            if ((other != player || slot.member != member) && settings.keys[other].*slot.member == key)
                return true;
    return false;
}

} // namespace

std::span<const KeySlot> keySlots() { return Slots; }

std::optional<std::string> keyRefusal(const Settings& settings, std::size_t player, int PlayerKeys::*member,
                                      std::optional<int> key)
{
    const KeySlot& slot = slotOf(member);
    if (!key || !ui::keyOfCode(*key))
        return refusalText(settings, player, slot, key.value_or(0), ui::BindingRefusal::NotBindable);
    if (heldElsewhere(settings, player, member, *key))
        return refusalText(settings, player, slot, *key, ui::BindingRefusal::BoundTwice);
    return std::nullopt;
}

PlayerKeyBindings playerKeyBindings(const Settings& settings)
{
    if (settings.keys == Settings{}.keys)
        return {};
    const std::vector<int> codes = gameKeys();
    PlayerKeyBindings bound{ui::KeyBindings(codes), std::nullopt};
    for (std::size_t player = 0; player < PlayerCount; ++player) {
        const PlayerKeys& keys = settings.keys[player];
        const int group = static_cast<int>(player);
        bound.bindings->bindBy(group, keys.by);
        for (const KeySlot& slot : Slots) {
            const int key = keys.*slot.member;
            // Zero means that the slot has no key, which is no refusal and gives no message.
            if (key == 0)
                continue;
            const auto refusal = bound.bindings->bind(key, gameKeyOf(player, slot), group);
            // Later slots are still bound after a refusal, but only the first refusal is told: if
            // player 1 has one key for both brake and steer up, brake keeps it and the message
            // names steer up.
            if (refusal && !bound.message)
                bound.message = refusalText(settings, player, slot, key, *refusal);
        }
    }
    return bound;
}

} // namespace shell
