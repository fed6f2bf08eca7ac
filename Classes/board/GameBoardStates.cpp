// The play state machine: its table of states, the start of a level, the end of a move and the
// level timer.
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQString.h"
#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"

// Registers the states under the names that changeState is given as plain strings, so a misspelt
// name is not caught by the compiler. Four entries also carry a time and a following state, such
// as 2.5f and fsmLevelUpStatistic for fsmLevelUpPopCandies.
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

// Resets the board for the player's current level. The order matters: params must be told the mode
// and level before the board size is read from it, and the size must be known before the grids are
// made.
void GameBoard::fsmGameInProgressOnEnter(float) {
    const int level = player->gameLevel();
    if (gameMode == GAME_MODE_PUZZLE) {
        // The puzzle label counts within the stage: stage 1 subtracts nothing, stage 2 subtracts
        // kLevelsPerStage once, and so on.
        const int stage = Player::stageOfLevel(level);
        setLabelText(
            documentSprite("levelLabel"),
            FQString::stringWithFormat("Lv %d-%d", stage, level - Player::kLevelsPerStage * (stage - 1)));
    } else {
        setLabelText(documentSprite("levelLabel"), FQString::stringWithFormat("Lv %d", level));
    }
    changeBackgroundForLevel(level);
    params->setGameMode(gameMode, level);
    rows = params->boardHeight;
    cols = params->boardWidth;
    chain = 0;
    setCompliment(COMPLIMENT_WORD_NONE);
    setupObjectivesForLevel();
    player->levelSpecialCount = 0;
    for (eng::RefPtr<Blocks>* grid : {&boardGrid, &queryGrid}) {
        Blocks* fresh = Blocks::alloc();
        fresh->initWithCols(cols, rows);
        *grid = fresh;
        // Gives back the reference that came with alloc, after the grid's RefPtr has taken the
        // object; released before the assignment, the new grid could be destroyed.
        fresh->release();
    }
    specialTilesOnBoard = 0;
    favouriteColour = -1;
    lockTilesOnBoard = 0;
    largeTileOnBoard = false;
    bonusActive = false;
    hintMove.reset();
    showLives();
    player->levelStarted();
    // The bonus serves one level, so its flag is cleared as it is used. In Libra mode the flag is
    // left set and waits for a level of another mode.
    if (player->bonusMode && gameMode != GAME_MODE_LIBRA) {
        params->specialMax = 20;
        player->bonusMode = false;
    }
    // Must stay last, because the next state starts from the values set above.
    fsm->changeState("fsmShowReady");
}

void GameBoard::fsmGameInProgressOnExit(float) {
    FQMusicBox::sharedEngine()->stopBackgroundMusic();
    unschedule(&GameBoard::updateLevelElapsedTime);
}

void GameBoard::levelReqClicked(const std::string&) {
    FQMusicBox::sharedEngine()->playBackgroundMusicForLevel(player->gameLevel());
    fsm->changeState("fsmFillTiles");
}

// Closes a move. The chain is read for the statistics and for the compliment, which takes four or
// more, before it is set to 0 for the next move.
void GameBoard::fsmWaitForTouchOnEnter(float) {
    if (gameMode == GAME_MODE_CLASSIC) player->addLongestChainCount(chain);
    if (chain > 3) setCompliment(COMPLIMENT_WORD_NICE);
    chain = 0;
    showCompliment();
    showTarget();
    // Once the bonus is running, a reached goal no longer restarts it, and the board goes on to
    // look for a hint as usual.
    if (checkForLevelUp() && !bonusActive)
        fsm->changeState("fsmBonusChooseFavoriteCandy");
    else {
        findHintMove();
        showLessonIfDue();
    }
}

void GameBoard::updateLevelElapsedTime(float dt) {
    if (loader && loader->isPaused()) return;
    // Compares whole seconds before the time is added: going from 4.98 by 0.03 to 5.01 turns 4
    // into 5, so the work below runs about once a second rather than on each call.
    const bool nextSecond = static_cast<int>(levelElapsedTime + dt) > static_cast<int>(levelElapsedTime);
    levelElapsedTime += dt;
    if (nextSecond) showStarPace();
    // The bonus stops the check, so a level that was won cannot run out.
    if (params->levelKind != LEVEL_KIND_TIME || bonusActive || !nextSecond) return;
    showTarget();
    // The limit itself is still allowed. With a limit of 60, a step to 60.02 fails the level,
    // while landing on exactly 60 lets it run until the next whole second.
    if (levelElapsedTime > params->levelTimeLimit()) fsm->changeState("fsmMissionFail");
}

void GameBoard::showLives() {
    setLabelText(livesLabel, FQString::stringWithFormat("%d", player->totalLives));
}
