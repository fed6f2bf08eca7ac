// The screens find their document's sprites by unique name; a name the document lacks is logged
// once with the document's name, and the caller skips the step that needed it.
#pragma once

#include <string>

#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
#include "leveldoc/LevelSprite.h"

lh::LevelSprite* foundSprite(const FQLayerLHPhysic& layer, const std::string& name);
