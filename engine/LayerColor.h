// A layer filled with one colour over its content size.
#pragma once

#include "engine/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // The window's size when no size is given.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool hasColor() const override { return true; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    LayerColor() = default;
    bool initWithColor(Color4B color, Size size);
};

} // namespace eng
