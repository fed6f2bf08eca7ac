/*
 * Shows the stage list and opens the level selector for the tapped stage. `createTableView` fills
 * the document's table with `StageSelectorCells`; a tap comes back through `FQTableViewButton`,
 * which stores the stage, plays the button's effect and starts a delayed scene change.
 * `selectedStage_` carries the choice across that delay.
 */
#include "scenes/StageSelectorScene.h"

#include <cstdlib>

#include "FQFramework.x9/util/FQUtil.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "core/Navigator.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/Log.h"
#include "scenes/FoundSprite.h"
#include "scenes/StageList.h"
#include "scenes/StageSelectorCells.h"

namespace {

// Leaves time to see the tapped button's effect before the scene is replaced.
constexpr float kTapDelay = 0.4f;

} // namespace

eng::Scene* StageSelectorScene::sceneWithStage(int stage) {
    eng::Scene* scene = eng::Scene::create();
    if (StageSelectorScene* layer = createWithStage(stage)) scene->addChild(layer);
    return scene;
}

StageSelectorScene* StageSelectorScene::createWithStage(int stage) {
    return eng::createAutoreleased(
        new StageSelectorScene, [stage](StageSelectorScene* layer) { return layer->initWithStage(stage); });
}

bool StageSelectorScene::initWithStage(int) {
    if (FQLayer::init()) {
        lhStep1LoadLevel(FQUtil::sharedManager()->aspectSixteenNine == 1 ? "ws169" : "ws");
        lhStep2RegisterCustomSpriteClass();
        lhStep3LoadObjects();
        lhStep4SetupCollisionsAndEvents();
        setTiltBackground(foundSprite(*this, "ws_bg"));
        createTableView();
    }
    showBannerAdJNI(0);
    return true;
}

void StageSelectorScene::createTableView() {
    // `selectedStage_` is still 0 when `initWithStage` calls this, which does no harm to the list,
    // as the cells do not use the number for their layout.
    fillStageList<StageSelectorCells>(*this, "ws_itemList", selectedStage_);
}

void StageSelectorScene::changeToLevelSelector() {
    navigate::toLevelSelector(selectedStage_);
}

void StageSelectorScene::ClickTableCellsButtonEffect(const std::string& name) {
    if (auto* cells = stageListCells<StageSelectorCells>(*this, "ws_itemList"))
        cells->clickButtonEffect(name);
}

void StageSelectorScene::FQTableViewButton(const std::string& spriteName, int index,
                                           const std::string& cellName, const std::string& tableUniqueName) {
    eng::log("Scene Clicked index %d sprite %s cell %s table %s", index, spriteName.c_str(), cellName.c_str(),
             tableUniqueName.c_str());
    // The candy's unique name is its stage number, so "12" gives 12; `atoi` gives 0 for text that
    // does not start with a number.
    selectedStage_ = std::atoi(spriteName.c_str());
    ClickTableCellsButtonEffect(spriteName);
    // `changeToLevelSelector` reads `selectedStage_` when the delay ends, so the stage has to be
    // stored in the member, not in a local.
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kTapDelay),
                               eng::CallFunc::create(this, &StageSelectorScene::changeToLevelSelector)}));
}

void StageSelectorScene::FQButtonClickedForUniqueName(const std::string& name) {
    if (name == "ws_btnBack") navigate::toTitle();
}
