// Which button of the screen on show leads on to the next level, and where to tap it: the
// objective dialog's play, the game-over's OK, the star award's next, a favourite colour, the
// title's Classic or Play, the newest stage and the next level of the selectors.
#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace eng {
class Node;
class Scene;
} // namespace eng

class ButtonPlan {
public:
    struct Tap {
        std::string name;
        eng::Vec2 at; // design point
    };

    // Sets the mode the title screen leads to (a GAME_MODE): Puzzle unless a Classic run was played.
    void setPreferredMode(int mode) { mode_ = mode; }

    // The tap to make on `scene` now, or none while nothing leads on (or a click is under way).
    std::optional<Tap> next(eng::Scene* scene) const;

    // The centre of a node in design points, when it and every parent are visible and it lies
    // on the screen.
    static std::optional<eng::Vec2> tapPoint(const eng::Node& node);

private:
    std::optional<Tap> named(eng::Scene* scene, const std::string& name, bool button) const;

    int mode_ = 0;
};
