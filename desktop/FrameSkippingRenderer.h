// A headless run draws only the frames it saves: the scene is still walked for the others, but
// its nodes make no triangles, and only chosen frames reach the SDL backend it holds.
#pragma once

#include <memory>

#include "engine/SdlRenderer.h"

class FrameSkippingRenderer : public eng::Renderer {
public:
    explicit FrameSkippingRenderer(std::unique_ptr<eng::SdlRenderer> target) : target_(std::move(target)) {}

    // Whether the next frame is drawn; until changed, every frame is.
    void drawNextFrame(bool draw) { drawNext_ = draw; }
    bool drawsNextFrame() const override { return drawNext_; }
    eng::SdlRenderer& target() { return *target_; }
    long framesDrawn() const { return framesDrawn_; }

    void endFrame() override;
    void drawTriangles(const eng::Texture2D* texture, std::span<const eng::Vertex> vertices,
                       std::span<const int> indices, eng::BlendMode blend) override;
    void releaseTexture(const eng::Texture2D& texture) override { target_->releaseTexture(texture); }

protected:
    void onBeginFrame() override;
    void applyScissor(bool clipped, const eng::Rect& framePixels) override;

private:
    std::unique_ptr<eng::SdlRenderer> target_;
    bool drawNext_ = true;
    bool drawing_ = false;
    long framesDrawn_ = 0;
};
