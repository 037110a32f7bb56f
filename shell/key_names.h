#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The names a settings file gives the keys a player may bind: "A" to "Z", "0" to "9", "F1" to
// "F12" but F10 and F11 (the window's own), "Left", "Up", "Right", "Down", "Home", "End", "PageUp",
// "PageDown", "Insert", "Delete", "Backspace", "Escape" and "Keypad0" to "Keypad9". Names are
// matched without regard to case.

// The key code of the key named `name`; nothing for a name that names no bindable key.
std::optional<int> keyCodeNamed(std::string_view name);

// The name of the key with code `code`; empty for a code that has none.
std::string keyName(int code);

} // namespace shell
