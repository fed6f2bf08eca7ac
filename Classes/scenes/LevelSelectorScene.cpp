/*
 * Shows one stage of Puzzle levels and leads from a tapped level to the play scene. Setup loads
 * the document, looks up its labels, then fills the list for currentStage_. The arrows change
 * currentStage_ and fill the list again, which also refreshes the labels. A tap hands the level to
 * Player first and changes the scene after a delay.
 */
#include "scenes/LevelSelectorScene.h"

#include <cstdlib>

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "core/Navigator.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "player/Player.h"
#include "scenes/FoundSprite.h"
#include "scenes/LevelSelectorCells.h"
#include "scenes/StageList.h"

namespace {

constexpr float kTapDelay = 0.4f;

// A null sprite or one of another class fails the cast and is skipped, so results of foundSprite
// can be passed unchecked.
void showText(lh::LevelSprite* label, const std::string& text) {
    if (auto* bmLabel = dynamic_cast<FQLabelBMFont*>(label)) bmLabel->setString(text);
}

} // namespace

eng::Scene* LevelSelectorScene::sceneWithStage(int stage) {
    eng::Scene* scene = eng::Scene::create();
    if (LevelSelectorScene* layer = createWithStage(stage)) scene->addChild(layer);
    return scene;
}

LevelSelectorScene* LevelSelectorScene::createWithStage(int stage) {
    return eng::createAutoreleased(
        new LevelSelectorScene, [stage](LevelSelectorScene* layer) { return layer->initWithStage(stage); });
}

bool LevelSelectorScene::initWithStage(int stage) {
    if (FQLayer::init()) {
        lhStep1LoadLevel(FQUtil::sharedManager()->aspectSixteenNine == 1 ? "ls169" : "ls");
        lhStep2RegisterCustomSpriteClass();
        lhStep3LoadObjects();
        lhStep4SetupCollisionsAndEvents();
        stageLabel_ = foundSprite(*this, "stageLabel");
        numStars_ = foundSprite(*this, "NumStars");
        // The stages are counted from 1.
        currentStage_ = std::max(stage, 1);
        // Needs currentStage_ to be set already, since the star count is taken for that stage.
        showText(numStars_, FQString::stringWithFormat("%d", getCurrentStageStars()));
        setupBackground();
    }
    showBannerAdJNI(0);
    return true;
}

void LevelSelectorScene::setupBackground() {
    setTiltBackground(foundSprite(*this, "lb_bg1"));
    if (lh::LevelSprite* starIcon = foundSprite(*this, "starIcon")) {
        starIcon->setScale(FQscale(1.0f));
        starIcon->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90)));
    }
    createTableView();
}

void LevelSelectorScene::createTableView() {
    fillStageList<LevelSelectorCells>(*this, "lb_itemList", currentStage_);
    refreshControls();
}

void LevelSelectorScene::refreshControls() {
    showText(stageLabel_, FQString::stringWithFormat("Stage %d", currentStage_));
    showText(numStars_, FQString::stringWithFormat("%d", getCurrentStageStars()));
}

// Adds up the stored stars level by level instead of reading the stage's own stored sum. Stage 2
// covers levels 61 to 120.
int LevelSelectorScene::getCurrentStageStars() const {
    const Player* player = Player::sharedPlayer();
    const int first = (currentStage_ - 1) * Player::kLevelsPerStage + 1;
    int stars = 0;
    for (int level = first; level < first + Player::kLevelsPerStage; ++level)
        stars += std::clamp(player->readLevelStars(level), 0, 3);
    return stars;
}

void LevelSelectorScene::changeToGameScene() {
    FQMusicBox::sharedEngine()->stopBackgroundMusic();
    // Clears the board in the slot of the gameMode that Player holds at this moment, before the
    // play scene is asked for.
    Player::sharedPlayer()->setLevelBoardString("");
    navigate::toPlay(GAME_MODE_PUZZLE);
}

void LevelSelectorScene::ClickTableCellsButtonEffect(const std::string& name) {
    if (auto* cells = stageListCells<LevelSelectorCells>(*this, "lb_itemList"))
        cells->clickButtonEffect(name);
}

void LevelSelectorScene::FQTableViewButton(const std::string& spriteName, int, const std::string&,
                                           const std::string&) {
    // The sprite's name is the level number as text, so "61" gives level 61. setGameLevel also
    // clears the level data left in the current mode's slot.
    Player::sharedPlayer()->setGameLevel(std::atoi(spriteName.c_str()));
    ClickTableCellsButtonEffect(spriteName);
    // The wait leaves the tapped button's effect on screen before the scene changes.
    runAction(eng::Sequence::create({eng::DelayTime::create(kTapDelay),
                                     eng::CallFunc::create(this, &LevelSelectorScene::changeToGameScene)}));
}

void LevelSelectorScene::FQButtonClickedForUniqueName(const std::string& name) {
    if (name == "lb_btnBack") {
        navigate::toStageSelector(1);
    } else if (name == "lb_leftArrow") {
        // Stage 1 is the lowest, so the left arrow does nothing there.
        if (currentStage_ >= 2) {
            --currentStage_;
            createTableView();
        }
    } else if (name == "lb_rightArrow") {
        ++currentStage_;
        createTableView();
    }
}
