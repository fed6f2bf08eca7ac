// What the game's dialogs do with their documents: load one in the layer's four steps, lifted
// to the middle of a tall screen, and find its sprites by unique name.
#pragma once

#include <string>

#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
#include "leveldoc/LevelSprite.h"

// The dim sprite the dialog base moves below the dialog; it covers any screen and stays put.
inline constexpr const char* kDialogDimName = "bg";

// The four loading steps of `name`; on a tall design every sprite but the dim one moves up by
// the tall screen's offset, so the dialog sits in the middle as on the short one.
void loadDialogDocument(FQLayerLHPhysic& dialog, const std::string& name);

// The sprite, or none with one log line naming the document and the name.
lh::LevelSprite* dialogSprite(const FQLayerLHPhysic& dialog, const std::string& name);
template <class T> T* dialogSprite(const FQLayerLHPhysic& dialog, const std::string& name) {
    return dynamic_cast<T*>(dialogSprite(dialog, name));
}
