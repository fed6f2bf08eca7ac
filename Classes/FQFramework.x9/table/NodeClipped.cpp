/*
 * Clips a node by turning its box into frame-pixel scissor rectangles and visiting the node once
 * through each of them. visit asks scissorRects for the passes on every draw, so the clip follows
 * the node as it moves, while the frame ratio is read once in init.
 */
#include "FQFramework.x9/table/NodeClipped.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/ui/FQFrameClip.h"
#include "engine/Renderer.h"

NodeClipped* NodeClipped::create() {
    return eng::createAutoreleased(new NodeClipped, [](NodeClipped* node) { return node->init(); });
}

bool NodeClipped::init() {
    if (!eng::Node::init()) return false;
    const eng::Vec2 ratio = FQFrameRatio();
    frameRatioX_ = ratio.x;
    frameRatioY_ = ratio.y;
    masked_ = false;
    return true;
}

void NodeClipped::setClippingMask(std::span<const eng::Rect> rects) {
    // Rectangles past the limit are dropped. An empty span still sets masked_, which gives no
    // passes, so nothing is drawn.
    maskRectCount_ = static_cast<int>(std::min<std::size_t>(rects.size(), kMaxMaskRects));
    std::copy_n(rects.begin(), maskRectCount_, maskRects_);
    masked_ = true;
}

std::vector<eng::Rect> NodeClipped::scissorRects() const {
    const eng::Rect world = FQWorldBox(*this);
    const float originX = world.origin.x * frameRatioX_;
    const float originY = world.origin.y * frameRatioY_;
    if (!masked_)
        return {
            eng::Rect(originX, originY, world.size.width * frameRatioX_, world.size.height * frameRatioY_)};
    std::vector<eng::Rect> passes;
    passes.reserve(static_cast<std::size_t>(maskRectCount_));
    for (int i = 0; i < maskRectCount_; ++i) {
        const eng::Rect& mask = maskRects_[i];
        // Origins round to the nearest pixel and sizes go up to the next whole one: an origin of
        // 10.6 becomes 11, a width of 20.3 becomes 21 and a width of 20 also becomes 21.
        passes.emplace_back(std::trunc(mask.origin.x * frameRatioX_ + originX + 0.5f),
                            std::trunc(mask.origin.y * frameRatioY_ + originY + 0.5f),
                            std::trunc(frameRatioX_ * mask.size.width + 1),
                            std::trunc(frameRatioY_ * mask.size.height + 1));
    }
    return passes;
}

void NodeClipped::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    for (const eng::Rect& pass : scissorRects()) {
        renderer.pushScissor(pass);
        eng::Node::visit(renderer, parentToWorld);
        renderer.popScissor();
    }
}
