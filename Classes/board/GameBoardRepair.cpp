// Repairing a board: ready-made matches of a fresh fill and a board without a move get single
// tiles replaced at once, and the "No Move" states slide the board away for it, at the cost of a
// life outside Libra.
#include <algorithm>
#include <array>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "board/ValidMove.h"
#include "engine/Actions.h"
#include "engine/Eases.h"
#include "engine/Log.h"
#include "level/GameParams.h"
#include "player/Player.h"

namespace {

// Changes tiles one at a time until the board holds no ready match and offers a move, and runs the
// states that hide the board meanwhile. The no-move state takes a life where one is due and passes
// on to regeneration, or to the state without lives. Regeneration slides the board out on
// entering, repairs it once through timedActionDue, and slides it back on leaving. The repair
// leaves its move in hintMove, so findHintMove has no need to search again.
constexpr int kMaxGroups = 50;
// A layout on which no line can move, or with too few colours to end its matches, would make the
// repair replace tiles for ever; far fewer replacements settle any playable board.
constexpr int kMaxReplacements = 2000;

} // namespace

void GameBoard::checkAndGenerateValidBoard() {
    hintMove.reset();
    int replacements = 0;
    for (;;) {
        // getValidMoveHorizontal leaves the partner line and the query set to the last shift it
        // tried, so each round must return to the board as it lies before looking for matches.
        partnerLine = {-1, -1};
        prepareForQuery(-1, 0, -1, 0);
        // A replacement can form a new match by chance, so the check repeats until none is left or
        // the limit is reached.
        while (checkForMatches() > 0 && replacements < kMaxReplacements) {
            eng::log("Something matched in Fill Tiles, matching tiles will be replaced with random tiles");
            replacements += replaceOneTilePerGroup();
            prepareForQuery(-1, 0, -1, 0);
        }
        hintMove = getValidMoveHorizontal(true);
        if (!hintMove) hintMove = getValidMoveHorizontal(false);
        if (hintMove) return;
        if (replacements >= kMaxReplacements || !anyLineCanMove()) {
            eng::log(
                "checkAndGenerateValidBoard: no move after %d replaced tiles, the board is left as it is",
                replacements);
            return;
        }
        eng::log("No possible move on game start, replace a random tile and check again");
        if (!replaceRandomTile()) return;
        ++replacements;
    }
}

