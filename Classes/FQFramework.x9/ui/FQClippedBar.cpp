/*
 * Keeps a frame-pixel clip box for a picture and draws the picture through the scissor rectangle
 * its subclass derives.
 */
#include "FQFramework.x9/ui/FQClippedBar.h"

#include "FQFramework.x9/ui/FQFrameClip.h"

void FQClippedBar::calculateClipRegion() {
    clipRect_ = FQFrameBox(*this);
}

void FQClippedBar::setPosition(eng::Vec2 position) {
    // The base class must move the node first, since the clip box is computed from its current
    // transform.
    lh::LevelSprite::setPosition(position);
    if (ready_) calculateClipRegion();
}

eng::Size FQClippedBar::scaledContentSize() const {
    const eng::Size size = contentSize();
    return {size.width * restScaleX_, size.height * restScaleY_};
}

void FQClippedBar::keepRestScale() {
    restScaleX_ = scaleX();
    restScaleY_ = scaleY();
}

void FQClippedBar::visitClipped(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    renderer.pushScissor(scissorRect());
    lh::LevelSprite::visit(renderer, parentToWorld);
    renderer.popScissor();
}
