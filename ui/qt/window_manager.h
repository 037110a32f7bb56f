#pragma once

namespace ui::qt {

// Whether a window manager runs on the display, which maximises, frames and fills the screen with
// a window when asked. On a bare X server nobody does; every other platform places windows
// itself.
bool windowManagerRuns();

} // namespace ui::qt
