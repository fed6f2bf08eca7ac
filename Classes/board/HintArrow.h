// The arrow the hint draws along a line: a shaft from where to touch to where to let go and a
// head at the end, that fades in, stays while the tiles flash, and fades away.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

class HintArrow {
public:
    static constexpr float kShow = 0.15f; // fading in, and again out
    static constexpr float kStay = 0.7f;
    static constexpr float kHalfWidth = 4;
    static constexpr float kHeadLength = 14;

    // A self-removing node in the space of the points; none for two equal points.
    static eng::Node* create(eng::Vec2 from, eng::Vec2 to);
};
