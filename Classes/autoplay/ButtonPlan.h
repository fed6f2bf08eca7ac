// Which button of the screen on show leads on to the next level, and where to tap it: the
// objective dialog's play, the game-over's OK, the star award's next, a favourite colour, the
// title's Classic or Play, the newest stage and the next level of the selectors.
#pragma once

#include <array>
#include <cstddef>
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
    static constexpr std::size_t kButtons = 5;
    // The enabled, visible button on screen whose name comes first in `names`.
    static std::optional<Tap> firstButton(eng::Scene* scene, const std::array<std::string, kButtons>& names);

    int mode_ = 0;
};
