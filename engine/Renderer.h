// The one drawing interface; backends: SDL2 (window or offscreen) and none (tests).
// Node coordinates are design points; the renderer maps them onto frame pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Texture2D;

enum class BlendMode { Alpha, Additive };

// One corner of a triangle: world design points, texture coordinates in [0, 1] (top-left origin)
// and a colour whose alpha is the opacity.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // `designToFrame` maps design points (y up) onto frame pixels (y up).
    void beginFrame(const AffineTransform& designToFrame, Size framePixels);
    virtual void endFrame() = 0;

    // Clipping in frame pixels (origin bottom-left); nested clips intersect.
    void pushScissor(const Rect& framePixels);
    void popScissor();
    int clipDepth() const { return static_cast<int>(clips_.size()); }
    // The rectangle that lets drawing through now; only meaningful when clipDepth() > 0.
    Rect currentScissor() const { return clips_.empty() ? Rect() : clips_.back(); }

    // Triangles given as index triples into `vertices`; a null texture fills with the colours.
    virtual void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;
    // A quad in the corner order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(const Texture2D* texture, const Vertex (&corners)[4], BlendMode blend = BlendMode::Alpha);

    // False when the next frame would draw nothing anyway, so nodes need not make their triangles.
    virtual bool drawsNextFrame() const { return true; }

    // Called when a texture dies so a backend can drop what it made from it.
    virtual void releaseTexture(const Texture2D&) {}

    const AffineTransform& designToFrame() const { return designToFrame_; }
    Size framePixels() const { return framePixels_; }

protected:
    virtual void onBeginFrame() {}
    // The clip to apply from now on, or none when `clipped` is false.
    virtual void applyScissor(bool clipped, const Rect& framePixels) = 0;

private:
    AffineTransform designToFrame_;
    Size framePixels_;
    std::vector<Rect> clips_;
};

// Draws nothing; records what was asked so tests can read the draws of the last frame.
class NullRenderer : public Renderer {
public:
    struct Draw {
        const Texture2D* texture;
        std::size_t triangles;
        bool clipped;
        Rect scissor;
        BlendMode blend;
    };

    void endFrame() override {}
    void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    const std::vector<Draw>& draws() const { return draws_; }

protected:
    void onBeginFrame() override { draws_.clear(); }
    void applyScissor(bool, const Rect&) override {}

private:
    std::vector<Draw> draws_;
};

} // namespace eng
