// Shows part of a sprite's picture by percentage: a pie that fills clockwise from twelve o'clock
// around a midpoint (radial), or a bar that grows from the midpoint along the axes whose change
// rate is 1 (bar). The midpoint is a fraction of the picture.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // None (logged) without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    // Bar only: (1, 0) grows along x, (0, 1) along y, (1, 1) both.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 barChangeRate() const { return barChangeRate_; }
    // Radial only: counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    bool hasColor() const override { return true; }
    // The shown part as a fan of points in fractions of the picture; empty when nothing shows.
    std::vector<Vec2> shownOutline() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    ProgressTimer() = default;
    bool initWithSprite(Sprite* sprite);
    std::vector<Vec2> radialOutline() const;
    std::vector<Vec2> barOutline() const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace eng
