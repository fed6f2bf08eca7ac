/*
 * Draws the rounded plate behind a count as one translucent polygon with a rim of quads around it.
 * The node starts hidden, and each fit clears it and draws it again from the label's present box,
 * so a fit is due after the label's text, scale, place or visibility changes. Both outlines come
 * from the same corner routine and have equally many points, which lets the rim pair them by
 * index.
 */
#include "board/CountBacking.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/DrawNode.h"
#include "engine/LabelBMFont.h"

namespace {

constexpr float kShadeOfTint = 0.35f;
constexpr float kPlateAlpha = 0.72f;
constexpr float kRimOfHeight = 0.07f;
// The font's line is taller than its digits; the plate hugs the digits.
constexpr float kHeightOfLine = 0.78f;
constexpr float kSidePadOfHeight = 0.18f;
constexpr int kCornerSteps = 6;

// One convex outline, so the translucent fill is laid once everywhere.
std::vector<eng::Vec2> roundedRect(const eng::Rect& box, float radius) {
    const eng::Vec2 centres[4] = {{box.maxX() - radius, box.maxY() - radius},
                                  {box.minX() + radius, box.maxY() - radius},
                                  {box.minX() + radius, box.minY() + radius},
                                  {box.maxX() - radius, box.minY() + radius}};
    std::vector<eng::Vec2> corners;
    // Each quarter includes both of its ends, giving 4 x 7 = 28 points counter-clockwise; the
    // straight sides are the gaps between one corner's last point and the next corner's first.
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle =
                std::numbers::pi_v<float> / 2 * (quarter + static_cast<float>(step) / kCornerSteps);
            corners.push_back(centres[quarter] + eng::Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return corners;
}

} // namespace

eng::DrawNode* CountBacking::create() {
    eng::DrawNode* backing = eng::DrawNode::create();
    if (backing) backing->setVisible(false);
    return backing;
}

void CountBacking::fit(eng::DrawNode* backing, const eng::LabelBMFont* label, eng::Color3B tint) {
    if (!backing) return;
    backing->clear();
    const bool shown = label && label->isVisible() && !label->string().empty();
    backing->setVisible(shown);
    if (!shown) return;
    const eng::Rect text = label->boundingBox();
    const float height = text.size.height * kHeightOfLine;
    const float pad = height * kSidePadOfHeight;
    const eng::Rect plate(text.minX() - pad, text.midY() - height / 2, text.size.width + 2 * pad, height);
    const eng::Color4F rim{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1};
    const eng::Color4F fill{rim.r * kShadeOfTint, rim.g * kShadeOfTint, rim.b * kShadeOfTint, kPlateAlpha};
    // The node spans the plate, so its box is the plate's.
    backing->setPosition(plate.origin);
    backing->setContentSize(plate.size);
    // The side pads alone make the plate 0.36 of its height wide, so the radius is at least 0.18
    // of the height and the inner radius, less the 0.07 rim, stays positive.
    const float radius = std::min(plate.size.width, height) / 2, rimWidth = height * kRimOfHeight;
    const std::vector<eng::Vec2> outer = roundedRect({{0, 0}, plate.size}, radius);
    const std::vector<eng::Vec2> inner = roundedRect(
        {{rimWidth, rimWidth}, {plate.size.width - 2 * rimWidth, height - 2 * rimWidth}}, radius - rimWidth);
    backing->drawPolygon(inner, fill, 0, {});
    // The rim in quads, not the polygon's border, which lays a round cap at every corner.
    for (size_t i = 0; i < outer.size(); ++i) {
        // The modulo joins the last point to the first and closes the ring.
        const size_t next = (i + 1) % outer.size();
        const eng::Vec2 quad[4] = {outer[i], outer[next], inner[next], inner[i]};
        backing->drawPolygon(quad, rim, 0, {});
    }
}
