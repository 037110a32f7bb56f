#pragma once

namespace race {

// Key codes of the Windows virtual-key standard, which the key handler works in. A letter key
// has the code of its upper-case letter whatever Shift and Caps Lock say; the window maps its
// toolkit's keys to these codes before they reach the handler.
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_A = 'A';
inline constexpr int VK_D = 'D';
inline constexpr int VK_S = 'S';
inline constexpr int VK_X = 'X';
inline constexpr int VK_Z = 'Z';
inline constexpr int VK_NUMPAD0 = 96;
inline constexpr int VK_NUMPAD9 = 105;
inline constexpr int VK_F1 = 112;
inline constexpr int VK_F12 = 123;

} // namespace race
