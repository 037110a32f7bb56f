/*
 * Loads SDL at run time and hands out one shared table of its functions. The first sdlLibrary call
 * runs load, which opens the library and has resolve fill the table entry by entry; later calls
 * return the same outcome.
 */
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
        resolve(library, "SDL_SetHint", sdl.setHint) && resolve(library, "SDL_InitSubSystem", sdl.initSubSystem) &&
        resolve(library, "SDL_QuitSubSystem", sdl.quitSubSystem) && resolve(library, "SDL_PollEvent", sdl.pollEvent) &&
        resolve(library, "SDL_GameControllerOpen", sdl.gameControllerOpen) &&
        resolve(library, "SDL_GameControllerClose", sdl.gameControllerClose) &&
        resolve(library, "SDL_GameControllerGetJoystick", sdl.gameControllerGetJoystick) &&
        resolve(library, "SDL_JoystickInstanceID", sdl.joystickInstanceId) &&
        resolve(library, "SDL_GameControllerPath", sdl.gameControllerPath);
    // One missing function rejects the whole table, so a caller with a non-null pointer need not
    // test its entries.
    return complete ? std::optional(sdl) : std::nullopt;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    // A failed load is kept too, so it is not tried again.
    static const std::optional<SdlLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace ui::sdl
