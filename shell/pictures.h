#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"

#include <array>

// The game's pixel art. Each picture is made on first use and then shared by every control that
// shows it, the way the layout's identical copies would be.
namespace pictures {

// Body colours of cars 0 to 11, in the order of the car index.
inline constexpr std::array BodyColors{
    ui::Color::Yellow, ui::Color::Green, ui::Color::Navy, ui::Color::Teal,    ui::Color::Purple, ui::Color::Maroon,
    ui::Color::Aqua,   ui::Color::Gray,  ui::Color::Lime, ui::Color::Fuchsia, ui::Color::Blue,   ui::Color::Red,
};
inline constexpr std::array LampColors{ui::Color::Gray, ui::Color::Lime, ui::Color::Red};
inline constexpr std::array MarkerColors{ui::Color::Gray, ui::Color::Red, ui::Color::Yellow, ui::Color::Aqua};

// 28 x 18, facing right, olive corners. `body` must be one of BodyColors.
ui::Picture car(ui::Color body);
// 28 x 18: the car's shape in white, laid over a car that has just hit something.
ui::Picture carSilhouette();
// 3 x 3 speck of the track's texture.
ui::Picture sandDot();
// 5 x 100, stretched into the start and goal lines.
ui::Picture line();
// 20 x 20 start light on white, which is left out when drawn. `disc` must be one of LampColors.
ui::Picture lamp(ui::Color disc);
// 4 x 4 dot of the distance strip. `centre` must be one of MarkerColors.
ui::Picture marker(ui::Color centre);
// 32 x 32 window icon.
ui::Picture icon();

} // namespace pictures
