/*
 * Names the colours controls are drawn in and maps each to 8-bit red, green and blue. The mapping
 * is one constexpr switch, so it also works at compile time and needs no table kept in enumerator
 * order.
 */
#pragma once

#include <cstdint>

namespace ui {

// The sixteen standard colours, in their usual palette order, plus the two system colours the
// layout uses for button faces and window text.
enum class Color : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Gray,
    Silver,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    ButtonFace,
    WindowText,
};

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb toRgb(Color c)
{
    // With no default case, compilers can warn when a new colour lacks its value here.
    switch (c) {
    case Color::Black:
        return {0, 0, 0};
    case Color::Maroon:
        return {128, 0, 0};
    case Color::Green:
        return {0, 128, 0};
    case Color::Olive:
        return {128, 128, 0};
    case Color::Navy:
        return {0, 0, 128};
    case Color::Purple:
        return {128, 0, 128};
    case Color::Teal:
        return {0, 128, 128};
    case Color::Gray:
        return {128, 128, 128};
    case Color::Silver:
        return {192, 192, 192};
    case Color::Red:
        return {255, 0, 0};
    case Color::Lime:
        return {0, 255, 0};
    case Color::Yellow:
        return {255, 255, 0};
    case Color::Blue:
        return {0, 0, 255};
    case Color::Fuchsia:
        return {255, 0, 255};
    case Color::Aqua:
        return {0, 255, 255};
    case Color::White:
        return {255, 255, 255};
    // The system colours are fixed values too, so they come out the same on every machine.
    case Color::ButtonFace:
        return {212, 208, 200};
    // Equal to Black as Rgb, yet still a different Color when the enumerators are compared.
    case Color::WindowText:
        return {0, 0, 0};
    }
    // Reached only by a number cast to Color that matches no enumerator.
    return {0, 0, 0};
}

} // namespace ui
