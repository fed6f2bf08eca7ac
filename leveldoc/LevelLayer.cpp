/*
 * Makes a scene node from a parsed layer description; the position is not applied here but by
 * LevelLoader when it places the layer.
 */
#include "leveldoc/LevelLayer.h"

namespace lh {

LevelLayer* LevelLayer::create(const NodeDescription& description) {
    return eng::createAutoreleased(new LevelLayer, [&](LevelLayer* layer) {
        if (!layer->init()) return false;
        layer->takeDescription(description);
        layer->setName(description.uniqueName);
        layer->setTag(description.tag);
        layer->setZOrder(description.z);
        layer->setVisible(description.visible);
        return true;
    });
}

} // namespace lh
