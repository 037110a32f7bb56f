#include "ui/sdl/sdl_library.h"

#include <dlfcn.h>

#include <optional>

namespace ui::sdl {

namespace {

template <class Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlLibrary> load()
{
    // Never closed: SDL may keep threads of its own until the process ends.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SdlLibrary sdl{};
    const bool complete =
        resolve(library, "SDL_SetHint", sdl.SetHint) && resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
        resolve(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) && resolve(library, "SDL_PollEvent", sdl.PollEvent) &&
        resolve(library, "SDL_GameControllerOpen", sdl.GameControllerOpen) &&
        resolve(library, "SDL_GameControllerClose", sdl.GameControllerClose) &&
        resolve(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick) &&
        resolve(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID) &&
        resolve(library, "SDL_GameControllerPath", sdl.GameControllerPath);
    return complete ? std::optional(sdl) : std::nullopt;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    static const std::optional<SdlLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace ui::sdl
