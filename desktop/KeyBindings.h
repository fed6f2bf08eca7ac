// Which key does what. Arrows move the focus or the board cursor, Tab and Shift+Tab step in
// reading order, Return, Enter or Space press (Shift+Return picks a column), Escape or
// Backspace is the back key (or puts a picked line back); Ctrl+arrows tilt the device.
#pragma once

#include <SDL.h>

#include <optional>

#include "input/NavCommand.h"

namespace KeyBindings {

std::optional<NavCommand> commandFor(SDL_Keycode key, Uint16 modifiers);
bool isBackKey(SDL_Keycode key);
// Ctrl+arrow: which way it tilts, or none.
std::optional<SDL_Point> tiltFor(SDL_Keycode key, Uint16 modifiers);
// The key (and modifiers) that sends `command`, for a run that plays itself by keyboard.
SDL_Keysym keyFor(NavCommand command);

} // namespace KeyBindings
