// The level's objective on the play scene: the panel above the board with the counts it shows,
// the libra balance moved by removed tiles, and the stars of a won level.
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "board/StarPace.h"
#include "level/GameParams.h"
#include "player/Player.h"

// Prepares a level's objective, feeds the panel with live counts and turns the result into stars.
// setupObjectivesForLevel tells a resumed Libra board by its stored string, so it must run before
// fsmFillTilesOnEnter empties that string. During play removed tiles shift the balance, showTarget
// passes the counts on, and checkForLevelUp reads the panel's verdict.
void GameBoard::setupObjectivesForLevel() {
    if (gameMode != GAME_MODE_LIBRA) {
        player->setLibraDiff(params->initialLibraDiff);
    } else if (player->levelBoardString().empty()) {
        player->setLibraDiff(params->initialLibraDiff);
        player->libraTilesLeft = static_cast<int>(params->libraLeftMask);
        player->libraTilesRight = static_cast<int>(params->libraRightMask);
    } else if (player->libraTilesLeft != 0 && player->libraTilesRight != 0) {
        // A resumed Libra board keeps its plates; its balance is the stored one.
        params->libraLeftMask = static_cast<uint32_t>(player->libraTilesLeft);
        params->libraRightMask = static_cast<uint32_t>(player->libraTilesRight);
    }
    // An existing panel is reused; removeLevelReq clears the pointer so that the next start builds
    // a new one.
    if (!levelReq) {
        levelReq = GBLevelReq::create();
        if (levelReq) {
            levelReq->setPosition(FQUtil::sharedManager()->aspectSixteenNine ? FQccp(160, 494)
                                                                             : FQccp(160, 450));
            addChild(levelReq);
        }
    }
    moveCount = 0;
    levelElapsedTime = 0;
    libraLimitHits = 0;
    lastLibraDiff = 0;
}

void GameBoard::removeLevelReq() {
    if (!levelReq) return;
    levelReq->removeFromParent();
    levelReq = nullptr;
}

void GameBoard::showTarget() {
    if (levelReq) {
        levelReq->movesUsed = moveCount;
        levelReq->locksLeft = lockTilesOnBoard;
        levelReq->stonesLeft = stoneCount;
        levelReq->elapsedSeconds = levelElapsedTime;
        levelReq->showTarget();
    }
    showStarPace();
    if (params->levelKind != LEVEL_KIND_LIBRA) return;
    const int diff = player->libraDiff();
    const int limit = Player::kLibraLimit;
    // Counts arrivals at a limit, not the time spent there: a balance going limit, limit, one
    // less, limit adds two hits. The hits go into the stars.
    if ((diff == -limit && lastLibraDiff != -limit) || (diff == limit && lastLibraDiff != limit))
        ++libraLimitHits;
    lastLibraDiff = diff;
}

void GameBoard::showStarPace() {
    lh::LevelSprite* label = documentSprite("gp_starPace");
    if (!label) return;
    const std::string text = StarPace::text(params->levelKind, levelElapsedTime, moveCount, *params);
    // An empty text hides the label and leaves its old string in place.
    label->setVisible(!text.empty());
    if (label->isVisible()) setLabelText(label, text);
}

// The panel's verdict counts only while fsmGameInProgress is active.
bool GameBoard::checkForLevelUp() const {
    return fsm && fsm->isStateActive("fsmGameInProgress") && levelReq && levelReq->levelCompleted;
}

void GameBoard::updateLibraBalance(int colour) {
    if (params->levelKind != LEVEL_KIND_LIBRA) return;
    player->setLibraDiff(GBLevelReq::libraDiffAfterRemoving(player->libraDiff(), colour,
                                                            params->libraLeftMask, params->libraRightMask));
}

void GameBoard::recordStarAwards() {
    const int score = player->levelScore();
    player->levelStars = GBLevelReq::starsForLevel(params->levelKind, levelElapsedTime, moveCount, score,
                                                   libraLimitHits, *params);
    player->levelTime = static_cast<int64_t>(levelElapsedTime);
    // The score at the win is kept so that fsmLevelUpOnExecute can work out the bonus phase: 5000
    // here and 6200 later give 1200.
    player->bonusScore = score;
}
