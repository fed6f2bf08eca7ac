// A frame's draws as the SDL backend gathers them before handing them to SDL: vertices already in
// SDL's frame pixels (y down), one entry a drawTriangles call, so that two frames can be compared.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace eng {

class Texture2D;

// Pixels of the frame, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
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
};

} // namespace eng
