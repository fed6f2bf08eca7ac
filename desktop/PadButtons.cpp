/*
 * Translates between controller buttons and commands through one table, read in either direction.
 * Each button and each command has a single row, so the two lookups undo each other; a second row
 * for a command would be ignored by buttonFor.
 */
#include "PadButtons.h"

namespace PadButtons {

namespace {

struct Binding {
    SDL_GameControllerButton button;
    NavCommand command;
};
constexpr Binding kBindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, NavCommand::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, NavCommand::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, NavCommand::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, NavCommand::Right},
    {SDL_CONTROLLER_BUTTON_A, NavCommand::Press},
    {SDL_CONTROLLER_BUTTON_X, NavCommand::PickColumn},
    {SDL_CONTROLLER_BUTTON_B, NavCommand::Cancel},
    {SDL_CONTROLLER_BUTTON_START, NavCommand::Pause},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, NavCommand::Next},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, NavCommand::Previous},
};

} // namespace

// A button without a row gives none, and so does SDL's invalid button, -1, which arrives as 255.
std::optional<NavCommand> commandFor(Uint8 button) {
    for (const Binding& binding : kBindings)
        if (binding.button == button) return binding.command;
    return std::nullopt;
}

std::optional<SDL_GameControllerButton> buttonFor(NavCommand command) {
    for (const Binding& binding : kBindings)
        if (binding.command == command) return binding.button;
    return std::nullopt;
}

} // namespace PadButtons
