// Tells when a level of the play scene has ended and how it went, from the play state machine:
// entering "fsmLevelUp" is a won level, "fsmMissionFail" or "fsmNoMoveWithoutCoins" a lost one.
// The game records the level a moment later, as the board leaves that state, so the result is
// told then: a run that stops on its last level keeps that level in the record.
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

    // Called once a frame with the frame's step; the result of the level that has just been
    // recorded, once. A level's time runs from its objective dialog to its end, in game seconds.
    std::optional<LevelResult> observe(eng::Scene* scene, float dt);

private:
    const GameBoard* board_ = nullptr;
    std::string lastState_;
    float seconds_ = 0;
    std::optional<LevelResult> ended_;
};
