// The end of a level: the board slides out, a won level is recorded and goes on to the next
// Classic level or to the star award, a lost one shows the game-over dialog; leaving the end
// clears the board for the next start.
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "board/GameBoard.h"
#include "engine/Actions.h"
#include "engine/Eases.h"
#include "player/Player.h"

void GameBoard::fsmGameEndOnEnter(float) {
    for (eng::Node* node : {static_cast<eng::Node*>(clipNode), borderNode}) {
        if (!node) continue;
        node->runAction(
            eng::Sequence::create({eng::DelayTime::create(2.0f),
                                   eng::EaseBackIn::create(eng::MoveBy::create(1.0f, {FQdistW(320), 0}))}));
    }
}

void GameBoard::fsmLevelUpOnExecute(float) {
    if (!timedActionDue(1)) return;
    player->bonusPhaseScore = player->levelScore() - player->bonusScore;
    player->levelCompleted();
    player->savePlayer();
    fsm->changeState("fsmLevelUpPopCandies");
}

void GameBoard::fsmLevelUpPopCandiesOnEnter(float) {}

void GameBoard::fsmLevelUpStatisticOnEnter(float) {
    if (gameMode == GAME_MODE_CLASSIC)
        showPopUpWord("Level Up", FQccp(160, 240), "", 0);
    else
        changeToStarAwardScene();
}

void GameBoard::fsmLevelUpStatisticOnExecute(float) {
    if (gameMode != GAME_MODE_CLASSIC || !timedActionDue(1.5f)) return;
    showFullScreenAdJNI();
    fsm->changeState("fsmShowReady");
}

void GameBoard::fsmMissionFailOnExecute(float) {
    if (timedActionDue(1)) showPopUpWord("Time is up", FQccp(165, 265), "voiceGameOver.mp3", 0);
}

void GameBoard::fsmShowMissionFailDialogOnEnter(float) {
    showGameOverDialog();
}

void GameBoard::showGameOverDialog() {
    player->levelTime = static_cast<int64_t>(levelElapsedTime);
    player->levelFailed();
    openGameOverDialog();
}

void GameBoard::gameOverClicked(const std::string&) {
    if (gameMode == GAME_MODE_PUZZLE)
        changeToLevelSelectorScene();
    else
        changeToMainMenuScene();
}

void GameBoard::fsmGameEndOnExit(float) {
    resetBoard();
    cleanUpDummyBlocks();
    cleanUpStones();
    boardGrid.reset();
    queryGrid.reset();
    removeLevelReq();
    if (tileLayer) tileLayer->removeAllChildren();
    if (borderNode) {
        borderNode->removeFromParent();
        borderNode = nullptr;
    }
    if (gameMode == GAME_MODE_CLASSIC) player->resetLongestChainCount();
}
