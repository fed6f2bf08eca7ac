/*
 * Maps names to functions that build a scene. Listing an entry builds nothing: `sceneNamed`
 * compares names exactly, case included, and calls `make` only for the first match.
 */
#include "scenes/SceneCatalog.h"

#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/DialogShowcase.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "player/Player.h"
#include "scenes/EffectsGallery.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"
#include "scenes/StarAwardScene.h"
#include "scenes/WidgetGallery.h"

namespace {

// The award scene as a level won with that many stars leaves it.
template <int Stars> eng::Scene* awardFor() {
    // The count is a template argument because `make` is a plain function pointer and can carry no
    // data. It is written to the shared player, from which the award scene reads it, and it stays
    // there afterwards.
    Player::sharedPlayer()->statStars = Stars;
    return StarAwardScene::scene();
}

} // namespace

const std::vector<NamedScene>& sceneCatalog() {
    // One line per scene, added with the scene.
    static const std::vector<NamedScene> catalog = {
        {"title", &MainMenu::scene},
        {"stages", [] { return StageSelectorScene::sceneWithStage(1); }},
        {"levels", [] { return LevelSelectorScene::sceneWithStage(1); }},
        {"award", &StarAwardScene::scene},
        {"award-1", &awardFor<1>},
        {"award-2", &awardFor<2>},
        {"award-3", &awardFor<3>},
        {"dialog-lr", &DialogShowcase::scene<LevelReqDialog>},
        {"dialog-go", &DialogShowcase::scene<GameOverDialog>},
        {"dialog-bn", &DialogShowcase::scene<ChooseCandyDialog>},
        {"dialog-st", &DialogShowcase::scene<GameSettingsDialog>},
        {"gallery", &WidgetGallery::scene},
        {"effects", &EffectsGallery::scene},
    };
    // Built on the first call and kept. Its lambdas fit the pointer type because they capture
    // nothing.
    return catalog;
}

eng::Scene* sceneNamed(const std::string& name) {
    for (const NamedScene& entry : sceneCatalog())
        if (name == entry.name) return entry.make();
    return nullptr;
}
