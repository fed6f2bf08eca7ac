// The one drawing interface; backends: SDL2 (window or offscreen) and none (tests).
// Node coordinates are design points; the renderer maps them onto frame pixels.
#pragma once

#include "engine/Geometry.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;

    // `designToFrame` maps design points (y up) onto frame pixels (y up).
    virtual void beginFrame(const AffineTransform& designToFrame, Size framePixels) = 0;
    virtual void endFrame() = 0;

    // Clipping in frame pixels (origin bottom-left); nested clips intersect.
    virtual void pushScissor(const Rect& framePixels) = 0;
    virtual void popScissor() = 0;

    const AffineTransform& designToFrame() const { return designToFrame_; }

protected:
    AffineTransform designToFrame_;
};

// Draws nothing; keeps the clip stack so nodes that clip behave alike in tests.
class NullRenderer : public Renderer {
public:
    void beginFrame(const AffineTransform& designToFrame, Size) override { designToFrame_ = designToFrame; }
    void endFrame() override {}
    void pushScissor(const Rect&) override { ++clipDepth_; }
    void popScissor() override { --clipDepth_; }
    int clipDepth() const { return clipDepth_; }

private:
    int clipDepth_ = 0;
};

} // namespace eng
