// The play state machine: its table of states, the start of a level, and the hand-over from the
// objective dialog. Handlers whose bodies say "later" are filled by the work on drag moves, move
// search, objectives, presentation, dialogs and saved games.
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"
#include "board/TileClass.h"
#include "engine/Log.h"

void GameBoard::setupFSM() {
    fsm = FSM::create();
    const char* inProgress = "fsmGameInProgress";
    const char* gameEnd = "fsmGameEnd";
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmInit, "", 0.5f, "fsmGameInProgress")));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmGameInProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmShowReady, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmFillTiles, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmDropTiles, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmWaitForTouch, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmMatchAndScore, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmBonusChooseFavoriteCandy, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmBonusExplodeFavoriteCandy, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmBonusExplodeBombTile, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmNoMove, inProgress)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmBoardRegenerate, "fsmNoMove")));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmGameEnd)));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmLevelUp, gameEnd)));
    fsm->addState(
        FSMState::newState(FSM_STATE(this, fsmLevelUpPopCandies, "fsmLevelUp", 2.5f, "fsmLevelUpStatistic")));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmLevelUpStatistic, "fsmLevelUp")));
    fsm->addState(FSMState::newState(
        FSM_STATE(this, fsmNoMoveWithoutCoins, gameEnd, 4.0f, "fsmShowMissionFailDialog")));
    fsm->addState(
        FSMState::newState(FSM_STATE(this, fsmMissionFail, gameEnd, 4.0f, "fsmShowMissionFailDialog")));
    fsm->addState(FSMState::newState(FSM_STATE(this, fsmShowMissionFailDialog, gameEnd)));
    fsm->setInitialState("fsmInit");
    schedule(&GameBoard::fsmUpdate);
}

void GameBoard::fsmInitOnEnter(float) {}

// Later: the level label, background and lives label.
void GameBoard::fsmGameInProgressOnEnter(float) {
    const int level = player->gameLevel();
    params->setGameMode(gameMode, level);
    rows = params->boardHeight;
    cols = params->boardWidth;
    chain = 0;
    setCompliment(COMPLIMENT_WORD_NONE);
    player->levelSpecialCount = 0;
    for (eng::RefPtr<Blocks>* grid : {&boardGrid, &queryGrid}) {
        Blocks* fresh = Blocks::alloc();
        fresh->initWithCols(cols, rows);
        *grid = fresh;
        fresh->release();
    }
    setupObjectivesForLevel();
    specialTilesOnBoard = 0;
    lockTilesOnBoard = 0;
    largeTileOnBoard = false;
    bonusActive = false;
    hintMove.reset();
    player->levelStarted();
    if (player->bonusMode && gameMode != GAME_MODE_LIBRA) {
        params->specialMax = 20;
        player->bonusMode = false;
    }
    fsm->changeState("fsmShowReady");
}

// Later: the level timer stops here too.
void GameBoard::fsmGameInProgressOnExit(float) {
    FQMusicBox::sharedEngine()->stopBackgroundMusic();
}

void GameBoard::levelReqClicked(const std::string&) {
    FQMusicBox::sharedEngine()->playBackgroundMusicForLevel(player->gameLevel());
    fsm->changeState("fsmFillTiles");
}

// Later: the level-up check and the move search.
void GameBoard::fsmWaitForTouchOnEnter(float) {
    if (gameMode == GAME_MODE_CLASSIC) player->addLongestChainCount(chain);
    if (chain > 3) setCompliment(COMPLIMENT_WORD_NICE);
    chain = 0;
    showCompliment();
    showTarget();
    if (!checkForLevelUp() || bonusActive) findHintMove();
}

// Later: the objective panel and the border leave here too.
void GameBoard::fsmGameEndOnExit(float) {
    resetBoard();
    cleanUpDummyBlocks();
    cleanUpStones();
    boardGrid.reset();
    queryGrid.reset();
    removeLevelReq();
    if (tileLayer) tileLayer->removeAllChildren();
    if (gameMode == GAME_MODE_CLASSIC) player->resetLongestChainCount();
}

// Later: the objective dialog.
void GameBoard::fsmShowReadyOnEnter(float) {}
// Later: the end-of-level bonus.
void GameBoard::fsmBonusChooseFavoriteCandyOnEnter(float) {}
void GameBoard::fsmBonusChooseFavoriteCandyOnExecute(float) {}
void GameBoard::fsmBonusExplodeFavoriteCandyOnEnter(float) {}
void GameBoard::fsmBonusExplodeBombTileOnEnter(float) {}
// Later: the end of a level.
void GameBoard::fsmGameEndOnEnter(float) {}
void GameBoard::fsmLevelUpOnExecute(float) {}
void GameBoard::fsmLevelUpPopCandiesOnEnter(float) {}
void GameBoard::fsmLevelUpStatisticOnEnter(float) {}
void GameBoard::fsmLevelUpStatisticOnExecute(float) {}
void GameBoard::fsmMissionFailOnExecute(float) {}
void GameBoard::fsmShowMissionFailDialogOnEnter(float) {}

// Later: presentation.
void GameBoard::showPopUpScore(eng::Vec2 position, int points, int colour, float delay) {
    eng::log("showPopUpScore: %d points, colour %d, at %.1f,%.1f after %.2f s", points, colour, position.x,
             position.y, delay);
}
void GameBoard::showCompliment() {
    compliment = COMPLIMENT_WORD_NONE;
}
void GameBoard::showPopUpWord(const std::string& word, const std::string& sound, eng::Vec2 position,
                              float delay) {
    eng::log("showPopUpWord: \"%s\" with %s at %.1f,%.1f after %.2f s", word.c_str(), sound.c_str(),
             position.x, position.y, delay);
}
