// Tells when a level of the play scene has ended and how it went, from the play state machine:
// entering "fsmLevelUp" is a won level, "fsmMissionFail" or "fsmNoMoveWithoutCoins" a lost one.
#pragma once

#include <optional>
#include <string>

#include "autoplay/LevelResult.h"

class GameBoard;
namespace eng {
class Scene;
}

class LevelWatch {
public:
    // The play layer of the scene, or null.
    static GameBoard* boardOf(eng::Scene* scene);

    // Called once a frame with the frame's step; the result of the level that has just ended, once.
    // A level's time runs from its objective dialog to its end, in game seconds.
    std::optional<LevelResult> observe(eng::Scene* scene, float dt);

private:
    const GameBoard* board_ = nullptr;
    std::string lastState_;
    float seconds_ = 0;
};
