#pragma once

#include "ui/pad_input.h"
#include "ui/sdl/sdl_library.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::sdl {

// The game pads through SDL's game-controller API, and nothing else of SDL: no video, no
// signal handlers. Every pad that SDL knows as a game controller is opened when it is attached
// and reported by its SDL instance id. Without SDL game-controller support (no SDL library,
// SDL_Init failing) there are no pads and `pump` does nothing.
class SdlPads {
public:
    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    bool available() const { return sdl_ != nullptr; }
    bool anyOpen() const { return !open_.empty(); }
    // The device file of each open pad, or an empty path for a pad that has none (SDL's virtual
    // pads), for a watch that wakes the event loop when a pad has news.
    std::vector<std::string> devicePaths() const;

    // Takes what SDL has seen since the last call: pads attached and detached, controls pressed
    // and let go. SDL only learns of them here.
    void pump(PadEvents& events);

private:
    struct Closer {
        const SdlLibrary* sdl;
        void operator()(SDL_GameController* controller) const { sdl->gameControllerClose(controller); }
    };
    struct OpenPad {
        std::unique_ptr<SDL_GameController, Closer> controller;
        std::string path;
        std::optional<PadInput> stick; // the way the left stick is pushed, up or down
    };

    void handle(const SDL_Event& event, PadEvents& events);
    void open(int deviceIndex, PadEvents& events);
    void close(SDL_JoystickID pad, PadEvents& events);
    void button(const SDL_ControllerButtonEvent& event, PadEvents& events);
    void stick(const SDL_ControllerAxisEvent& event, PadEvents& events);

    const SdlLibrary* sdl_ = nullptr; // while SDL's game-controller subsystem runs
    std::map<SDL_JoystickID, OpenPad> open_;
};

} // namespace ui::sdl
