// What a sprite's touch observers are told.
#pragma once

#include "engine/Geometry.h"

namespace lh {

class LevelSprite;

struct TouchInfo {
    // In world coordinates.
    eng::Vec2 point;
    // Since the last event of this touch.
    eng::Vec2 delta;
    LevelSprite* sprite = nullptr;
};

} // namespace lh
