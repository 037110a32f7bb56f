/*
 * Turns SDL's controller events into PadEvents calls keyed by instance id. pump drains SDL's queue
 * into handle, which passes the events on to open, close, button or stick. These share open_, the
 * map of opened pads: open adds to it, close removes from it, and button and stick ignore pads
 * missing from it. The constructor leaves sdl_ null unless the subsystem started, and pump tests
 * that before any event is handled.
 */
#include "ui/sdl/sdl_pads.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ui::sdl {

namespace {

struct ButtonInput {
    SDL_GameControllerButton button;
    PadInput input;
};

constexpr std::array Buttons{
    ButtonInput{SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::DPadUp},
    ButtonInput{SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::DPadDown},
    ButtonInput{SDL_CONTROLLER_BUTTON_A, PadInput::South},
    ButtonInput{SDL_CONTROLLER_BUTTON_B, PadInput::East},
    ButtonInput{SDL_CONTROLLER_BUTTON_X, PadInput::West},
    ButtonInput{SDL_CONTROLLER_BUTTON_Y, PadInput::North},
    ButtonInput{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadInput::LeftShoulder},
    ButtonInput{SDL_CONTROLLER_BUTTON_START, PadInput::Start},
    ButtonInput{SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
};

std::optional<PadInput> inputOf(Uint8 button)
{
    const auto it = std::ranges::find(Buttons, button, [](const ButtonInput& b) { return Uint8(b.button); });
    return it == Buttons.end() ? std::nullopt : std::optional(it->input);
}

// The stick counts as pushed past half way, and as let go once back under a quarter, so a stick
// held near the threshold does not flicker between the two.
constexpr int PushedAt = 16384;
constexpr int LetGoAt = 8192;

// The way already held needs only LetGoAt to stay, the other needs PushedAt. From rest, y = -20000
// gives StickUp; back at -10000 it is still StickUp, since 10000 >= 8192; at -8000 it gives
// nullopt.
std::optional<PadInput> stickWay(int y, std::optional<PadInput> was)
{
    // The reach is an int, so negating the lowest axis value, -32768, does not overflow.
    const auto pushed = [was](PadInput way, int reach) { return reach >= (was == way ? LetGoAt : PushedAt); };
    if (pushed(PadInput::StickUp, -y))
        return PadInput::StickUp;
    if (pushed(PadInput::StickDown, y))
        return PadInput::StickDown;
    return std::nullopt;
}

} // namespace

SdlPads::SdlPads()
{
    const SdlLibrary* sdl = sdlLibrary();
    if (!sdl)
        return;
    // SDL would otherwise catch Ctrl+C and turn it into a quit event that nobody reads.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        sdl_ = sdl;
}

SdlPads::~SdlPads()
{
    // Each Closer calls gameControllerClose, so the pads must go while the subsystem still runs;
    // left to member destruction, they would close after quitSubSystem.
    open_.clear();
    if (sdl_)
        sdl_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::pump(PadEvents& events)
{
    if (!sdl_)
        return;
    SDL_Event event;
    while (sdl_->pollEvent(&event))
        handle(event, events);
}

std::vector<std::string> SdlPads::devicePaths() const
{
    std::vector<std::string> paths;
    for (const auto& [pad, open] : open_)
        paths.push_back(open.path);
    return paths;
}

void SdlPads::handle(const SDL_Event& event, PadEvents& events)
{
    switch (event.type) {
    // SDL gives a device index here, but an instance id on removal.
    case SDL_CONTROLLERDEVICEADDED:
        open(event.cdevice.which, events);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which, events);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        button(event.cbutton, events);
        break;
    case SDL_CONTROLLERAXISMOTION:
        stick(event.caxis, events);
        break;
    default:
        break;
    }
}

void SdlPads::open(int deviceIndex, PadEvents& events)
{
    // A pad that cannot be opened (no permission, gone again) is left out.
    std::unique_ptr<SDL_GameController, Closer> controller(sdl_->gameControllerOpen(deviceIndex), Closer{sdl_});
    if (!controller)
        return;
    const SDL_JoystickID pad = sdl_->joystickInstanceId(sdl_->gameControllerGetJoystick(controller.get()));
    // Returning destroys controller, whose Closer undoes this extra open; the entry in open_ keeps
    // its own.
    if (open_.contains(pad)) // SDL counts opens; the pad is already ours
        return;
    // The path can be null, and a std::string must not be built from that.
    const char* path = sdl_->gameControllerPath(controller.get());
    open_.emplace(pad, OpenPad{std::move(controller), path ? path : "", std::nullopt});
    events.attached(pad);
}

void SdlPads::close(SDL_JoystickID pad, PadEvents& events)
{
    // A removal for a pad that was never opened erases nothing, so no detached goes out without an
    // attached.
    if (open_.erase(pad))
        events.detached(pad);
}

void SdlPads::button(const SDL_ControllerButtonEvent& event, PadEvents& events)
{
    const auto input = inputOf(event.button);
    if (!input || !open_.contains(event.which))
        return;
    if (event.state == SDL_PRESSED)
        events.pressed(event.which, *input);
    else
        events.released(event.which, *input);
}

void SdlPads::stick(const SDL_ControllerAxisEvent& event, PadEvents& events)
{
    const auto pad = open_.find(event.which);
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTY || pad == open_.end())
        return;
    std::optional<PadInput>& way = pad->second.stick;
    const auto now = stickWay(event.value, way);
    if (now == way)
        return;
    // A jump from up to down between two events sends released StickUp, then pressed StickDown, so
    // the two are never reported as held together.
    const auto was = std::exchange(way, now);
    if (was)
        events.released(event.which, *was);
    if (now)
        events.pressed(event.which, *now);
}

} // namespace ui::sdl
