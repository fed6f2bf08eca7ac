// What a key or a controller button asks of the game, whichever device sent it. The game turns
// each into the touches a finger would make.
#pragma once

#include <optional>
#include <string>

enum class NavCommand {
    Up,
    Down,
    Left,
    Right,
    Next,       // Tab: the next button in reading order
    Previous,   // Shift+Tab
    Press,      // Return, Space, A: press the focused button, or pick / release the cursor's row
    PickColumn, // Shift+Return, X: pick the cursor's column
    Cancel,     // Escape or B while a line is picked: put it back
    Pause,      // Start: the play scene's pause button
    DeviceLost, // the controller went away: a move under way is cancelled
};

const char* navCommandName(NavCommand command);
std::optional<NavCommand> navCommandNamed(const std::string& name);
