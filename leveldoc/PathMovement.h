// Moves a node along a polyline at an even speed; at each end it posts
// "LHPathMovementHasEndedNotification" with the node.
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace lh {

class PathMovement : public eng::ActionInterval {
public:
    static constexpr const char* kEndedNotification = "LHPathMovementHasEndedNotification";
    static constexpr int kTag = 0x504d;
    // None for fewer than two points.
    static PathMovement* create(std::vector<eng::Vec2> points, float duration, bool loop);
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override;
    PathMovement* clone() const override { return create(points_, duration_, loop_); }

private:
    PathMovement() = default;
    std::vector<eng::Vec2> points_;
    std::vector<float> distances_; // from the start to each point
    bool loop_ = false;
    bool ended_ = false;
};

} // namespace lh
