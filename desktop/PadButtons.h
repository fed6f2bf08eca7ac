// Which controller button sends which command: the D-pad moves, A presses, X picks a column,
// B puts a picked line back (else it is the back key), Start is the pause button, the shoulder
// buttons step as Tab and Shift+Tab do.
#pragma once

#include <SDL.h>

#include <optional>

#include "input/NavCommand.h"

namespace PadButtons {

std::optional<NavCommand> commandFor(Uint8 button);
std::optional<SDL_GameControllerButton> buttonFor(NavCommand command);

} // namespace PadButtons
