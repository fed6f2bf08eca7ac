/*
 * Gathers a frame's draws into shared vertex and index lists and works out how little of the
 * screen must be drawn again to get from one frame to the next. `add` fills the lists;
 * `changesFrom` pairs the draws with those of the shown frame, marks tiles where triangles differ
 * and sets aside sprites whose change is too small to see. `keepShownPieces` then needs that same
 * shown frame, because the pieces hold positions in both vertex lists. The remaining methods pick
 * the triangles or cut parts to draw for given areas.
 */
#include "engine/FrameDraws.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/ChangedTiles.h"
#include "engine/Texture2D.h"
#include "engine/TriangleClip.h"
#include "engine/UprightQuad.h"

namespace eng {
namespace {
// Redrawing most of the frame in pieces costs more than drawing it whole.
constexpr int kMostChangedShare = 3; // quarters
} // namespace

// Right and bottom edges are exclusive, so rectangles that only share an edge do not intersect: x
// 0 with w 10 misses x 10.
bool PixelRect::intersects(const PixelRect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

PixelRect PixelRect::intersection(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Without an overlap the size is clamped to 0 but the position is meaningless, so callers have
    // to test `empty()`.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect PixelRect::unionWith(const PixelRect& o) const {
    // An empty rectangle is left out, or its position would stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool FrameDraw::sameState(const FrameDraw& other) const {
    // The clip counts only when both draws are clipped; otherwise the stored rectangle has no
    // effect.
    return textureId == other.textureId && blend == other.blend && clipped == other.clipped &&
           (!clipped || clip == other.clip);
}

void FrameDraws::reset(Color4B clearColour) {
    vertices.clear();
    indices.clear();
    draws.clear();
    clear = clearColour;
}

// Needs at least one vertex, since the bounds start from `added[0]`. The given indices count from
// the call's own first vertex and are shifted to the whole list: with 4 vertices already there,
// index 2 becomes 6.
void FrameDraws::add(const Texture2D* texture, uint64_t textureId, BlendMode blend, bool clipped,
                     PixelRect clip, const FrameVertex* added, int vertexCount, const int* addedIndices,
                     int indexCount) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), added, added + vertexCount);
    const int firstIndex = static_cast<int>(indices.size());
    for (int i = 0; i < indexCount; ++i)
        indices.push_back(base + addedIndices[i]);
    float minX = added[0].x, maxX = added[0].x, minY = added[0].y, maxY = added[0].y;
    for (int i = 1; i < vertexCount; ++i) {
        minX = std::min(minX, added[i].x), maxX = std::max(maxX, added[i].x);
        minY = std::min(minY, added[i].y), maxY = std::max(maxY, added[i].y);
    }
    // Rounded outwards so that partly covered pixels count: x from 1.2 to 3.5 gives x 1 and w 3,
    // pixels 1 to 3.
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    PixelRect bounds{x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
    if (clipped) bounds = bounds.intersection(clip);
    draws.push_back(
        {texture, textureId, blend, clipped, clip, firstIndex, indexCount, base, vertexCount, bounds});
}

bool FrameDraws::sameLayout(const FrameDraws& other) const {
    if (clear != other.clear || draws.size() != other.draws.size()) return false;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const FrameDraw& a = draws[i];
        const FrameDraw& b = other.draws[i];
        if (!a.sameState(b) || a.indexCount != b.indexCount || a.vertexCount != b.vertexCount) return false;
    }
    // Draws of the same sizes in the same order sit at the same places of both lists.
    return indices == other.indices && vertices.size() == other.vertices.size();
}

bool FrameDraws::operator==(const FrameDraws& other) const {
    // The layout is checked first, which makes both vertex lists equally long before their bytes
    // are compared.
    return sameLayout(other) &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(FrameVertex)) == 0;
}

PixelRect FrameDraws::triangleBounds(const FrameDraw& draw, int triangle) const {
    const int* corner = &indices[draw.firstIndex + 3 * triangle];
    const FrameVertex &a = vertices[corner[0]], &b = vertices[corner[1]], &c = vertices[corner[2]];
    const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
    const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
    const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
    const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
    const PixelRect bounds{x0, y0, x1 - x0, y1 - y0};
    return draw.clipped ? bounds.intersection(draw.clip) : bounds;
}

