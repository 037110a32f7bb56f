#pragma once

#include <optional>
#include <span>
#include <vector>

namespace ui {

// What a key arrives as when it is a game key that no binding gives: the code Windows gives a
// key without a virtual-key code, which no handler acts on.
inline constexpr int UnboundKey = 0xFF;

// Whether a group's keys (one player's) are known by the letter the layout gives a key or by the
// key's place on the keyboard, named after the key there on a US layout.
enum class KeysBy { Letter, Place };

// Why a key could not be bound.
enum class BindingRefusal {
    NotBindable, // a key that moves the focus, clicks, confirms or commands the window
    BoundTwice,  // a key another action has already
};

// The player's own keys: turns a key as the keyboard gave it into the key code the game's
// handlers know the action by, before any handler sees it. The game's own key codes arrive only
// through a binding; a key that is none of them passes unchanged.
class KeyBindings {
public:
    // `gameKeys`: the codes of the actions that may be bound, every one of them now unbound.
    explicit KeyBindings(std::span<const int> gameKeys);

    // The key of code `key` (by its code on a US layout) gives `gameKey`, by the rule of `group`.
    // Refused, the table is left as it was.
    std::optional<BindingRefusal> bind(int key, int gameKey, int group);
    void bindBy(int group, KeysBy rule);

    // The code the game gets for a key of virtual-key `code` (none: a key without one) at `place`
    // on the keyboard (the keymap's key code, 0 where unknown); none: the game gets no key.
    std::optional<int> gameKeyOf(std::optional<int> code, int place) const;

private:
    struct Binding {
        int key;
        int place;
        int gameKey;
        int group;
    };
    KeysBy ruleOf(int group) const;

    std::vector<int> gameKeys_;
    std::vector<Binding> bindings_;
    std::vector<int> placeGroups_; // the groups whose keys go by their place
};

} // namespace ui
