#pragma once

namespace ui {

// Key codes of the Windows virtual-key standard, which the window and its handlers work in. A
// letter key has the code of its upper-case letter whatever Shift and Caps Lock say; the window
// maps its toolkit's keys to these codes before they reach a handler.
inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_MENU = 18; // Alt
inline constexpr int VK_PAUSE = 19;
inline constexpr int VK_CAPITAL = 20; // Caps Lock
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
inline constexpr int VK_PRIOR = 33; // Page Up
inline constexpr int VK_NEXT = 34;  // Page Down
inline constexpr int VK_END = 35;
inline constexpr int VK_HOME = 36;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_INSERT = 45;
inline constexpr int VK_DELETE = 46;
inline constexpr int VK_0 = '0'; // the digits follow in order
inline constexpr int VK_A = 'A'; // the letters follow in order
inline constexpr int VK_D = 'D';
inline constexpr int VK_M = 'M';
inline constexpr int VK_P = 'P';
inline constexpr int VK_S = 'S';
inline constexpr int VK_X = 'X';
inline constexpr int VK_Z = 'Z';
inline constexpr int VK_NUMPAD0 = 96; // the keypad digits follow in order
inline constexpr int VK_NUMPAD5 = 101;
inline constexpr int VK_NUMPAD9 = 105;
inline constexpr int VK_MULTIPLY = 106;
inline constexpr int VK_ADD = 107;
inline constexpr int VK_SEPARATOR = 108;
inline constexpr int VK_SUBTRACT = 109;
inline constexpr int VK_DECIMAL = 110;
inline constexpr int VK_DIVIDE = 111;
inline constexpr int VK_F1 = 112; // F2 to F12 follow in order
inline constexpr int VK_F10 = 121;
inline constexpr int VK_F11 = 122;
inline constexpr int VK_F12 = 123;

} // namespace ui
