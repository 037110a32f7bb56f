#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace test_support {

// A game controller that exists only inside SDL: it needs no device and no permission. SDL must
// have its game-controller subsystem running while the pad lives. Unplugged when destroyed.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0 || !(joystick_ = SDL_JoystickOpen(index)))
            throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    SDL_JoystickID id() const { return id_; }
    // A controller's buttons and axes are its virtual joystick's, in SDL's order.
    void press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED); }
    // Whether SDL has taken in the button's last change: true once a look at the pads saw it pressed.
    bool seenPressed(SDL_GameControllerButton button) const
    {
        return SDL_JoystickGetButton(joystick_, button) == SDL_PRESSED;
    }
    void leftStickY(Sint16 y) { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y); }
    void unplug()
    {
        if (!joystick_)
            return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(deviceIndex());
    }

private:
    int deviceIndex() const
    {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_)
                return i;
        return -1;
    }

    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

} // namespace test_support
