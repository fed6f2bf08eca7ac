#include "VirtualPad.h"

bool VirtualPad::attach(std::string& error) {
    if (joystick_) return true;
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ >= 0) joystick_ = SDL_JoystickOpen(device_);
    if (!joystick_) {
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

std::optional<SDL_GameControllerButton> VirtualPad::buttonFor(NavCommand command) {
    switch (command) {
    case NavCommand::Up:
        return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case NavCommand::Down:
        return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case NavCommand::Left:
        return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case NavCommand::Right:
        return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case NavCommand::Press:
        return SDL_CONTROLLER_BUTTON_A;
    case NavCommand::PickColumn:
        return SDL_CONTROLLER_BUTTON_X;
    case NavCommand::Cancel:
        return SDL_CONTROLLER_BUTTON_B;
    case NavCommand::Pause:
        return SDL_CONTROLLER_BUTTON_START;
    default:
        return std::nullopt;
    }
}

void VirtualPad::press(NavCommand command) {
    const auto button = buttonFor(command);
    if (!joystick_ || !button) return;
    if (down_) SDL_JoystickSetVirtualButton(joystick_, *down_, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick_, *button, SDL_PRESSED);
    down_ = button;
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
