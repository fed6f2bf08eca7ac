#include "engine/Renderer.h"

#include "engine/Log.h"

namespace eng {

void Renderer::beginFrame(const AffineTransform& designToFrame, Size framePixels) {
    designToFrame_ = designToFrame;
    framePixels_ = framePixels;
    ENG_ASSERT(clips_.empty(), "Renderer::beginFrame: a scissor of the last frame was not popped");
    clips_.clear();
    onBeginFrame();
    applyScissor(false, {});
}

void Renderer::pushScissor(const Rect& framePixels) {
    const Rect clip = clips_.empty() ? framePixels : clips_.back().intersection(framePixels);
    clips_.push_back(clip);
    applyScissor(true, clip);
}

void Renderer::popScissor() {
    ENG_ASSERT(!clips_.empty(), "Renderer::popScissor: no scissor to pop");
    if (clips_.empty()) return;
    clips_.pop_back();
    applyScissor(!clips_.empty(), currentScissor());
}

void Renderer::drawQuad(const Texture2D* texture, const Vertex (&corners)[4], BlendMode blend) {
    // SDL's software backend draws a quad split from top-left to bottom-right with its exact scaled
    // blit; its triangle filler samples up to a texel off. The blit only suits pictures whose
    // texture axes follow the quad's (not the turned frames of an atlas).
    static constexpr int kBlitSplit[6] = {3, 0, 1, 3, 1, 2};
    static constexpr int kPlainSplit[6] = {0, 1, 2, 0, 2, 3};
    const bool axesFollow =
        corners[0].texCoord.x == corners[3].texCoord.x && corners[1].texCoord.x == corners[2].texCoord.x &&
        corners[0].texCoord.y == corners[1].texCoord.y && corners[3].texCoord.y == corners[2].texCoord.y;
    drawTriangles(texture, corners, axesFollow ? kBlitSplit : kPlainSplit, blend);
}

void NullRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex>,
                                 std::span<const int> indices, BlendMode blend) {
    draws_.push_back({texture, indices.size() / 3, clipDepth() > 0, currentScissor(), blend});
}

} // namespace eng
