/*
 * Stores shapes as coloured triangles in the node's own space and sends them to the renderer as
 * one untextured batch. Polygons, dots and bars all go through addFan, which keeps vertices and
 * indices in step; borders are built from segments, and segments from a bar and two dots.
 */
#include "engine/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"

namespace eng {
namespace {
constexpr int kCircleSegments = 24;

Color4B toBytes(Color4F c) {
    // Clamped before scaling so that a value outside 0 to 1 cannot wrap round in the byte; 0.5
    // becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The points lie 15 degrees apart, and the first is not repeated because the fan closes itself.
std::vector<Vec2> circle(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kCircleSegments;
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}
} // namespace

DrawNode* DrawNode::create() {
    return createAutoreleased(new DrawNode, [](DrawNode* n) { return n->init(); });
}

void DrawNode::addFan(std::span<const Vec2> corners, Color4F color) {
    const int first = static_cast<int>(vertices_.size());
    const Color4B bytes = toBytes(color);
    for (const Vec2& p : corners)
        vertices_.push_back({p, {}, bytes});
    // All triangles share the first corner, which fills convex shapes only. Four corners starting
    // at vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color4F fill, float borderWidth, Color4F border) {
    if (corners.size() < 3) {
        logError("DrawNode: a polygon needs three corners, got %zu", corners.size());
        return;
    }
    addFan(corners, fill);
    if (borderWidth <= 0 || border.a <= 0) return;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first. Half the width falls on each side of
        // the edge.
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth / 2, border);
    }
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color) {
    addFan(circle(centre, radius), color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const Vec2 along = to - from;
    const float length = along.length();
    // Equal ends would divide by zero below, so they leave just the dots.
    if (length > 0) {
        // From (0, 0) to (10, 0) with radius 2 the normal is (0, 2), so the bar spans y from -2 to
        // 2.
        const Vec2 normal = Vec2(-along.y, along.x) * (radius / length);
        const Vec2 bar[4] = {from + normal, from - normal, to - normal, to + normal};
        addFan(bar, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (indices_.empty()) return;
    // Works on a copy, since transforming the stored vertices would move and fade them further
    // with every frame.
    scratch_ = vertices_;
    const float opacity = displayedOpacity() / 255.0f;
    for (Vertex& v : scratch_) {
        v.position = nodeToWorld.apply(v.position);
        v.color.a = static_cast<uint8_t>(std::lround(v.color.a * opacity));
    }
    renderer.drawTriangles(nullptr, scratch_, indices_, BlendMode::Alpha);
}

} // namespace eng