int GameBoard::replaceOneTilePerGroup() {
    // The large candy's cells are never picked: replacing one would leave the others without it.
    std::array<eng::Vec2, kMaxGroups> picked;
    picked.fill({-1, -1});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const TileClass* tile = isSlot(x, y) ? tileAt(x, y) : nullptr;
            // The array ends at group 49, so tiles with a higher number are passed over here.
            if (!tile || tile->group <= 0 || tile->group >= kMaxGroups || tile->isLargeCell()) continue;
            eng::Vec2& cell = picked[tile->group];
            // The first tile of a group is always taken and each later one replaces it with a
            // chance of one in three. In a group of three the chances are 4/9, 2/9 and 3/9, so any
            // of them can go.
            if (cell.x < 0 || FQMath::RandomIntStartAtendAt(1, 3) == 2)
                cell = {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    int replaced = 0;
    for (int group = 1; group < kMaxGroups; ++group) {
        if (picked[group].x < 0) continue;
        replaceTileAt(static_cast<int>(picked[group].x), static_cast<int>(picked[group].y));
        ++replaced;
    }
    return replaced;
}

bool GameBoard::replaceRandomTile() {
    auto replaceable = [this](int x, int y) {
        const TileClass* tile = isSlot(x, y) ? tileAt(x, y) : nullptr;
        return tile && !tile->isLargeCell();
    };
    // This scan guarantees that the random draw below can end; on a board with no replaceable tile
    // it would loop for ever.
    bool any = false;
    for (int x = 0; x < cols && !any; ++x)
        for (int y = 0; y < rows && !any; ++y)
            any = replaceable(x, y);
    if (!any) return false;
    for (;;) {
        const int x = FQMath::RandomIntStartAtendAt(0, cols - 1);
        const int y = FQMath::RandomIntStartAtendAt(0, rows - 1);
        if (!replaceable(x, y)) continue;
        replaceTileAt(x, y);
        return true;
    }
}

void GameBoard::replaceTileAt(int x, int y) {
    TileClass* tile = tileAt(x, y);
    if (!tile) return;
    // Read before the tile is destroyed, because the new tile has to be a lock again if the old
    // one was.
    const bool locked = tile->type == TILE_TYPE_LOCK;
    // The new tile adds itself to the counts.
    if (locked) --lockTilesOnBoard;
    if (tile->isSpecialCandy()) --specialTilesOnBoard;
    tile->destroyTile();
    boardGrid->setBlockToNullAtXY(x, y);
    addTileAt(x, y, locked ? TILE_TYPE_LOCK : TILE_TYPE_CANDY, -1, TILE_CREATE_EFFECT_NONE, 0);
}

bool GameBoard::anyLineCanMove() const {
    auto movable = [this](bool row, int line) {
        // A line of one slot would only shift onto itself, and a hole or a lock keeps a line from
        // moving.
        const int length = row ? cols : rows;
        if ((row ? slotsOnRow(line) : slotsOnCol(line)) < 2 || (row ? holeOnRow(line) : holeOnCol(line)))
            return false;
        for (int i = 0; i < length; ++i)
            if (const TileClass* tile = row ? tileAt(i, line) : tileAt(line, i);
                tile && tile->type == TILE_TYPE_LOCK)
                return false;
        return true;
    };
    for (int y = 0; y < rows; ++y)
        if (movable(true, y)) return true;
    for (int x = 0; x < cols; ++x)
        if (movable(false, x)) return true;
    return false;
}

// Returns true once per state, when the wait has passed since the stamp. With a wait of 2, calls
// at 0, 1.9, 2.1 and 2.2 give false, false, true, false. If the next state then starts at 0.1,
// that is below the stamp of 2.1, so the timer starts afresh.
bool GameBoard::timedActionDue(float wait) {
    const float t = fsm->elapsed();
    if (t == 0 || (t < timedActionStamp && timedActionDone)) {
        timedActionStamp = t;
        timedActionDone = false;
        return false;
    }
    if (timedActionDone || t < timedActionStamp + wait) return false;
    timedActionStamp = t;
    timedActionDone = true;
    return true;
}

void GameBoard::fsmNoMoveOnEnter(float) {
    showPopUpWord("No Move", FQccp(160, 265), "voiceNoMove.mp3", 0);
    if (gameMode == GAME_MODE_LIBRA) {
        fsm->changeState("fsmBoardRegenerate");
        return;
    }
    if (player->totalLives <= 0) {
        fsm->changeState("fsmNoMoveWithoutCoins");
        return;
    }
    player->totalLives = std::max(0, player->totalLives - 1);
    showLives();
    fsm->changeState("fsmBoardRegenerate");
}

void GameBoard::fsmBoardRegenerateOnEnter(float) {
    // The board drops out of sight while it is repaired, its border with it.
    for (eng::Node* node : {static_cast<eng::Node*>(clipNode), borderNode}) {
        if (!node) continue;
        node->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.9f),
                                   eng::EaseBackIn::create(eng::MoveBy::create(0.9f, {0, FQdistW(-480)}))}));
    }
}

void GameBoard::fsmBoardRegenerateOnExecute(float) {
    // The slide out takes 0.9 + 0.9 = 1.8 seconds, so after 2 the tiles change unseen.
    if (!timedActionDue(2)) return;
    checkAndGenerateValidBoard();
    fsm->changeState("fsmDropTiles");
}

void GameBoard::fsmBoardRegenerateOnExit(float) {
    for (eng::Node* node : {static_cast<eng::Node*>(clipNode), borderNode}) {
        if (!node) continue;
        // The final Place sets the exact origin, so no error from the two relative moves remains.
        node->runAction(
            eng::Sequence::create({eng::EaseBackOut::create(eng::MoveBy::create(1, {0, FQdistW(480)})),
                                   eng::Place::create(FQccp(params->boardOrigin))}));
    }
}

void GameBoard::fsmNoMoveWithoutCoinsOnExecute(float) {
    // Execute runs repeatedly, but the timer lets the text through only once.
    if (timedActionDue(1)) showPopUpWord("No more\nlives", FQccp(165, 265), "voiceGameOver.mp3", 0.5f);
}
