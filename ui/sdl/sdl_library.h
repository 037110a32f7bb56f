#pragma once

#include <SDL.h>

namespace ui::sdl {

// The few SDL functions the pads use, from the SDL library loaded while the game runs rather
// than linked: loading SDL and the thirty libraries it brings costs the start-up time and memory
// that the game would otherwise not spend, and a machine without SDL still plays with the keys.
struct SdlLibrary {
    decltype(&::SDL_SetHint) setHint;
    decltype(&::SDL_InitSubSystem) initSubSystem;
    decltype(&::SDL_QuitSubSystem) quitSubSystem;
    decltype(&::SDL_PollEvent) pollEvent;
    decltype(&::SDL_GameControllerOpen) gameControllerOpen;
    decltype(&::SDL_GameControllerClose) gameControllerClose;
    decltype(&::SDL_GameControllerGetJoystick) gameControllerGetJoystick;
    decltype(&::SDL_JoystickInstanceID) joystickInstanceId;
    decltype(&::SDL_GameControllerPath) gameControllerPath;
};

// SDL 2, loaded at the first call and kept; null when it cannot be loaded or lacks one of the
// functions (SDL before 2.24).
const SdlLibrary* sdlLibrary();

} // namespace ui::sdl
