// Black bars outside the 320 x 480 design area: at the sides when borderSize.x is set, else
// above and below.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

class FQBlackBorders : public eng::Node {
public:
    static constexpr float kDesignWidth = 320;
    static constexpr float kDesignHeight = 480;

    static FQBlackBorders* node();
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

    eng::Vec2 borderSize;

protected:
    FQBlackBorders() = default;
};
