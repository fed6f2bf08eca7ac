/*
 * Sends the autoplayer's commands to a virtual pad or SDL's event queue, and other events straight
 * to the deliver callback.
 */
#include "AutoplayDevice.h"

#include "KeyBindings.h"

bool AutoplayDevice::open(std::string& error) {
    if (input_ != HostOptions::AutoplayInput::Controller) return true;
    return pad_.attach(error);
}

void AutoplayDevice::send(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key || event.kind == InputEvent::Kind::Pad) {
        if (input_ == HostOptions::AutoplayInput::Controller) {
            pad_.press(event.command);
            return;
        }
        // Press and release are queued together, so that one command reads as one tap of the key.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.state = SDL_PRESSED;
        key.key.keysym = KeyBindings::keyFor(event.command);
        SDL_PushEvent(&key);
        key.type = SDL_KEYUP;
        key.key.state = SDL_RELEASED;
        SDL_PushEvent(&key);
        return;
    }
    deliver_(event);
}
