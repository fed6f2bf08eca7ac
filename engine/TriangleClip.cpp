/*
 * Cuts the triangle by one side of the rectangle after another. Each pass walks the corners the
 * pass before it left and writes a new list, so the two buffers take turns and the fourth pass
 * ends in the caller's array.
 */
#include "engine/TriangleClip.h"

#include <cmath>

namespace eng {
namespace {

uint8_t mix(uint8_t a, uint8_t b, float t) {
    // The difference is taken in int, so a falling channel works: 200 to 100 at a quarter gives
    // 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

FrameVertex between(const FrameVertex& a, const FrameVertex& b, float t) {
    return {a.x + (b.x - a.x) * t,
            a.y + (b.y - a.y) * t,
            {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
             mix(a.color.a, b.color.a, t)},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Keeps the part of the polygon where side(corner) >= 0; side is linear in x and y.
template <typename Side> int keepInside(const FrameVertex* in, int count, FrameVertex* out, Side side) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const FrameVertex& a = in[i];
        const FrameVertex& b = in[(i + 1) % count];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out[kept++] = a;
        // The new corner lies where the side value is zero: sa = 3 and sb = -1 give t = 3 / 4.
        if ((sa >= 0) != (sb >= 0)) out[kept++] = between(a, b, sa / (sa - sb));
    }
    return kept;
}

} // namespace

int clipTriangle(const FrameVertex (&triangle)[3], const PixelRect& rect,
                 FrameVertex (&polygon)[kMostClippedCorners]) {
    const float x0 = static_cast<float>(rect.x), x1 = static_cast<float>(rect.x + rect.w);
    const float y0 = static_cast<float>(rect.y), y1 = static_cast<float>(rect.y + rect.h);
    FrameVertex other[kMostClippedCorners];
    int count = keepInside(triangle, 3, other, [&](const FrameVertex& v) { return v.x - x0; });
    count = keepInside(other, count, polygon, [&](const FrameVertex& v) { return x1 - v.x; });
    count = keepInside(polygon, count, other, [&](const FrameVertex& v) { return v.y - y0; });
    count = keepInside(other, count, polygon, [&](const FrameVertex& v) { return y1 - v.y; });
    // A corner exactly on a side counts as inside and its crossings repeat it, so a triangle that
    // just touches may yield three coinciding corners.
    return count >= 3 ? count : 0;
}

} // namespace eng
