/*
 * Turns SDL controller events into the game's input events. Device events keep open_ in step with
 * what is plugged in, buttons map directly to commands, and stick motion passes through a
 * per-controller held direction that lets one push make one move.
 */
#include "GamePads.h"

#include <cstdio>
#include <cstdlib>

#include "PadButtons.h"
#include "engine/Log.h"

namespace {

// The stick counts as pushed over past the first value and let go below the second.
constexpr int kStickPushed = 20000;
// The gap stops a stick that trembles near one threshold from repeating: x at 21000 gives Right,
// 15000 changes nothing, 11000 lets go, and only then can 21000 count again.
constexpr int kStickReleased = 12000;

} // namespace

bool GamePads::start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        eng::log("GamePads: no controller support: %s", SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

GamePads::~GamePads() {
    for (auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> GamePads::stick(const SDL_ControllerAxisEvent& motion) {
    if (motion.axis != SDL_CONTROLLER_AXIS_LEFTX && motion.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return std::nullopt;
    auto& held = held_[motion.which];
    const bool across = motion.axis == SDL_CONTROLLER_AXIS_LEFTX;
    const int value = motion.value;
    if (std::abs(value) < kStickReleased) {
        // Only the axis that made the held direction may release it; a y near zero says nothing
        // about a stick held to the right.
        const bool thisAxis = held && (across == (*held == NavCommand::Left || *held == NavCommand::Right));
        if (thisAxis) held.reset();
        return std::nullopt;
    }
    // While one direction is held the other axis is ignored too, so a diagonal push makes a single
    // move.
    if (held || std::abs(value) < kStickPushed) return std::nullopt;
    // The stick's y grows downwards.
    held = across ? (value > 0 ? NavCommand::Right : NavCommand::Left)
                  : (value > 0 ? NavCommand::Down : NavCommand::Up);
    return InputEvent::pad(*held);
}

std::optional<InputEvent> GamePads::translate(const SDL_Event& event, bool linePicked) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // The added event carries a device index, the removed one an instance id, hence the
            // lookup by id. SDL counts opens, so closing here drops just the extra one.
            if (open_.count(id)) {
                SDL_GameControllerClose(controller);
            } else {
                open_[id] = controller;
                const char* name = SDL_GameControllerName(controller);
                eng::log("GamePads: %s connected", name ? name : "a controller");
            }
        }
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto found = open_.find(event.cdevice.which); found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
            held_.erase(event.cdevice.which);
            eng::log("GamePads: a controller went away");
            if (linePicked) return InputEvent::pad(NavCommand::DeviceLost);
        }
        return std::nullopt;
    case SDL_CONTROLLERAXISMOTION:
        return stick(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN: {
        const auto command = PadButtons::commandFor(event.cbutton.button);
        // With no line picked, Cancel becomes the same Back event as the back key's.
        if (command == NavCommand::Cancel && !linePicked) return InputEvent{InputEvent::Kind::Back};
        if (command) return InputEvent::pad(*command);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
