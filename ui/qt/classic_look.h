#pragma once

namespace ui::qt {

// Buttons, boxes and message boxes in the classic raised-bevel style, their face the panels'
// face colour and their bevel the panels' white and grey, so panels and buttons look of one
// piece.
void useClassicLook();

} // namespace ui::qt
