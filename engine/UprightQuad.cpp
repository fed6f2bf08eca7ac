/*
 * Recognises two triangles as an evenly textured upright rectangle and then works with its bounds
 * and the texture steps along x and y. The other methods divide by the width and height, so they
 * rely on of() having refused a rectangle without area. Cutting maps pixels to texture
 * coordinates; finding the seen part goes from pixels to texels and back.
 */
#include "engine/UprightQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/SeenTexels.h"

namespace eng {

std::optional<UprightQuad> UprightQuad::of(const FrameVertex (&corners)[6]) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const FrameVertex& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Put as a negation so that a NaN taken from the first corner is refused too.
    if (!(x0 < x1 && y0 < y1)) return std::nullopt;
    // Each corner of the rectangle, as the triangles give it; both must give those they share alike.
    const FrameVertex* at[2][2] = {};
    // Corners 0 to 2 set 1 and corners 3 to 5 set 2, so 3 marks a corner both triangles use.
    int usedBy[2][2] = {}; // a bit for each triangle
    for (int i = 0; i < 6; ++i) {
        const FrameVertex& c = corners[i];
        // The bounds are copies of corner coordinates, so exact comparison is enough; a turned
        // sprite has corners between them and is refused.
        if ((c.x != x0 && c.x != x1) || (c.y != y0 && c.y != y1) || c.color != corners[0].color)
            return std::nullopt;
        const int cx = c.x == x1, cy = c.y == y1;
        if (usedBy[cx][cy] & (1 << (i / 3))) return std::nullopt; // a triangle with no area
        usedBy[cx][cy] |= 1 << (i / 3);
        if (at[cx][cy] && (at[cx][cy]->u != c.u || at[cx][cy]->v != c.v)) return std::nullopt;
        at[cx][cy] = &c;
    }
    // The halves meet on a diagonal: the corners both use are opposite, the other two one each.
    const bool diagonal = (usedBy[0][0] == 3 && usedBy[1][1] == 3 && usedBy[1][0] && usedBy[0][1] &&
                           usedBy[1][0] != usedBy[0][1]) ||
                          (usedBy[1][0] == 3 && usedBy[0][1] == 3 && usedBy[0][0] && usedBy[1][1] &&
                           usedBy[0][0] != usedBy[1][1]);
    if (!diagonal) return std::nullopt;
    // The diagonal test found every corner used, so none of these pointers is null.
    const FrameVertex &p00 = *at[0][0], &p10 = *at[1][0], &p01 = *at[0][1], &p11 = *at[1][1];
    UprightQuad quad{
        x0, y0, x1, y1, p00.color, p00.u, p00.v, p10.u - p00.u, p10.v - p00.v, p01.u - p00.u, p01.v - p00.v};
    // Laid evenly: the far corner is where both sides lead.
    constexpr float kSlack = 1e-6f;
    if (std::abs(p00.u + quad.uAlongX + quad.uAlongY - p11.u) > kSlack ||
        std::abs(p00.v + quad.vAlongX + quad.vAlongY - p11.v) > kSlack)
        return std::nullopt;
    return quad;
}

