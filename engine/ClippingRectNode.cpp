/*
 * Wraps the node's ordinary visit in a scissor rectangle, so the clip covers the node and its
 * children.
 */
#include "engine/ClippingRectNode.h"

#include "engine/Renderer.h"

namespace eng {

ClippingRectNode* ClippingRectNode::create(const Rect& clippingRegion) {
    return createAutoreleased(new ClippingRectNode, [&](ClippingRectNode* n) {
        n->region_ = clippingRegion;
        return n->init();
    });
}

void ClippingRectNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform toFrame =
        renderer.designToFrame().concat(parentToWorld.concat(nodeToParentTransform()));
    // Each push needs its pop after the visit, or the clip would go on to cut nodes drawn later.
    renderer.pushScissor(toFrame.applyToRect(region_));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

} // namespace eng