bool FrameDraws::trianglesAlike(const FrameDraw& mine, int triangle, const FrameDraws& other,
                                const FrameDraw& theirs) const {
    // Compares position, colour and texture coordinates byte by byte, so even a tiny difference
    // counts here; `quadChangeUnseen` is what tolerates small ones.
    for (int corner = 0; corner < 3; ++corner) {
        const int at = indices[mine.firstIndex + 3 * triangle + corner];
        const int otherAt = other.indices[theirs.firstIndex + 3 * triangle + corner];
        // Indices count from the start of the whole list, which differs when earlier draws did.
        if (at - mine.firstVertex != otherAt - theirs.firstVertex ||
            std::memcmp(&vertices[at], &other.vertices[otherAt], sizeof(FrameVertex)) != 0)
            return false;
    }
    return true;
}

bool FrameDraws::ownQuad(const FrameDraw& draw, int triangle) const {
    // Two triangles use four vertices, so triangle t of such a draw starts at vertex 2 * t:
    // triangle 4 owns vertices 8 to 11. If a corner index falls outside those four, a vertex may
    // be shared with another piece and could not be kept back on its own.
    const int first = draw.firstVertex + 2 * triangle;
    if (triangle % 2 != 0 || draw.indexCount % 6 != 0 || first + 4 > draw.firstVertex + draw.vertexCount)
        return false;
    const int* corner = &indices[draw.firstIndex + 3 * triangle];
    return std::all_of(corner, corner + 6, [&](int at) { return at >= first && at < first + 4; });
}

bool FrameDraws::quadChangeUnseen(const FrameDraw& mine, int triangle, const FrameDraws& other,
                                  const FrameDraw& theirs, UnseenChange unseen) const {
    const int* myCorners = &indices[mine.firstIndex + 3 * triangle];
    const int* theirCorners = &other.indices[theirs.firstIndex + 3 * triangle];
    for (int i = 0; i < 6; ++i)
        if (myCorners[i] - mine.firstVertex != theirCorners[i] - theirs.firstVertex) return false;
    const auto near = [&](uint8_t a, uint8_t b) { return std::abs(a - b) <= unseen.shade; };
    const int first = mine.firstVertex + 2 * triangle, theirFirst = theirs.firstVertex + 2 * triangle;
    for (int i = 0; i < 4; ++i) {
        const FrameVertex& a = vertices[first + i];
        const FrameVertex& b = other.vertices[theirFirst + i];
        const bool moved = std::abs(a.x - b.x) > unseen.shift || std::abs(a.y - b.y) > unseen.shift;
        const bool shaded = !near(a.color.r, b.color.r) || !near(a.color.g, b.color.g) ||
                            !near(a.color.b, b.color.b) || !near(a.color.a, b.color.a);
        // Texture coordinates must match exactly, since another part of the texture is another
        // picture however small the step. Movement is judged for each axis on its own.
        if (a.u != b.u || a.v != b.v || moved || shaded)
            return false;
    }
    return true;
}

void FrameDraws::markChanges(std::size_t draw, const FrameDraws& other, const FrameDraw& theirs,
                             UnseenChange unseen, ChangedTiles& tiles,
                             std::vector<KeptPiece>& candidates) const {
    const FrameDraw& mine = draws[draw];
    const int myTriangles = mine.indexCount / 3, theirTriangles = theirs.indexCount / 3;
    // Draws in different states have no triangles in common, so 0 sends all triangles of both to
    // the loops at the end.
    const int alike = mine.sameState(theirs) ? std::min(myTriangles, theirTriangles) : 0;
    for (int t = 0; t < alike; ++t) {
        // Both triangles of a rectangle are judged together, because it can only be kept or
        // redrawn as a whole.
        const bool quad = t + 1 < alike && ownQuad(mine, t) && other.ownQuad(theirs, t);
        const int last = quad ? t + 1 : t;
        bool same = true;
        for (int k = t; k <= last; ++k)
            same = same && trianglesAlike(mine, k, other, theirs);
        if (same) {
            t = last;
            continue;
        }
        if (quad && quadChangeUnseen(mine, t, other, theirs, unseen)) {
            const PixelRect reach = triangleBounds(mine, t)
                                        .unionWith(triangleBounds(mine, t + 1))
                                        .unionWith(other.triangleBounds(theirs, t))
                                        .unionWith(other.triangleBounds(theirs, t + 1));
            candidates.push_back({draw, mine.firstVertex + 2 * t, theirs.firstVertex + 2 * t, reach});
        } else {
            for (int k = t; k <= last; ++k) {
                // Both places are marked: the new one to draw the triangle, the old one to uncover
                // what lay beneath it.
                tiles.mark(triangleBounds(mine, k));
                tiles.mark(other.triangleBounds(theirs, k));
            }
        }
        t = last;
    }
    for (int t = alike; t < myTriangles; ++t)
        tiles.mark(triangleBounds(mine, t));
    for (int t = alike; t < theirTriangles; ++t)
        tiles.mark(other.triangleBounds(theirs, t));
}

