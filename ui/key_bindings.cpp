#include "ui/key_bindings.h"

#include "ui/key_places.h"

#include <algorithm>

namespace ui {

KeyBindings::KeyBindings(std::span<const int> gameKeys) : gameKeys_(gameKeys.begin(), gameKeys.end()) {}

std::optional<BindingRefusal> KeyBindings::bind(int key, int gameKey, int group)
{
    const auto place = keyOfCode(key);
    if (!place)
        return BindingRefusal::NotBindable;
    // A key bound by its letter for one player and by its place for the other is one key on a US
    // layout: it counts as bound twice.
    if (std::ranges::find(bindings_, key, &Binding::key) != bindings_.end())
        return BindingRefusal::BoundTwice;
    bindings_.push_back({key, place->place, gameKey, group});
    return std::nullopt;
}

void KeyBindings::bindBy(int group, KeysBy rule)
{
    std::erase(placeGroups_, group);
    if (rule == KeysBy::Place)
        placeGroups_.push_back(group);
}

KeysBy KeyBindings::ruleOf(int group) const
{
    return std::ranges::find(placeGroups_, group) != placeGroups_.end() ? KeysBy::Place : KeysBy::Letter;
}

std::optional<int> KeyBindings::gameKeyOf(std::optional<int> code, int place) const
{
    // By place first: a key bound by its place for one player may type the letter the other
    // player bound by letter, and the place is the one the player chose it for.
    const auto byPlace = std::ranges::find_if(bindings_, [&](const Binding& binding) {
        return place != 0 && binding.place == place && ruleOf(binding.group) == KeysBy::Place;
    });
    if (byPlace != bindings_.end())
        return byPlace->gameKey;
    const auto byLetter = std::ranges::find_if(bindings_, [&](const Binding& binding) {
        return binding.key == code && ruleOf(binding.group) == KeysBy::Letter;
    });
    if (byLetter != bindings_.end())
        return byLetter->gameKey;
    if (code && std::ranges::find(gameKeys_, *code) != gameKeys_.end())
        return UnboundKey;
    return code;
}

} // namespace ui
