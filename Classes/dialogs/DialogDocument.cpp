/*
 * Loads a dialog's document and finds its sprites by name. The lookup depends on the loading,
 * since it reads the loader that the loading steps leave in the dialog.
 */
#include "dialogs/DialogDocument.h"

#include <vector>

#include "FQFramework.x9/ui/FQSlideBar.h"
#include "engine/Log.h"

void loadDialogDocument(FQLayerLHPhysic& dialog, const std::string& name) {
    dialog.lhStep1LoadLevel(name);
    dialog.lhStep2RegisterCustomSpriteClass();
    dialog.lhStep3LoadObjects();
    dialog.lhStep4SetupCollisionsAndEvents();
    // Without a loader there is nothing to move; later lookups then return none and log it.
    if (!dialog.loader) return;

    std::vector<std::string> names;
    for (const auto& sprite : dialog.loader->allSprites())
        if (!sprite->uniqueName().empty() && sprite->uniqueName() != kDialogDimName)
            names.push_back(sprite->uniqueName());
    // Must come before the clip regions are worked out below, because it changes where a bar
    // stands.
    dialog.moveLHSpritesVerticalForAspectSixteenNine(names, 1.0f);
    // A slide bar cuts its picture where it stood when it was built.
    for (lh::LevelSprite* sprite : dialog.loader->spritesWithTag(FQSlideBar::kTag))
        if (auto* bar = dynamic_cast<FQSlideBar*>(sprite)) bar->calculateClipRegion();
}

lh::LevelSprite* dialogSprite(const FQLayerLHPhysic& dialog, const std::string& name) {
    lh::LevelSprite* sprite = dialog.loader ? dialog.loader->spriteWithUniqueName(name) : nullptr;
    if (!sprite)
        eng::logWarning("Document \"%s\" has no uniqueName %s", dialog.levelName.c_str(), name.c_str());
    return sprite;
}
