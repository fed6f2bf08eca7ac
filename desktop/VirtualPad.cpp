/*
 * Turns navigation commands into presses on a virtual SDL joystick, one button down at a time;
 * without a joystick, press() and update() do nothing.
 */
#include "VirtualPad.h"

#include "PadButtons.h"

bool VirtualPad::attach(std::string& error) {
    if (joystick_) return true;
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ >= 0) joystick_ = SDL_JoystickOpen(device_);
    if (!joystick_) {
        // The text is read before the detach, another SDL call that could replace it.
        error = std::string("cannot make a virtual controller: ") + SDL_GetError();
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        device_ = -1;
        return false;
    }
    return true;
}

void VirtualPad::detach() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    down_.reset();
}

void VirtualPad::press(NavCommand command) {
    const auto button = PadButtons::buttonFor(command);
    if (!joystick_ || !button) return;
    // A second press before the release lets go of the first button, which down_ would otherwise
    // forget.
    if (down_) SDL_JoystickSetVirtualButton(joystick_, *down_, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick_, *button, SDL_PRESSED);
    down_ = button;
    // The next update() only clears this and the one after releases, so the events read between
    // them find the button down.
    fresh_ = true;
}

void VirtualPad::update() {
    if (!joystick_ || !down_) return;
    // The press is read with the events of the frame after it was made.
    if (fresh_) {
        fresh_ = false;
        return;
    }
    SDL_JoystickSetVirtualButton(joystick_, *down_, SDL_RELEASED);
    down_.reset();
}
