/*
 * Creates frames and checks that their region fits the texture before anything is stored. Both
 * factories end in init, which logs and refuses a bad region, so code that reads a frame later can
 * rely on a texture and a region inside it.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels) {
    // Untrimmed and unrotated: the offset is zero and the original size is the region's own.
    return create(texture, rectInPixels, false, {}, rectInPixels.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 Vec2 trimOffsetInPixels, Size originalSizeInPixels) {
    return createAutoreleased(new SpriteFrame, [&](SpriteFrame* f) {
        return f->init(texture, rectInPixels, rotated, trimOffsetInPixels, originalSizeInPixels);
    });
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 trimOffset,
                       Size originalSize) {
    if (!texture) {
        logError("SpriteFrame: no texture");
        return false;
    }
    // The space taken in the texture has the sides swapped when rotated: a 40 x 30 picture at x =
    // 100 reaches 130, too far for a texture 128 wide, though its height may fit.
    const float stored_w = rotated ? rect.size.height : rect.size.width;
    const float stored_h = rotated ? rect.size.width : rect.size.height;
    if (rect.minX() < 0 || rect.minY() < 0 || rect.size.width < 0 || rect.size.height < 0 ||
        rect.minX() + stored_w > texture->pixelsWide() || rect.minY() + stored_h > texture->pixelsHigh()) {
        logError("SpriteFrame: rectangle (%g, %g, %g, %g) lies outside the %d x %d texture", rect.minX(),
                 rect.minY(), rect.size.width, rect.size.height, texture->pixelsWide(),
                 texture->pixelsHigh());
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    trimOffset_ = trimOffset;
    originalSize_ = originalSize;
    return true;
}

Size SpriteFrame::originalSize() const {
    // Divided at each call, so the result follows the director's current scale factor.
    const float scale = Director::getInstance()->contentScaleFactor();
    return {originalSize_.width / scale, originalSize_.height / scale};
}

} // namespace eng
