/*
 * Looks the name up through the layer's loader; a missing loader ends like a missing name, in a
 * warning and null.
 */
#include "scenes/FoundSprite.h"

#include "engine/Log.h"

lh::LevelSprite* foundSprite(const FQLayerLHPhysic& layer, const std::string& name) {
    lh::LevelSprite* sprite = layer.loader ? layer.loader->spriteWithUniqueName(name) : nullptr;
    if (!sprite) eng::logWarning("%s: uniqueName %s not found", layer.levelName.c_str(), name.c_str());
    return sprite;
}
