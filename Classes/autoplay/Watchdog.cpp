/*
 * Runs two clocks of game time, one for the level and one since the last change of scene or play
 * state, and returns a message when either passes its limit. Without a board the state is an empty
 * string, so other screens are timed for standing still too.
 */
#include "autoplay/Watchdog.h"

#include <cstdio>

#include "autoplay/LevelWatch.h"
#include "board/GameBoard.h"

std::optional<std::string> Watchdog::observe(eng::Scene* scene, float dt) {
    const GameBoard* board = LevelWatch::boardOf(scene);
    const std::string state =
        board && board->fsm && board->fsm->getCurrentState() ? board->fsm->getCurrentStateName() : "";
    if (scene != scene_ || state != state_) {
        // An ordinary change of state restarts only the still clock. The level clock runs on, so a
        // level that keeps changing state without ending is still caught.
        if (scene != scene_ || state == "fsmShowReady") inLevel_ = 0;
        scene_ = scene;
        state_ = state;
        still_ = 0;
    }
    still_ += dt;
    if (board && board->fsm && board->fsm->isStateActive("fsmGameInProgress")) inLevel_ += dt;
    char text[160];
    if (inLevel_ > kLongestLevel) {
        std::snprintf(text, sizeof text, "a level has run for %.0f s of game time",
                      static_cast<double>(inLevel_));
        return std::string(text);
    }
    if (state != "fsmWaitForTouch" && still_ > kLongestStill) {
        std::snprintf(text, sizeof text, "nothing has changed for %.0f s of game time (%s)",
                      static_cast<double>(still_), state.empty() ? "not playing" : state.c_str());
        return std::string(text);
    }
    return std::nullopt;
}
