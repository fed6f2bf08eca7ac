// A frame's draws as the SDL backend gathers them before handing them to SDL: vertices already in
// SDL's frame pixels (y down), one entry a drawTriangles call, so that two frames can be compared
// and only where they differ drawn again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace eng {

class ChangedTiles;
class Texture2D;

// Pixels of the frame, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const PixelRect& o) const;
    PixelRect intersection(const PixelRect& o) const;
    // The smallest rectangle holding both.
    PixelRect unionWith(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

struct FrameVertex {
    float x, y;
    Color4B color;
    float u, v;
};

struct FrameDraw {
    const Texture2D* texture; // null for colour fills
    uint64_t textureId;       // 0 for colour fills; never reused, unlike the pointer
    BlendMode blend;
    bool clipped;
    PixelRect clip;
    int firstIndex, indexCount;
    int firstVertex, vertexCount;
    PixelRect bounds; // every pixel the draw can touch, within its clip
    // Same texture, blend and clip: the two can go to SDL as one call.
    bool sameState(const FrameDraw& other) const;
};

struct FrameDraws {
    std::vector<FrameVertex> vertices;
    std::vector<int> indices; // into `vertices`, whole
    std::vector<FrameDraw> draws;
    Color4B clear;

    void reset(Color4B clearColour);
    void add(const Texture2D* texture, uint64_t textureId, BlendMode blend, bool clipped, PixelRect clip,
             const FrameVertex* vertices, int vertexCount, const int* indices, int indexCount);
    // The same picture drawn the same way.
    bool operator==(const FrameDraws& other) const;
    // The same but for corners that moved by no more than `shift` pixels either way.
    bool movedLessThan(const FrameDraws& other, float shift) const;
    // A few rectangles within `whole` outside which this frame shows what `before` showed; none
    // when the two are equal, `whole` when they may differ anywhere.
    std::vector<PixelRect> changedAreas(const FrameDraws& before, PixelRect whole) const;

    // Appends the parts inside the areas (which must not overlap) of the draw's triangles, three
    // corners a triangle; false, appending nothing, when the draw is to be drawn whole once an
    // area, clipped to it. Cut, a turned triangle may cover a pixel whose centre lies on its edge
    // differently, within the rasteriser's precision; shapes (whose edges often run through pixel
    // centres) and sprites whose texels a cut could shift stay whole.
    bool appendCutPieces(const FrameDraw& draw, std::span<const PixelRect> areas,
                         std::vector<FrameVertex>& out) const;

private:
    // The same draws of the same sizes in the same order, wherever their corners are.
    bool sameLayout(const FrameDraws& other) const;
    PixelRect triangleBounds(const FrameDraw& draw, int triangle) const;
    bool trianglesAlike(const FrameDraw& mine, int triangle, const FrameDraws& other,
                        const FrameDraw& theirs) const;
    // Marks the triangles of one draw and its counterpart of another frame that differ.
    void markChanges(const FrameDraw& mine, const FrameDraws& other, const FrameDraw& theirs,
                     ChangedTiles& tiles) const;
};

} // namespace eng
