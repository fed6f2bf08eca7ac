// A sprite's rectangle as two triangles of the frame: it can be cut to any part of the frame
// and stay two triangles that show the same pixels there, so that only that part is drawn again.
#pragma once

#include <optional>
#include <vector>

#include "engine/FrameDraws.h"

namespace eng {

class SeenTexels;

// Two triangles that make an upright rectangle in one colour, its texture laid on it evenly.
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
    // Whether its pixels sample a texture of this size on the edges between texels, where the
    // least rounding of a cut corner tips a sample to the neighbouring texel.
    bool samplesTexelEdges(float texelsWide, float texelsHigh) const;
    // The part of its pixels that may sample seen texels of a texture of this size (all of them
    // when the texture is laid turned on it); outside, it draws nothing.
    PixelRect seenPart(const SeenTexels& seen, float texelsWide, float texelsHigh) const;
};

} // namespace eng