void UprightQuad::appendCut(const PixelRect& rect, std::vector<FrameVertex>& out) const {
    const float cx0 = std::max(x0, static_cast<float>(rect.x));
    const float cx1 = std::min(x1, static_cast<float>(rect.x + rect.w));
    const float cy0 = std::max(y0, static_cast<float>(rect.y));
    const float cy1 = std::min(y1, static_cast<float>(rect.y + rect.h));
    if (!(cx0 < cx1 && cy0 < cy1)) return;
    auto corner = [&](float x, float y) {
        // Fractions are of the whole quad, not the cut, so the texture stays in place: cutting a
        // quad from 0 to 10 at 4 moves u by 0.4 of uAlongX.
        const float fx = (x - x0) / (x1 - x0), fy = (y - y0) / (y1 - y0);
        return FrameVertex{x, y, color, u + fx * uAlongX + fy * uAlongY, v + fx * vAlongX + fy * vAlongY};
    };
    const FrameVertex a = corner(cx0, cy0), b = corner(cx1, cy0), c = corner(cx1, cy1), d = corner(cx0, cy1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

bool UprightQuad::samplesTexelEdges(float texelsWide, float texelsHigh) const {
    // Only a whole number of texels a pixel, across and down, puts every sample at the same place
    // within its texel; then one pixel centre tells where that place is.
    constexpr float kNear = 1e-3f;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kNear; };
    const float centreX = std::floor(x0) + 0.5f, centreY = std::floor(y0) + 0.5f;
    const float fx = (centreX - x0) / (x1 - x0), fy = (centreY - y0) / (y1 - y0);
    const struct {
        float start, alongX, alongY, texels;
    } axes[] = {{u, uAlongX, uAlongY, texelsWide}, {v, vAlongX, vAlongY, texelsHigh}};
    for (const auto& axis : axes) {
        // Texels passed in one pixel step: 0.5 of a texture 64 texels wide, laid over 32 pixels,
        // gives 1.
        const float perPixelX = axis.alongX * axis.texels / (x1 - x0);
        const float perPixelY = axis.alongY * axis.texels / (y1 - y0);
        if (!whole(perPixelX) || !whole(perPixelY)) continue;
        // A whole number here is a texel edge. At one texel a pixel with u = 0, a quad starting at
        // 0 samples at 0.5, mid-texel, while one starting at 0.5 samples at 0, on an edge.
        if (whole((axis.start + fx * axis.alongX + fy * axis.alongY) * axis.texels)) return true;
    }
    return false;
}

PixelRect UprightQuad::seenPart(const SeenTexels& seen, float texelsWide, float texelsHigh) const {
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const PixelRect all{left, top, static_cast<int>(std::ceil(x1)) - left,
                        static_cast<int>(std::ceil(y1)) - top};
    // A turned texture has no separate span for each axis, and a zero step would make span()
    // divide by zero.
    if (uAlongY != 0 || vAlongX != 0 || uAlongX == 0 || vAlongY == 0) return all;
    const float uEnd = u + uAlongX, vEnd = v + vAlongY;
    // A mirrored quad has a negative step, hence min and max: u = 0.5 with a step of -0.25 over 64
    // texels covers texels 16 to 32.
    const int tx = static_cast<int>(std::floor(std::min(u, uEnd) * texelsWide));
    const int ty = static_cast<int>(std::floor(std::min(v, vEnd) * texelsHigh));
    const PixelRect texels{tx, ty, static_cast<int>(std::ceil(std::max(u, uEnd) * texelsWide)) - tx,
                           static_cast<int>(std::ceil(std::max(v, vEnd) * texelsHigh)) - ty};
    const PixelRect shown = seen.seenWithin(texels);
    if (shown.empty()) return {};
    // Back from texels to pixels, widened to whole pixels.
    const auto span = [](float from, float along, float texels, int start, int count, float p0, float p1) {
        // With u from 0 to 1 over 64 texels on pixels 100 to 164, 8 texels from 16 on give pixels
        // 116 to 124.
        const float a = p0 + (start / texels - from) / along * (p1 - p0);
        const float b = p0 + ((start + count) / texels - from) / along * (p1 - p0);
        return std::pair{static_cast<int>(std::floor(std::min(a, b))),
                         static_cast<int>(std::ceil(std::max(a, b)))};
    };
    const auto [sx0, sx1] = span(u, uAlongX, texelsWide, shown.x, shown.w, x0, x1);
    const auto [sy0, sy1] = span(v, vAlongY, texelsHigh, shown.y, shown.h, y0, y1);
    // The texels were widened outwards, so their pixels can reach past the quad and are cut back
    // to it.
    return PixelRect{sx0, sy0, sx1 - sx0, sy1 - sy0}.intersection(all);
}

} // namespace eng
