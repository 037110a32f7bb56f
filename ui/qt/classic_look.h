#pragma once

namespace ui::qt {

// The property of a top-level window that says how many of its pixels one layout pixel takes;
// the classic style draws the bevels of that window's widgets that many pixels thick.
inline constexpr char LayoutScaleProperty[] = "layoutScale";

// Buttons, boxes and message boxes in the classic raised-bevel style, their face the panels' face
// colour and their bevel the panels' white and grey, so panels and buttons look of one piece.
void useClassicLook();

} // namespace ui::qt
