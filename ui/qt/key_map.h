#pragma once

#include <Qt>

#include <optional>

namespace ui::qt {

// The Windows virtual-key code the game's handlers work in for a Qt key, or nothing for a key
// without one. Letters give the code of the upper-case letter whatever Shift says. Keys of the
// numeric keypad keep codes of their own (96 to 111), so the keypad's arrows and digits never
// pass for the main keys; its Enter is Enter.
std::optional<int> virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace ui::qt
