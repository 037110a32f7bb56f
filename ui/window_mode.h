#pragma once

namespace ui {

// How the game's window shows it: the frameless window the game maximises at its first
// activation, a window the window manager frames and the player sizes, or the full screen.
enum class WindowMode { Frameless, Framed, FullScreen };

} // namespace ui
