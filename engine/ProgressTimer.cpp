/*
 * Turns a percentage into an outline of points in fractions of the picture, y up, and draws the
 * sprite's picture inside it. At each draw() the outline is built afresh as a pie or a bar, and
 * every point is mapped both into the sprite's quad and to a texture coordinate. Setters therefore
 * only store values, which take effect at the next draw.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"

namespace eng {
namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// The angle of a direction, clockwise from straight up, in [0, 2 pi); `side` -1 mirrors it.
float clockAngle(Vec2 d, float side) {
    // With x as the first argument, zero points up and angles grow to the right: (1, 0) gives pi /
    // 2, or 3 pi / 2 when mirrored.
    const float a = std::atan2(side * d.x, d.y);
    return a < 0 ? a + kTurn : a;
}
} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        logError("ProgressTimer: no sprite");
        return nullptr;
    }
    return createAutoreleased(new ProgressTimer, [&](ProgressTimer* p) { return p->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return init();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

std::vector<Vec2> ProgressTimer::shownOutline() const {
    if (percentage_ <= 0) return {};
    return type_ == Type::Radial ? radialOutline() : barOutline();
}

// The fan is the midpoint, the border point straight above it, the corners already passed and the
// end of the sweep. At 25% around the centre: (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
std::vector<Vec2> ProgressTimer::radialOutline() const {
    const float side = reverse_ ? -1.0f : 1.0f;
    const float sweep = kTurn * percentage_ / 100.0f;
    const Vec2 m = midpoint_;
    // Where the ray from the midpoint at a clock angle leaves the unit square.
    auto edgeAt = [&](float angle) {
        const Vec2 d(side * std::sin(angle), std::cos(angle));
        float t = std::numeric_limits<float>::max();
        // The nearest border wins. The thresholds skip rounding noise: at 100% with the midpoint
        // on the right edge, a tiny positive x would make t zero and pull the end point back to
        // the midpoint.
        if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
        return m + d * t;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float a = clockAngle(c - m, side);
        if (a > 0 && a < sweep) corners.push_back({a, c});
    }
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<Vec2> fan{m, edgeAt(0)};
    for (const auto& corner : corners)
        fan.push_back(corner.second);
    fan.push_back(edgeAt(sweep));
    return fan;
}

std::vector<Vec2> ProgressTimer::barOutline() const {
    const float alpha = percentage_ / 100.0f;
    // The bar's full width and height: an axis with rate 0 keeps 1, one with rate 1 gets alpha.
    const Vec2 half((1 - barChangeRate_.x) + alpha * barChangeRate_.x,
                    (1 - barChangeRate_.y) + alpha * barChangeRate_.y);
    Vec2 lo = midpoint_ - half * 0.5f, hi = midpoint_ + half * 0.5f;
    // Pushed back inside the picture, so a bar from an edge grows from that edge.
    if (lo.x < 0) {
        hi.x -= lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y -= lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->spriteFrame()) return;
    const std::vector<Vec2> outline = shownOutline();
    if (outline.size() < 3) return;
    const Rect q = sprite_->quadRect();
    const Color3B c = displayedColor();
    const Color4B color{c.r, c.g, c.b, displayedOpacity()};
    vertices_.clear();
    indices_.clear();
    for (Vec2 f : outline) {
        const Vec2 local(q.minX() + f.x * q.size.width, q.minY() + f.y * q.size.height);
        vertices_.push_back({nodeToWorld.apply(local), sprite_->texCoordAt(f.x, f.y), color});
    }
    // All triangles share point 0, so n points make n - 2 of them.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    renderer.drawTriangles(sprite_->texture(), vertices_, indices_, sprite_->blendMode());
}

} // namespace eng
