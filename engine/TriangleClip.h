// Cuts a triangle (or a sprite's rectangle) of the frame to a rectangle, so that drawing again only part of a
// frame sends the pixels of that part and nothing else to the rasteriser, in as few calls as a whole frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/FrameDraws.h"

namespace eng {

// At most one more corner than the triangle for each side of the rectangle it crosses.
constexpr int kMostClippedCorners = 7;

// The convex polygon (corners in order) of the triangle inside `rect`; its texture coordinates
// and colours follow the triangle's. Answers the number of corners: 0, or 3 and more.
int clipTriangle(const FrameVertex (&triangle)[3], const PixelRect& rect,
                 FrameVertex (&polygon)[kMostClippedCorners]);

// Two triangles that make an upright rectangle in one colour, its texture laid on it evenly (as
// a sprite's is): cut to any rectangle it stays two triangles.
struct UprightQuad {
    float x0, y0, x1, y1;
    Color4B color;
    float u, v;             // at (x0, y0)
    float uAlongX, vAlongX; // from x0 to x1
    float uAlongY, vAlongY; // from y0 to y1

    // None when the six corners (two triangles) are not such a rectangle.
    static std::optional<UprightQuad> of(const FrameVertex (&corners)[6]);
    // Appends the two triangles of its part inside `rect`, if any.
    void appendCut(const PixelRect& rect, std::vector<FrameVertex>& out) const;
};

} // namespace eng
