#include "FrameSkippingRenderer.h"

void FrameSkippingRenderer::onBeginFrame() {
    drawing_ = drawNext_;
    if (!drawing_) return;
    // Drawn in parts over the last saved one, a frame could differ by a level here and there from
    // the same frame of a run that saved others; whole, it is the same picture in every run.
    target_->invalidate();
    target_->beginFrame(designToFrame(), framePixels());
}

void FrameSkippingRenderer::endFrame() {
    if (!drawing_) return;
    target_->endFrame();
    ++framesDrawn_;
    drawing_ = false;
}

void FrameSkippingRenderer::drawTriangles(const eng::Texture2D* texture,
                                          std::span<const eng::Vertex> vertices, std::span<const int> indices,
                                          eng::BlendMode blend) {
    if (drawing_) target_->drawTriangles(texture, vertices, indices, blend);
}

void FrameSkippingRenderer::applyScissor(bool clipped, const eng::Rect& framePixels) {
    if (!drawing_) return;
    // The clip handed down is already the intersection of every pushed one.
    while (target_->clipDepth() > 0)
        target_->popScissor();
    if (clipped) target_->pushScissor(framePixels);
}
