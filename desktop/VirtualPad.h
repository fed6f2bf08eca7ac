// A game controller made by SDL's virtual-joystick API, so that a run that plays itself by
// controller goes through the same controller code as a player's: a press holds a button down
// for one frame.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "input/NavCommand.h"

class VirtualPad {
public:
    // Plugs it in; false, with `error` set, when SDL cannot make one.
    bool attach(std::string& error);
    // Unplugs it, as a player pulling the cable.
    void detach();
    bool attached() const { return joystick_ != nullptr; }
    // Holds the button that sends `command` down until the next update.
    void press(NavCommand command);
    // Once a frame, before the events are read: lets go of the last press.
    void update();
    ~VirtualPad() { detach(); }

private:
    SDL_Joystick* joystick_ = nullptr;
    int device_ = -1;
    std::optional<SDL_GameControllerButton> down_;
    bool fresh_ = false;
};
