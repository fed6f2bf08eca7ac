// A frame's draws as the SDL backend gathers them before handing them to SDL: vertices already in
// SDL's frame pixels (y down), one entry a drawTriangles call, so that two frames can be compared
// and only where they differ drawn again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace eng {

class ChangedTiles;
class SeenTexels;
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

// A change too small to be seen: a sprite's corners moved by no more than `shift` pixels either
// way and its colour by no more than `shade` levels, on the same part of its texture.
struct UnseenChange {
    float shift = 0;
    int shade = 0;
};

// A sprite's rectangle (four corners of its own) left on screen as it was, its change unseen.
struct KeptPiece {
    std::size_t draw;
    int firstVertex, shownFirstVertex; // its corners in this frame and in the one shown
    PixelRect reach;                   // where it is in either
};

// What to draw again to show a frame over the one shown.
struct FrameChanges {
    // A few rectangles that do not overlap, outside which the frame shows what the one shown did;
    // none when nothing is worth drawing.
    std::vector<PixelRect> areas;
    // Pieces whose change is unseen and which no area touches.
    std::vector<KeptPiece> kept;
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
    // The areas within `whole` to draw again to show this frame over `shown`, `whole` alone when
    // most of it changed. A sprite whose change is `unseen` is drawn only if an area touches it,
    // and then where it is in both frames; otherwise it is kept as shown.
    FrameChanges changesFrom(const FrameDraws& shown, PixelRect whole, UnseenChange unseen = {}) const;
    // Makes this frame what the screen shows once the changes' areas are drawn over `shown`: the
    // kept pieces as `shown` has them, so that their slow changes add up until they are seen.
    void keepShownPieces(const FrameDraws& shown, const std::vector<KeptPiece>& kept);

    // Appends the parts inside the areas (which must not overlap) of the draw's triangles, three
    // corners a triangle; false, appending nothing, when the draw is to be drawn whole once an
    // area, clipped to it. Cut, a turned triangle may cover a pixel whose centre lies on its edge
    // differently, within the rasteriser's precision; shapes (whose edges often run through pixel
    // centres) and sprites whose texels a cut could shift stay whole.
    // With the texture's `seen` texels, a sprite's rectangle is cut to the part that shows.
    bool appendCutPieces(const FrameDraw& draw, std::span<const PixelRect> areas,
                         std::vector<FrameVertex>& out, const SeenTexels* seen = nullptr) const;
    // Whether one of the draw's rectangles, of full alpha and inside its clip, holds the whole
    // area: drawn with an opaque texture, nothing beneath it shows there.
    bool fullAlphaRectangleHolds(const FrameDraw& draw, const PixelRect& area) const;
    // Appends the corner indices of the draw's triangles that may touch the area, in order.
    void appendTrianglesTouching(const FrameDraw& draw, const PixelRect& area, std::vector<int>& out) const;

private:
    // The same draws of the same sizes in the same order, wherever their corners are.
    bool sameLayout(const FrameDraws& other) const;
    PixelRect triangleBounds(const FrameDraw& draw, int triangle) const;
    bool trianglesAlike(const FrameDraw& mine, int triangle, const FrameDraws& other,
                        const FrameDraw& theirs) const;
    // Whether the triangles `triangle` and the next are a rectangle of four corners of its own.
    bool ownQuad(const FrameDraw& draw, int triangle) const;
    // Whether the rectangles at `triangle` of both draws (each `ownQuad`) differ by an unseen change.
    bool quadChangeUnseen(const FrameDraw& mine, int triangle, const FrameDraws& other,
                          const FrameDraw& theirs, UnseenChange unseen) const;
    // Marks the triangles of one draw and its counterpart of another frame that differ; the
    // rectangles whose change is unseen become candidates instead.
    void markChanges(std::size_t draw, const FrameDraws& other, const FrameDraw& theirs, UnseenChange unseen,
                     ChangedTiles& tiles, std::vector<KeptPiece>& candidates) const;
};

} // namespace eng
