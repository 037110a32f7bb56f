#pragma once

#include <optional>

namespace ui {

// The keys a player may bind, each by its virtual-key code on a US layout and its place on the
// keyboard: the key code the X server and Wayland's keymaps give it (the Linux input code plus 8),
// whatever letter the layout prints on it. So the key of code 'A', by place, is the key right of
// Caps Lock, labelled Q on a French keyboard.
//
// Tab, Enter and Space move the focus, click and confirm; P, Pause, M, F10 and F11 command the
// window; Ctrl and Alt make commands of other keys: none of them is among these keys.
struct KeyPlace {
    int code;
    int place;
};

// The bindable key of a virtual-key code, or nothing.
std::optional<KeyPlace> keyOfCode(int code);
// The bindable key at `place` on the keyboard, or nothing.
std::optional<KeyPlace> keyAtPlace(int place);

} // namespace ui
