/*
 * Fills the layer's content size with one colour, drawn as a single quad. Creation splits the
 * colour into the node's own colour and opacity, and draw() joins the displayed values again, so
 * later tinting or fading of the node shows without extra code.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace eng {

LayerColor* LayerColor::create(Color4B color) {
    const Size size = Director::getInstance()->winSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased(new LayerColor, [&](LayerColor* l) {
        return l->initWithColor(color, {width, height});
    });
}

bool LayerColor::initWithColor(Color4B color, Size size) {
    if (!Layer::init()) return false;
    // Must follow Layer::init(), which sets the window's size and would overwrite this one.
    setContentSize(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const Color3B c = displayedColor();
    const Color4B color{c.r, c.g, c.b, displayedOpacity()};
    const Vertex corners[4] = {
        {nodeToWorld.apply({0, 0}), {}, color},
        {nodeToWorld.apply({s.width, 0}), {}, color},
        {nodeToWorld.apply({s.width, s.height}), {}, color},
        {nodeToWorld.apply({0, s.height}), {}, color},
    };
    renderer.drawQuad(nullptr, corners);
}

} // namespace eng
