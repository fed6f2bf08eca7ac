// The play scene on the stage and off it: pausing under dialogs, the tilt of the background, the
// pause button and the back key, and the settings dialog's answer.
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "engine/NotificationCenter.h"
#include "player/Player.h"
#include "social/FQFBUtil.h"

namespace {
constexpr const char* kSaveNotification = "kGBSaveGameStateNotification";
constexpr float kTiltShift = 15;
} // namespace

void GameBoard::onEnter() {
    tilt = {0, 0};
    eng::NotificationCenter::getInstance()->addObserver(this, &GameBoard::saveGameState, kSaveNotification);
    FQLayer::onEnter();
    gameWillResume();
}

void GameBoard::onExit() {
    gameWillPause();
    // The centre keeps a plain pointer: a board that left the stage must not be called.
    eng::NotificationCenter::getInstance()->removeObserver(this, kSaveNotification);
    FQFBUtil::sharedManager()->setListener(nullptr);
    FQLayer::onExit();
}

void GameBoard::gameWillPause() {
    gameActive = false;
    if (loader) loader->setPaused(true);
    setAccelerometerEnabled(false);
    FQLayer::gameWillPause();
}

void GameBoard::gameWillResume() {
    gameActive = true;
    if (loader) loader->setPaused(false);
    if (!bonusActive && fsm && fsm->isStateActive("fsmGameInProgress"))
        FQMusicBox::sharedEngine()->playBackgroundMusicForLevel(player->gameLevel());
    setAccelerometerEnabled(!player->isPowerSaving);
    FQLayer::gameWillResume();
}

void GameBoard::didAccelerate(const eng::Acceleration& reading) {
    const double x = tilt.x * 0.75 + reading.x * 0.25;
    const double y = tilt.y * 0.75 + reading.y * 0.25;
    tilt = {static_cast<float>(x), static_cast<float>(y)};
    if (background)
        background->setPosition(backgroundBase - FQdistWH(tilt.x * kTiltShift, tilt.y * kTiltShift));
}

void GameBoard::FQButtonClickedForUniqueName(const std::string& name) {
    if (name == "gp_btnPause" && fsm && fsm->isStateActive("fsmGameInProgress")) openSettings();
}

void GameBoard::keyBackClicked() {
    if (!fsm || !fsm->isStateActive("fsmGameInProgress")) return;
    if (settingsOpen) {
        // Leaving this way must keep the Classic board too, as both exit buttons do.
        saveGameState();
        changeToMainMenuScene();
    } else if (gameActive) {
        openSettings();
    }
}

void GameBoard::gameSettingsClicked(const std::string& name) {
    settingsOpen = false;
    if (name != "st_btnExit" && name != "st_btnSaveAndExit") return;
    saveGameState();
    changeToMainMenuScene();
}
