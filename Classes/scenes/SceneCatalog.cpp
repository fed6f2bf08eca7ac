#include "scenes/SceneCatalog.h"

#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"
#include "scenes/StarAwardScene.h"

const std::vector<NamedScene>& sceneCatalog() {
    // One line per scene, added with the scene.
    static const std::vector<NamedScene> catalog = {
        {"title", &MainMenu::scene},
        {"stages", [] { return StageSelectorScene::sceneWithStage(1); }},
        {"levels", [] { return LevelSelectorScene::sceneWithStage(1); }},
        {"award", &StarAwardScene::scene},
    };
    return catalog;
}

eng::Scene* sceneNamed(const std::string& name) {
    for (const NamedScene& entry : sceneCatalog())
        if (name == entry.name) return entry.make();
    return nullptr;
}
