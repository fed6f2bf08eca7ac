// A picture inside a texture. Rectangles are in texture pixels with the origin at the top-left,
// as atlas files give them. `rect` has the picture's own (unrotated) width and height; a rotated
// frame is stored turned 90 degrees clockwise, so it covers rect.height x rect.width in the texture.
// A trimmed frame keeps its original size; `trimOffset` is where the stored part's top-left
// corner lies inside the original.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                               Vec2 trimOffsetInPixels, Size originalSizeInPixels);

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 trimOffsetInPixels() const { return trimOffset_; }
    Size originalSizeInPixels() const { return originalSize_; }
    // The original size in points.
    Size originalSize() const;

private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 trimOffset, Size originalSize);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 trimOffset_;
    Size originalSize_;
};

} // namespace eng
