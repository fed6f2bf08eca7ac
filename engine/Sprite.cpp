/*
 * Builds sprites and turns their frame into a textured quad. The factories that take a file or a
 * texture all end in createWithSpriteFrame, so a sprite of a whole picture also carries a frame,
 * one that covers the full texture. Drawing takes the corners from quadRect and the matching
 * texture coordinates from texCoordAt. Both are worked out from the current frame at each draw, so
 * a new frame or flip shows at the next one without any cached geometry to refresh.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite* Sprite::create() {
    return createAutoreleased(new Sprite, [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rectInPixels) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rectInPixels) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect({}, texture->contentSizeInPixels()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture) return nullptr;
    // SpriteFrame::init rejects a rectangle outside the texture; the null check in
    // createWithSpriteFrame then passes that failure on.
    return createWithSpriteFrame(SpriteFrame::create(texture, rectInPixels));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createAutoreleased(new Sprite, [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        logError("Sprite: sprite frame %s not found", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Sets the centre anchor before the frame brings in the content size.
    init();
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The original size, not the trimmed one, so frames of one animation trimmed differently keep
    // the same node size and anchor point.
    setContentSize(frame ? frame->originalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        logError("Sprite: sprite frame %s not found", frameName.c_str());
        // An unknown name leaves the current picture in place.
        return;
    }
    setSpriteFrame(frame);
}

Rect Sprite::quadRect() const {
    if (!frame_) return {};
    // With scale 2, a 40 x 20 stored part at trim (10, 5) of a 100 x 60 original gives x = 10 / 2
    // = 5, y = (60 - 5 - 20) / 2 = 17.5 and a size of 20 x 10 points.
    const float scale = Director::getInstance()->contentScaleFactor();
    const Rect& r = frame_->rectInPixels();
    const Vec2 trim = frame_->trimOffsetInPixels();
    const Size original = frame_->originalSizeInPixels();
    // Atlas offsets count from the top; node space counts from the bottom.
    return Rect(trim.x / scale, (original.height - trim.y - r.size.height) / scale, r.size.width / scale,
                r.size.height / scale);
}

Vec2 Sprite::texCoordAt(float u, float v) const {
    if (!frame_) return {};
    // A flip only mirrors the fraction that is looked up; the corners of the quad stay where they
    // are.
    if (flipX_) u = 1 - u;
    if (flipY_) v = 1 - v;
    const Rect& r = frame_->rectInPixels();
    const float w = static_cast<float>(frame_->texture()->pixelsWide());
    const float h = static_cast<float>(frame_->texture()->pixelsHigh());
    // Texture rows run downward while v runs upward, hence 1 - v here. In the rotated case v runs
    // along the region's width instead: a 40 x 30 picture stored at (10, 20) has its bottom-left
    // corner at pixel (10, 20) and its top-left corner at (40, 20).
    if (!frame_->isRotated())
        return {(r.minX() + u * r.size.width) / w, (r.minY() + (1 - v) * r.size.height) / h};
    // Stored turned clockwise: the picture's left edge is the region's top, its bottom the left.
    return {(r.minX() + v * r.size.height) / w, (r.minY() + u * r.size.width) / h};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_) return;
    const Rect q = quadRect();
    const Color3B c = displayedColor();
    const Color4B color{c.r, c.g, c.b, displayedOpacity()};
    // Counterclockwise from the bottom-left in node space; each position must stay paired with the
    // fraction of the same corner.
    const Vertex corners[4] = {
        {nodeToWorld.apply({q.minX(), q.minY()}), texCoordAt(0, 0), color},
        {nodeToWorld.apply({q.maxX(), q.minY()}), texCoordAt(1, 0), color},
        {nodeToWorld.apply({q.maxX(), q.maxY()}), texCoordAt(1, 1), color},
        {nodeToWorld.apply({q.minX(), q.maxY()}), texCoordAt(0, 1), color},
    };
    renderer.drawQuad(frame_->texture(), corners, blend_);
}

} // namespace eng
