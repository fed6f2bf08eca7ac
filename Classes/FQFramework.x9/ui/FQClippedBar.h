// A picture drawn through a scissor rectangle cut from its frame box: what the progress bar and
// the progress timer share. Once ready, the box follows the picture when it moves.
#pragma once

#include "leveldoc/LevelSprite.h"

class FQClippedBar : public lh::LevelSprite {
public:
    void calculateClipRegion();
    void setPosition(eng::Vec2 position) override;
    using lh::LevelSprite::setPosition;
    // The content size at the scale the picture had when it was placed.
    eng::Size scaledContentSize() const;
    // The rectangle drawing lets through, in frame pixels.
    virtual eng::Rect scissorRect() const = 0;
    const eng::Rect& clipRect() const { return clipRect_; }

protected:
    // Keeps the scale the picture was placed at.
    void keepRestScale();
    // Draws the picture through scissorRect().
    void visitClipped(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld);

    eng::Rect clipRect_;
    float restScaleX_ = 1;
    float restScaleY_ = 1;
    bool ready_ = false;
};
