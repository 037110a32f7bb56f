#include "ui/qt/key_map.h"

#include <algorithm>
#include <array>

namespace ui::qt {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

constexpr std::array mainKeys{
    KeyCode{Qt::Key_Backspace, 8},  KeyCode{Qt::Key_Tab, 9},       KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Return, 13},    KeyCode{Qt::Key_Enter, 13},    KeyCode{Qt::Key_Shift, 16},
    KeyCode{Qt::Key_Control, 17},   KeyCode{Qt::Key_Alt, 18},      KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20},  KeyCode{Qt::Key_Escape, 27},   KeyCode{Qt::Key_Space, 32},
    KeyCode{Qt::Key_PageUp, 33},    KeyCode{Qt::Key_PageDown, 34}, KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},      KeyCode{Qt::Key_Left, 37},     KeyCode{Qt::Key_Up, 38},
    KeyCode{Qt::Key_Right, 39},     KeyCode{Qt::Key_Down, 40},     KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},
};

// With Num Lock off the keypad sends arrows and the like; they are still keypad keys.
constexpr std::array keypadKeys{
    KeyCode{Qt::Key_Insert, 96},   KeyCode{Qt::Key_End, 97},       KeyCode{Qt::Key_Down, 98},
    KeyCode{Qt::Key_PageDown, 99}, KeyCode{Qt::Key_Left, 100},     KeyCode{Qt::Key_Clear, 101},
    KeyCode{Qt::Key_Right, 102},   KeyCode{Qt::Key_Home, 103},     KeyCode{Qt::Key_Up, 104},
    KeyCode{Qt::Key_PageUp, 105},  KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},
    KeyCode{Qt::Key_Comma, 108},   KeyCode{Qt::Key_Minus, 109},    KeyCode{Qt::Key_Period, 110},
    KeyCode{Qt::Key_Delete, 110},  KeyCode{Qt::Key_Slash, 111},    KeyCode{Qt::Key_Enter, 13},
};

constexpr int VK_0 = 48;
constexpr int VK_A = 65;
constexpr int VK_NUMPAD0 = 96;
constexpr int VK_F1 = 112;

template <std::size_t N> std::optional<int> lookUp(const std::array<KeyCode, N>& table, int qtKey)
{
    const auto it = std::ranges::find(table, qtKey, &KeyCode::qtKey);
    return it == table.end() ? std::nullopt : std::optional(it->virtualKey);
}

} // namespace

std::optional<int> virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (modifiers.testFlag(Qt::KeypadModifier))
        return digit ? std::optional(VK_NUMPAD0 + (qtKey - Qt::Key_0)) : lookUp(keypadKeys, qtKey);
    if (digit)
        return VK_0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return VK_A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    return lookUp(mainKeys, qtKey);
}

} // namespace ui::qt
