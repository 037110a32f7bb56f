/*
 * Translates Qt key codes to virtual-key codes. The keypad modifier is tested first and leads to a
 * digit range and table of its own. Without it, digits, letters and F1 to F12 are computed by
 * their offset in a run of codes, and the rest is looked up in the main table. A key that none of
 * these covers gives nullopt.
 */
#include "ui/qt/key_map.h"

#include "ui/virtual_keys.h"

#include <algorithm>
#include <array>

namespace ui::qt {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

// Qt reports Shift+Tab as Key_Backtab, so both forms map to VK_TAB and the result does not carry
// the Shift.
constexpr std::array MainKeys{
    KeyCode{Qt::Key_Backspace, VK_BACK},   KeyCode{Qt::Key_Tab, VK_TAB},       KeyCode{Qt::Key_Backtab, VK_TAB},
    KeyCode{Qt::Key_Return, VK_RETURN},    KeyCode{Qt::Key_Enter, VK_RETURN},  KeyCode{Qt::Key_Shift, VK_SHIFT},
    KeyCode{Qt::Key_Control, VK_CONTROL},  KeyCode{Qt::Key_Alt, VK_MENU},      KeyCode{Qt::Key_Pause, VK_PAUSE},
    KeyCode{Qt::Key_CapsLock, VK_CAPITAL}, KeyCode{Qt::Key_Escape, VK_ESCAPE}, KeyCode{Qt::Key_Space, VK_SPACE},
    KeyCode{Qt::Key_PageUp, VK_PRIOR},     KeyCode{Qt::Key_PageDown, VK_NEXT}, KeyCode{Qt::Key_End, VK_END},
    KeyCode{Qt::Key_Home, VK_HOME},        KeyCode{Qt::Key_Left, VK_LEFT},     KeyCode{Qt::Key_Up, VK_UP},
    KeyCode{Qt::Key_Right, VK_RIGHT},      KeyCode{Qt::Key_Down, VK_DOWN},     KeyCode{Qt::Key_Insert, VK_INSERT},
    KeyCode{Qt::Key_Delete, VK_DELETE},
};

// With Num Lock off the keypad sends arrows and the like; they are still keypad keys.
constexpr std::array KeypadKeys{
    KeyCode{Qt::Key_Insert, VK_NUMPAD0},    KeyCode{Qt::Key_End, VK_NUMPAD0 + 1},
    KeyCode{Qt::Key_Down, VK_NUMPAD0 + 2},  KeyCode{Qt::Key_PageDown, VK_NUMPAD0 + 3},
    KeyCode{Qt::Key_Left, VK_NUMPAD0 + 4},  KeyCode{Qt::Key_Clear, VK_NUMPAD5},
    KeyCode{Qt::Key_Right, VK_NUMPAD0 + 6}, KeyCode{Qt::Key_Home, VK_NUMPAD0 + 7},
    KeyCode{Qt::Key_Up, VK_NUMPAD0 + 8},    KeyCode{Qt::Key_PageUp, VK_NUMPAD9},
    KeyCode{Qt::Key_Asterisk, VK_MULTIPLY}, KeyCode{Qt::Key_Plus, VK_ADD},
    KeyCode{Qt::Key_Comma, VK_SEPARATOR},   KeyCode{Qt::Key_Minus, VK_SUBTRACT},
    KeyCode{Qt::Key_Period, VK_DECIMAL},    KeyCode{Qt::Key_Delete, VK_DECIMAL},
    KeyCode{Qt::Key_Slash, VK_DIVIDE},      KeyCode{Qt::Key_Enter, VK_RETURN},
};

template <std::size_t N> std::optional<int> lookUp(const std::array<KeyCode, N>& table, int qtKey)
{
    const auto it = std::ranges::find(table, qtKey, &KeyCode::qtKey);
    return it == table.end() ? std::nullopt : std::optional(it->virtualKey);
}

} // namespace

std::optional<int> virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    // Qt uses Key_0 to Key_9 for both digit rows, so this test must come before the plain digits:
    // 7 gives 103 on the keypad and 55 on the main row. A keypad key missing from its table gives
    // nothing and does not fall back to MainKeys.
    if (modifiers.testFlag(Qt::KeypadModifier))
        return digit ? std::optional(VK_NUMPAD0 + (qtKey - Qt::Key_0)) : lookUp(KeypadKeys, qtKey);
    if (digit)
        return VK_0 + (qtKey - Qt::Key_0);
    // Key_C gives VK_A + 2 = 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return VK_A + (qtKey - Qt::Key_A);
    // F13 and above go on to the table, which has no entry for them.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    return lookUp(MainKeys, qtKey);
}

} // namespace ui::qt
