#pragma once

#include <SDL.h>

namespace ui::sdl {

// The few SDL functions the pads use, from the SDL library loaded while the game runs rather
// than linked: loading SDL and the thirty libraries it brings costs the start-up time and memory
// that the game would otherwise not spend, and a machine without SDL still plays with the keys.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_PollEvent) PollEvent;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen;
    decltype(&::SDL_GameControllerClose) GameControllerClose;
    decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&::SDL_GameControllerPath) GameControllerPath;
};

// SDL 2, loaded at the first call and kept; null when it cannot be loaded or lacks one of the
// functions (SDL before 2.24).
const SdlLibrary* sdlLibrary();

} // namespace ui::sdl
