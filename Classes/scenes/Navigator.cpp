/*
 * Builds the requested scene through its own factory and puts it in place of the running one.
 * Every route goes through `replaceSceneWith`, so a factory that returns null leaves the current
 * scene on the screen.
 */
#include "core/Navigator.h"

#include "board/GameBoard.h"
#include "engine/Director.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"
#include "scenes/StarAwardScene.h"

namespace {

void replaceSceneWith(eng::Scene* scene) {
    if (scene) eng::Director::getInstance()->replaceScene(scene);
}

} // namespace

namespace navigate {

void toTitle() {
    replaceSceneWith(MainMenu::scene());
}

void toStageSelector(int stage) {
    replaceSceneWith(StageSelectorScene::sceneWithStage(stage));
}

void toLevelSelector(int stage) {
    replaceSceneWith(LevelSelectorScene::sceneWithStage(stage));
}

void toStarAward() {
    replaceSceneWith(StarAwardScene::scene());
}

void toPlay(GAME_MODE mode) {
    replaceSceneWith(GameBoard::sceneWithGameMode(mode));
}

} // namespace navigate
