/*
 * Translates between a key's virtual-key code and its place on the keyboard, in both directions,
 * from one constant table. One lookup searches by code and the other by place, and both hand back
 * the whole pair, so a caller holding either number learns the other. No code and no place occurs
 * twice in the table, so the lookups undo each other and the order of the rows does not affect a
 * result. A key without a row is unknown to both.
 */
#include "ui/key_places.h"

#include "ui/virtual_keys.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

// The Linux input codes of the keys, plus the 8 that X and xkb add to every one.
constexpr int XkbOffset = 8;

// clang-format off
constexpr std::array Keys{
    KeyPlace{'A', 30 + XkbOffset},            KeyPlace{'B', 48 + XkbOffset},
    KeyPlace{'C', 46 + XkbOffset},            KeyPlace{'D', 32 + XkbOffset},
    KeyPlace{'E', 18 + XkbOffset},            KeyPlace{'F', 33 + XkbOffset},
    KeyPlace{'G', 34 + XkbOffset},            KeyPlace{'H', 35 + XkbOffset},
    KeyPlace{'I', 23 + XkbOffset},            KeyPlace{'J', 36 + XkbOffset},
    KeyPlace{'K', 37 + XkbOffset},            KeyPlace{'L', 38 + XkbOffset},
    KeyPlace{'N', 49 + XkbOffset},            KeyPlace{'O', 24 + XkbOffset},
    KeyPlace{'Q', 16 + XkbOffset},            KeyPlace{'R', 19 + XkbOffset},
    KeyPlace{'S', 31 + XkbOffset},            KeyPlace{'T', 20 + XkbOffset},
    KeyPlace{'U', 22 + XkbOffset},            KeyPlace{'V', 47 + XkbOffset},
    KeyPlace{'W', 17 + XkbOffset},            KeyPlace{'X', 45 + XkbOffset},
    KeyPlace{'Y', 21 + XkbOffset},            KeyPlace{'Z', 44 + XkbOffset},
    KeyPlace{'1', 2 + XkbOffset},             KeyPlace{'2', 3 + XkbOffset},
    KeyPlace{'3', 4 + XkbOffset},             KeyPlace{'4', 5 + XkbOffset},
    KeyPlace{'5', 6 + XkbOffset},             KeyPlace{'6', 7 + XkbOffset},
    KeyPlace{'7', 8 + XkbOffset},             KeyPlace{'8', 9 + XkbOffset},
    KeyPlace{'9', 10 + XkbOffset},            KeyPlace{'0', 11 + XkbOffset},
    KeyPlace{VK_ESCAPE, 1 + XkbOffset},       KeyPlace{VK_BACK, 14 + XkbOffset},
    KeyPlace{VK_LEFT, 105 + XkbOffset},       KeyPlace{VK_UP, 103 + XkbOffset},
    KeyPlace{VK_RIGHT, 106 + XkbOffset},      KeyPlace{VK_DOWN, 108 + XkbOffset},
    KeyPlace{VK_HOME, 102 + XkbOffset},       KeyPlace{VK_END, 107 + XkbOffset},
    KeyPlace{VK_PRIOR, 104 + XkbOffset},      KeyPlace{VK_NEXT, 109 + XkbOffset},
    KeyPlace{VK_INSERT, 110 + XkbOffset},     KeyPlace{VK_DELETE, 111 + XkbOffset},
    KeyPlace{VK_F1, 59 + XkbOffset},          KeyPlace{VK_F1 + 1, 60 + XkbOffset},
    KeyPlace{VK_F1 + 2, 61 + XkbOffset},      KeyPlace{VK_F1 + 3, 62 + XkbOffset},
    KeyPlace{VK_F1 + 4, 63 + XkbOffset},      KeyPlace{VK_F1 + 5, 64 + XkbOffset},
    KeyPlace{VK_F1 + 6, 65 + XkbOffset},      KeyPlace{VK_F1 + 7, 66 + XkbOffset},
    KeyPlace{VK_F1 + 8, 67 + XkbOffset},      KeyPlace{VK_F12, 88 + XkbOffset},
    KeyPlace{VK_NUMPAD0, 82 + XkbOffset},     KeyPlace{VK_NUMPAD0 + 1, 79 + XkbOffset},
    KeyPlace{VK_NUMPAD0 + 2, 80 + XkbOffset}, KeyPlace{VK_NUMPAD0 + 3, 81 + XkbOffset},
    KeyPlace{VK_NUMPAD0 + 4, 75 + XkbOffset}, KeyPlace{VK_NUMPAD5, 76 + XkbOffset},
    KeyPlace{VK_NUMPAD0 + 6, 77 + XkbOffset}, KeyPlace{VK_NUMPAD0 + 7, 71 + XkbOffset},
    KeyPlace{VK_NUMPAD0 + 8, 72 + XkbOffset}, KeyPlace{VK_NUMPAD9, 73 + XkbOffset},
};
// clang-format on

} // namespace

std::optional<KeyPlace> keyOfCode(int code)
{
    // Letters are matched by their upper-case character: 'A' (65) gives place 30 + 8 = 38. A
    // lower-case 'a' is 97, which as a virtual-key code is the numeric pad's 1, so it would find
    // that key instead.
    const auto it = std::ranges::find(Keys, code, &KeyPlace::code);
    return it == Keys.end() ? std::nullopt : std::optional(*it);
}

std::optional<KeyPlace> keyAtPlace(int place)
{
    // The place must already include the offset of 8: 38 finds 'A', while the bare Linux code 30
    // would match the row of 'U', whose place is 22 + 8.
    const auto it = std::ranges::find(Keys, place, &KeyPlace::place);
    // The end iterator points at no row, so it is tested before the row is copied out.
    return it == Keys.end() ? std::nullopt : std::optional(*it);
}

} // namespace ui
