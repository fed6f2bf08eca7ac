// A textured rectangle: a whole texture, a part of one, or a named sprite frame of a sheet.
// Drawn with its displayed colour and opacity, rotated and scaled by its node transform.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"

namespace eng {

class Sprite : public Node {
public:
    // An empty sprite (draws nothing until it gets a frame).
    static Sprite* create();
    // Files go through the texture cache; a missing picture is logged and yields none.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rectInPixels);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A name missing from the sprite frame cache is logged and yields none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Changes the picture; the content size becomes the frame's original size.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* spriteFrame() const { return frame_.get(); }
    Texture2D* texture() const { return frame_ ? frame_->texture() : nullptr; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode blendMode() const { return blend_; }

    bool hasColor() const override { return true; }

    // The drawn rectangle (the trimmed picture) in node points, and the texture coordinate at a
    // fraction (u to the right, v upward) of it.
    Rect quadRect() const;
    Vec2 texCoordAt(float u, float v) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace eng
