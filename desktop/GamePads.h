// Game controllers, opened as they are plugged in: the D-pad and the left stick move, A presses,
// X picks a column, B is the back key, Start the pause button, the shoulders Tab and Shift+Tab.
// One that goes away while a line is picked cancels the move.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "autoplay/InputEvent.h"

class GamePads {
public:
    // Starts SDL's controller support; false (the game goes on without) when it cannot.
    bool start();
    // The event an SDL event makes, if it is a controller's; `linePicked` turns B into a cancel.
    std::optional<InputEvent> translate(const SDL_Event& event, bool linePicked);
    std::size_t count() const { return open_.size(); }
    ~GamePads();

private:
    std::optional<InputEvent> stick(const SDL_ControllerAxisEvent& motion);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    // The left stick's direction while it is held over, so a hold moves once.
    std::map<SDL_JoystickID, std::optional<NavCommand>> held_;
};
