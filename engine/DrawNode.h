// Filled shapes kept until cleared: convex polygons (with an optional border), dots and segments.
// Colours are multiplied by the node's displayed opacity when drawn.
#pragma once

#include <span>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace eng {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // The corners in order, either way round; a polygon with fewer than three is logged and skipped.
    void drawPolygon(std::span<const Vec2> corners, Color4F fill, float borderWidth, Color4F border);
    void drawDot(Vec2 centre, float radius, Color4F color);
    // A bar of the given half-width with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear();
    std::size_t triangleCount() const { return indices_.size() / 3; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    DrawNode() = default;
    void addFan(std::span<const Vec2> corners, Color4F color);
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> scratch_;
};

} // namespace eng