FrameChanges FrameDraws::changesFrom(const FrameDraws& shown, PixelRect whole, UnseenChange unseen) const {
    // The clear colour shows wherever nothing is drawn, so a new one changes the whole frame.
    if (clear != shown.clear) return {{whole}, {}};
    ChangedTiles tiles(whole);
    std::vector<KeptPiece> candidates;
    // Draws are paired in order: the same number pair one for one, otherwise from both ends while
    // they are drawn the same way. A pixel that no changed triangle of either frame touches is then
    // drawn by the same triangles in the same order.
    const std::size_t mine = draws.size(), theirs = shown.draws.size();
    std::size_t head = std::min(mine, theirs), tail = 0;
    if (mine != theirs) {
        head = 0;
        while (head < std::min(mine, theirs) && draws[head].sameState(shown.draws[head]))
            ++head;
        // Limiting the tail to what the head left keeps a draw from being paired twice. With A B C
        // shown and A X B C now, all in different states, the head is 1 and the tail 2, so only X
        // is left over and marked by its bounds.
        while (tail < std::min(mine, theirs) - head &&
               draws[mine - 1 - tail].sameState(shown.draws[theirs - 1 - tail]))
            ++tail;
    }
    for (std::size_t i = 0; i < head; ++i)
        markChanges(i, shown, shown.draws[i], unseen, tiles, candidates);
    for (std::size_t i = 1; i <= tail; ++i)
        markChanges(mine - i, shown, shown.draws[theirs - i], unseen, tiles, candidates);
    for (std::size_t i = head; i < mine - tail; ++i)
        tiles.mark(draws[i].bounds);
    for (std::size_t i = head; i < theirs - tail; ++i)
        tiles.mark(shown.draws[i].bounds);
    // A piece an area touches is drawn there as it is now, so it is drawn anew wherever it was.
    for (bool grew = true; grew;) {
        // Marking one candidate's reach can make the areas touch another candidate already passed
        // over, so the passes repeat until one marks nothing.
        grew = false;
        for (std::size_t i = 0; i < candidates.size();) {
            if (tiles.touches(candidates[i].reach)) {
                tiles.mark(candidates[i].reach);
                // The last candidate fills the gap, and `i` stays where it is so that this one is
                // tested too.
                candidates[i] = candidates.back();
                candidates.pop_back();
                grew = true;
            } else {
                ++i;
            }
        }
    }
    // The kept pieces are returned even with nothing to draw, since `keepShownPieces` still has to
    // restore their shown corners.
    if (!tiles.any()) return {{}, std::move(candidates)};
    std::vector<PixelRect> areas = tiles.areas();
    long changed = 0;
    for (const PixelRect& area : areas)
        changed += static_cast<long>(area.w) * area.h;
    // For a 640 by 960 frame the limit is 460800 changed pixels. Above it nothing is kept, as
    // everything is drawn at its new place.
    if (changed * 4 > static_cast<long>(whole.w) * whole.h * kMostChangedShare) return {{whole}, {}};
    return {std::move(areas), std::move(candidates)};
}

void FrameDraws::keepShownPieces(const FrameDraws& shown, const std::vector<KeptPiece>& kept) {
    for (const KeptPiece& piece : kept) {
        // The next comparison thus measures from what is on screen. With a shift limit of 0.1 and
        // 0.04 of movement a frame, two frames are kept and the third, 0.12 away, is drawn.
        std::copy_n(shown.vertices.begin() + piece.shownFirstVertex, 4, vertices.begin() + piece.firstVertex);
        // The restored corners may lie outside the bounds computed by `add`, so these grow to
        // include them.
        draws[piece.draw].bounds = draws[piece.draw].bounds.unionWith(piece.reach);
    }
}

