/*
 * Sets up the title screen and turns its input into scene changes. `init` loads the document, then
 * `setupBackground` starts the actions and records where the candies rest, the points from which
 * `didAccelerate` later moves them. Button clicks arrive by name in `FQButtonClickedForUniqueName`
 * and leave through `navigate`. `backKeyArmed_` ties the back key to the settings dialog: the
 * click that opens the dialog turns it off, and the dialog's call-back turns it on again.
 */
#include "scenes/MainMenu.h"

#include "FQFramework.x9/effects/FQBuddy.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "core/Navigator.h"
#include "dialogs/GameSettingsDialog.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Director.h"
#include "engine/Eases.h"
#include "player/Player.h"
#include "scenes/FoundSprite.h"

namespace {

// The settings dialog has to cover the buddy, hence 200 over 99.
constexpr int kBuddyZ = 99;
constexpr int kSettingsZ = 200;

// Swings for ever between -degrees and +degrees around the anchor it is given.
void swing(lh::LevelSprite* candy, float degrees, float seconds) {
    // A full swing takes twice `seconds`: 1.6 s for the first candy and 2.2 s for the second, so
    // the two do not move in step.
    FQSprite(candy, eng::Vec2(0.39f, 0.2f));
    candy->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::EaseSineInOut::create(eng::RotateTo::create(seconds, -degrees)),
                               eng::EaseSineInOut::create(eng::RotateTo::create(seconds, degrees))})));
}

} // namespace

eng::Scene* MainMenu::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (MainMenu* layer = FQLayer::create<MainMenu>()) scene->addChild(layer);
    return scene;
}

void MainMenu::changeToGameScene(GAME_MODE mode) {
    navigate::toPlay(mode);
}

bool MainMenu::init() {
    if (FQLayer::init()) {
        lhStep1LoadLevel("mm");
        lhStep2RegisterCustomSpriteClass();
        lhStep3LoadObjects();
        lhStep4SetupCollisionsAndEvents();
        backKeyArmed_ = true;
        setupBackground();
    }
    showBannerAdJNI(0);
    return true;
}

void MainMenu::setupBackground() {
    moveLHSpritesVerticalForAspectSixteenNine({"mm_btnMoreGames", "mm_btnSettings"}, 1.0f);
    setTiltBackground(foundSprite(*this, "mm_bg"));
    if (lh::LevelSprite* title = foundSprite(*this, "mm_title")) {
        // Stays hidden at scale 0 for the 0.2 s delay, then grows with an elastic overshoot and is
        // at rest after 0.2 + 1.9 = 2.1 s.
        title->setScale(0);
        title->setVisible(false);
        title->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.2f), eng::Show::create(),
                                   eng::EaseElasticOut::create(eng::ScaleTo::create(1.9f, 1.0f))}));
    }
    candy1_ = foundSprite(*this, "mm_candy1");
    if (candy1_) {
        swing(candy1_, 2, 0.8f);
        // Read after `swing` has set the anchor, since the tilt later places the swinging sprite
        // relative to this point.
        candy1Rest_ = candy1_->position();
    }
    candy2_ = foundSprite(*this, "mm_candy2");
    if (candy2_) {
        swing(candy2_, 1, 1.1f);
        candy2Rest_ = candy2_->position();
    }
    if (FQBuddy* buddy = FQBuddy::initWithTarget(this, nullptr, BUDDY_SAY_GREETING, 1, 3.0f, false, true,
                                                 eng::Vec2(40, -10), BUDDY_IN_RANDOM, BUDDY_OUT_RANDOM)) {
        buddy->setScale(0.8f);
        addChild(buddy, kBuddyZ);
    }
    if (lh::LevelSprite* moreGames = foundSprite(*this, "mm_btnMoreGames")) moreGames->setVisible(false);
}

void MainMenu::gameSettingsClicked(const std::string&) {
    backKeyArmed_ = true;
}

void MainMenu::FQButtonClickedForUniqueName(const std::string& name) {
    Player* player = Player::sharedPlayer();
    if (name == "mm_btnClassic") {
        player->gameMode = GAME_MODE_CLASSIC;
        changeToGameScene(GAME_MODE_CLASSIC);
    } else if (name == "mm_btnPlay") {
        // The stage selector is given no mode, so the choice has to be in the player before the
        // scene changes.
        player->gameMode = GAME_MODE_PUZZLE;
        navigate::toStageSelector(1);
    } else if (name == "mm_btnSettings") {
        // Keeps the back key from quitting the game behind the open dialog.
        backKeyArmed_ = false;
        if (GameSettingsDialog* dialog =
                GameSettingsDialog::initWithTarget(this, &MainMenu::gameSettingsClicked)) {
            addChild(dialog, kSettingsZ);
            dialog->playStyleIn(FQDialogStyleInScale);
        }
    } else if (name == "mm_btnMoreGames") {
        player->webLinkClicked += 1;
        openURLJNI();
    }
}

void MainMenu::didAccelerate(const eng::Acceleration& reading) {
    TiltingLayer::didAccelerate(reading);
    if (!tiltBackground()) return;
    const eng::Vec2 offset = tilt().offset();
    // Set from the rest point, not added to the current position, so readings do not pile up: rest
    // (100, 200) with offset (3, -2) gives (97, 202).
    if (candy1_) candy1_->setPosition(candy1Rest_ - offset);
    if (candy2_) candy2_->setPosition(candy2Rest_ - offset);
}

void MainMenu::keyBackClicked() {
    if (!backKeyArmed_) return;
    // Saved first, as `end` shuts the game down.
    Player::sharedPlayer()->savePlayer();
    eng::Director::getInstance()->end();
}

void MainMenu::onEnter() {
    const Player* player = Player::sharedPlayer();
    FQMusicBox::sharedEngine()->setBackgroundMusicVolume(player->musicVolume);
    FQMusicBox::sharedEngine()->setEffectsVolume(player->sfxVolume);
    TiltingLayer::onEnter();
}

void MainMenu::gameWillResume() {
    FQMusicBox::sharedEngine()->playBackgroundMusic("sw3-title.mp3", false);
    TiltingLayer::gameWillResume();
}
