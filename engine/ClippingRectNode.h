// Lets its own drawing and its children's through only inside a rectangle of its own space.
// The rectangle's box in the world is turned into frame pixels with the renderer's
// design-to-frame transform; clips inside clips intersect.
#pragma once

#include "engine/Node.h"

namespace eng {

class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create(const Rect& clippingRegion);
    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& clippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    ClippingRectNode() = default;
    Rect region_;
    bool enabled_ = true;
};

} // namespace eng