bool FrameDraws::appendCutPieces(const FrameDraw& draw, std::span<const PixelRect> areas,
                                 std::vector<FrameVertex>& out, const SeenTexels* seen) const {
    if (!draw.texture) return false;
    const std::size_t before = out.size();
    const float wide = static_cast<float>(draw.texture->pixelsWide());
    const float high = static_cast<float>(draw.texture->pixelsHigh());
    // Triangles are taken in pairs when their number is even; a pair that is no upright rectangle
    // is still cut, one triangle at a time.
    const bool quads = draw.indexCount % 6 == 0;
    const int corners = quads ? 6 : 3;
    for (int t = 0; t < draw.indexCount / 3; t += corners / 3) {
        PixelRect bounds = triangleBounds(draw, t);
        if (quads) bounds = bounds.unionWith(triangleBounds(draw, t + 1));
        if (std::none_of(areas.begin(), areas.end(),
                         [&](const PixelRect& area) { return bounds.intersects(area); }))
            continue;
        const int* first = &indices[draw.firstIndex + 3 * t];
        FrameVertex piece[6];
        for (int i = 0; i < corners; ++i)
            piece[i] = vertices[first[i]];
        const std::optional<UprightQuad> quad = quads ? UprightQuad::of(piece) : std::nullopt;
        if (quad && quad->samplesTexelEdges(wide, high)) {
            // Takes back only what this call appended; pieces the caller had in `out` before stay.
            out.resize(before);
            return false;
        }
        // A rectangle draws nothing where it samples only clear texels.
        const PixelRect drawn = quad && seen ? quad->seenPart(*seen, wide, high) : bounds;
        for (const PixelRect& area : areas) {
            const PixelRect part = quad ? area.intersection(drawn) : area;
            if (!bounds.intersects(part)) continue;
            // A piece inside one area goes as it is: only cut ones get new corners.
            if (bounds.intersection(part) == bounds) {
                // Since the areas do not overlap, no other one can hold a part of this piece. The
                // bounds were already cut to the draw's clip, so the corners copied here may reach
                // past it and the clip still has to be applied when drawing.
                out.insert(out.end(), piece, piece + corners);
                break;
            }
            if (quad) {
                quad->appendCut(part, out);
                continue;
            }
            for (int k = 0; k < corners / 3; ++k) {
                const FrameVertex triangle[3] = {piece[3 * k], piece[3 * k + 1], piece[3 * k + 2]};
                FrameVertex polygon[kMostClippedCorners];
                const int count = clipTriangle(triangle, area, polygon);
                // The cut polygon is split into a fan around its first corner: 5 corners give 3
                // triangles, fewer than 3 give none.
                for (int i = 1; i + 1 < count; ++i)
                    out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
            }
        }
    }
    return true;
}

bool FrameDraws::fullAlphaRectangleHolds(const FrameDraw& draw, const PixelRect& area) const {
    // The area must lie wholly inside the clip, or part of the rectangle would be missing there.
    if (draw.indexCount % 6 != 0 || (draw.clipped && draw.clip.intersection(area) != area)) return false;
    for (int t = 0; t < draw.indexCount / 3; t += 2) {
        const int* first = &indices[draw.firstIndex + 3 * t];
        FrameVertex corners[6];
        for (int i = 0; i < 6; ++i)
            corners[i] = vertices[first[i]];
        const std::optional<UprightQuad> quad = UprightQuad::of(corners);
        // A single rectangle has to cover the area; two that cover it only together do not count.
        if (quad && quad->color.a == 255 && quad->x0 <= area.x && quad->y0 <= area.y &&
            quad->x1 >= area.x + area.w && quad->y1 >= area.y + area.h)
            return true;
    }
    return false;
}

void FrameDraws::appendTrianglesTouching(const FrameDraw& draw, const PixelRect& area,
                                         std::vector<int>& out) const {
    for (int t = 0; t < draw.indexCount / 3; ++t)
        if (triangleBounds(draw, t).intersects(area)) {
            const int* corner = &indices[draw.firstIndex + 3 * t];
            out.insert(out.end(), corner, corner + 3);
        }
}

} // namespace eng
