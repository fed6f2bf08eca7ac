// Putting tiles on the board and taking them off, the stability tests, the start-of-level fill,
// and the drop state that lets tiles fall and new ones fall in.
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQMath.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "level/GameParams.h"
#include "player/Player.h"

// Keeps the tile grid, the tile nodes and the counts of locks, special candies and the large candy
// in step as tiles come and go. The fill state lays a stored or random board and hands over to the
// drop state, whose paced run levels the large candy, pulls tiles down column by column and sends
// new ones in from above. The grid holds a tile's final cell as soon as its fall starts, while the
// moving flag marks a picture still under way. The drop state looks for matches only once each
// slot holds a resting tile.
TileClass* GameBoard::addTileAt(int x, int y, TILE_TYPE type, int colour, TILE_CREATE_EFFECT effect,
                                float delay) {
    if (!boardGrid || !tileLayer) {
        ENG_ASSERT(false, "addTileAt: the board is not laid out");
        return nullptr;
    }
    if (!isInside(x, y)) {
        eng::logWarning("addTileAt: position out of bound:%d,%d", x, y);
        return nullptr;
    }
    if (boardGrid->isNotNullAtXY(x, y)) {
        eng::logWarning("addTileAt: A tile already exists at position:%d,%d", x, y);
        return nullptr;
    }
    TileClass* tile = TileClass::initWithType(type, colour, effect, delay, loader.get(), boardGrid.get());
    if (!tile) return nullptr;
    // These counts feed the caps in kindOfNewTile. removeTileAt and pushTileOut take them back, so
    // another way of adding or removing tiles has to adjust them too.
    if (type == TILE_TYPE_LOCK) ++lockTilesOnBoard;
    if (type == TILE_TYPE_LARGE) largeTileOnBoard = true;
    if (type == TILE_TYPE_CANDY && colour == 0) ++specialTilesOnBoard;
    boardGrid->setBlock(tile, x, y);
    tileLayer->addChild(tile, kTileZ);
    tile->registerTouchBeganObserver(this, &GameBoard::tileTouchBegin);
    tile->registerTouchMovedObserver(this, &GameBoard::tileTouchMoved);
    tile->registerTouchEndedObserver(this, &GameBoard::tileTouchEnded);
    tile->setPosition(positionOfTileAtXY(x, y));
    return tile;
}

// A moving tile is refused. Counts, level progress and the Libra balance are booked before the
// switch, once for whichever kind the tile is; only then does the kind decide the effect and
// whether a blast follows.
void GameBoard::removeTileAt(int x, int y, TILE_DELETE_EFFECT effect, float delay) {
    TileClass* tile = tileAt(x, y);
    if (!tile || tile->moving) return;
    if (tile->type == TILE_TYPE_LOCK) --lockTilesOnBoard;
    if (tile->type == TILE_TYPE_LARGE) largeTileOnBoard = false;
    if (tile->isSpecialCandy()) --specialTilesOnBoard;
    const int colour = tile->colour;
    player->saveLevelTileProgress(colour, 1);
    updateLibraBalance(colour);

    switch (tile->type) {
    case TILE_TYPE_CANDY:
    case TILE_TYPE_LARGE:
        tile->destroyTileWithEffect(effect, delay);
        break;
    case TILE_TYPE_LOCK:
        // The box breaks and a plain candy of its colour takes the cell; the biscuit stays.
        tile->destroyTileWithEffect(TILE_DELETE_EFFECT_BURST_BUBBLE, delay);
        // addTileAt refuses an occupied cell, so the lock must leave the grid before its candy is
        // added.
        boardGrid->setBlockToNullAtXY(x, y);
        addTileAt(x, y, TILE_TYPE_CANDY, colour, TILE_CREATE_EFFECT_NONE, delay);
        return;
    case TILE_TYPE_BOMB:
        tile->destroyTileWithEffect(TILE_DELETE_EFFECT_SPLASH_LARGE, delay);
        blastABombAtXY(x, y, colour, delay);
        break;
    case TILE_TYPE_LINE_BOMB_V:
    case TILE_TYPE_LINE_BOMB_H:
        tile->destroyTileWithEffect(TILE_DELETE_EFFECT_SLICE_BOMB, delay);
        blastALineBombAtXY(x, y, colour, tile->type == TILE_TYPE_LINE_BOMB_V, delay);
        break;
    default:
        tile->destroyTileWithEffect(TILE_DELETE_EFFECT_NONE, delay);
        break;
    }
    removeStoneAtXY(x, y, delay);
}

void GameBoard::generateRandomBoard() {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (isSlot(x, y))
                addTileAt(x, y, startLocked[cellIndex(x, y)] ? TILE_TYPE_LOCK : TILE_TYPE_CANDY, -1,
                          TILE_CREATE_EFFECT_NONE, 0);
}

void GameBoard::resetBoard() {
    if (!boardGrid) return;
    // Covers the largest possible grid rather than cols by rows, so no tile is missed whatever the
    // current layout.
    for (int x = 0; x < kBoardMaxCols; ++x) {
        for (int y = 0; y < kBoardMaxRows; ++y) {
            TileClass* tile = boardGrid->getBlockAtXY(x, y);
            if (!tile) continue;
            tile->stopAllActions();
            // Cut off from the grid first, because fsmGameEndOnExit lets go of the grid right
            // after this reset.
            tile->grid = nullptr;
            tile->removeFromParentAndCleanup(true);
        }
    }
    boardGrid->setAllBlocksToNull();
}

// An empty slot makes a column unstable just as a moving tile does. Cells that are not slots are
// passed over, so a column without slots is stable.
bool GameBoard::isColStable(int x) const {
    for (int y = 0; y < rows; ++y) {
        if (!isSlot(x, y)) continue;
        const TileClass* tile = tileAt(x, y);
        if (!tile || tile->moving) return false;
    }
    return true;
}

bool GameBoard::isBoardStable() const {
    for (int x = 0; x < cols; ++x)
        if (!isColStable(x)) return false;
    return true;
}

// Not the opposite of isBoardStable: with an empty slot and no tile under way, the board is
// neither moving nor stable.
bool GameBoard::isBoardMoving() const {
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (const TileClass* tile = tileAt(x, y); tile && tile->moving) return true;
    return false;
}

// Searches upwards from the bottom row, so the lowest tile of the type wins. Row numbers grow
// downwards, and -1 means the column has none.
int GameBoard::getRowNumOfType(TILE_TYPE type, int x) const {
    for (int y = rows - 1; y >= 0; --y)
        if (const TileClass* tile = tileAt(x, y); tile && tile->type == type) return y;
    return -1;
}

int GameBoard::getColNumOfType(TILE_TYPE type, int y) const {
    for (int x = cols - 1; x >= 0; --x)
        if (const TileClass* tile = tileAt(x, y); tile && tile->type == type) return x;
    return -1;
}

// Last step of the falls built in dropColumn; the moving flag set there holds the drop state back
// until the tile has landed.
void GameBoard::doneMovingTileWithEffect(eng::Node* node) {
    if (auto* tile = dynamic_cast<TileClass*>(node)) tile->setMovingToNoWithEffect();
}

void GameBoard::doneMovingTileWithEffectWithSfx(eng::Node* node) {
    FQMusicBox::sharedEngine()->playEffect("tileDrop.mp3");
    doneMovingTileWithEffect(node);
}

void GameBoard::fsmFillTilesOnEnter(float) {
    schedule(&GameBoard::updateLevelElapsedTime, 0.1f);
    // The layout must be ready before either way of filling, since addTileAt gives up without
    // boardGrid and the slots decide which cells get a tile.
    setupLayoutForLevel(player->gameLevel());
    const std::string stored = player->levelBoardString();
    if ((gameMode == GAME_MODE_CLASSIC || gameMode == GAME_MODE_LIBRA) && !stored.empty()) {
        loadFromGameBoardString(stored);
        player->setLevelBoardString("");
    } else {
        generateRandomBoard();
    }
    checkAndGenerateValidBoard();
}

void GameBoard::fsmFillTilesOnExecute(float) {
    fsm->changeState("fsmDropTiles");
}

void GameBoard::fsmFillTilesOnExit(float) {
    saveGameState();
    player->setLevelBoardString("");
}

// Frees the cell at once while the picture slides on to toRow, which may lie below the board, and
// then removes itself. No progress, balance or blast is booked as in removeTileAt, so the counts
// are lowered here.
void GameBoard::pushTileOut(int x, int y, int toRow, float seconds) {
    TileClass* tile = tileAt(x, y);
    if (!tile) return;
    boardGrid->setBlockToNullAtXY(x, y);
    tile->moving = true;
    if (tile->isSpecialCandy()) --specialTilesOnBoard;
    if (tile->type == TILE_TYPE_LOCK) --lockTilesOnBoard;
    tile->stopAllActions();
    tile->runAction(eng::Sequence::create({eng::MoveTo::create(seconds, positionOfTileAtXY(x, toRow)),
                                           FQRemoveFromParentAndCleanUp::action()}));
}

// The large candy covers two columns, so its lower-left and lower-right cells need equally many
// tiles beneath them to rest on one row. This counts both sides and pushes tiles out at the bottom
// of the fuller column until they agree.
GameBoard::LargeAlignment GameBoard::alignLargeCandy() {
    int largeX = -1, largeY = -1, largeCount = 0;
    int rightX = -1, rightY = -1, rightCount = 0;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            const TileClass* tile = tileAt(x, y);
            if (!tile) continue;
            if (tile->type == TILE_TYPE_LARGE) {
                largeX = x;
                largeY = y;
                // The lower-right cell is assumed above the whole next column until it is met.
                rightX = x + 1;
                rightY = -1;
                rightCount = 0;
            } else if (tile->type == TILE_TYPE_LARGE_BOTTOM_RIGHT) {
                rightX = x;
                rightY = y;
                rightCount = 0;
            } else {
                if (x == largeX && y > largeY) ++largeCount;
                if (x == rightX && y > rightY) ++rightCount;
            }
        }
    }
    if (largeX < 0) return LargeAlignment::Aligned;

    // The large candy's lower cell is in the top row with a full column below, leaving no room for
    // its upper half. On eight rows that is seven tiles beneath it; pushing out the bottom one
    // lets it sink to row 1.
    if (largeCount >= rows - 1) {
        const TileClass* bottom = tileAt(largeX, rows - 1);
        if (bottom && !bottom->moving) {
            pushTileOut(largeX, rows - 1, rows, params->dropTimePerCell);
            return LargeAlignment::TopCellFreed;
        }
    }
    if (rightX >= cols) return LargeAlignment::Aligned;
    LargeAlignment result = LargeAlignment::Aligned;
    // With six tiles under the left cell and a full right column of eight, the two lowest on the
    // right go. The six left sink to rows 2 to 7, and the right half can enter at rows 1 and 0.
    while (largeCount != rightCount) {
        const bool left = largeCount > rightCount;
        const int x = left ? largeX : rightX;
        const int above = left ? largeY : rightY;
        int lowest = -1;
        for (int y = rows - 1; y > above && lowest < 0; --y)
            if (tileAt(x, y)) lowest = y;
        if (lowest < 0) break;
        // Moving by a whole board height in rows times the time per cell keeps the speed of an
        // ordinary fall.
        pushTileOut(x, lowest, rows + lowest, rows * params->dropTimePerCell);
        --(left ? largeCount : rightCount);
        result = LargeAlignment::Levelled;
    }
    return result;
}

// The order of the tests matters: missing parts of a large candy come before the random kinds, or
// it would stay incomplete. A colour of 0 marks a special candy, -1 sets none.
TILE_TYPE GameBoard::kindOfNewTile(int x, int y, int& colour) const {
    const auto holds = [this](int col, TILE_TYPE type) { return getRowNumOfType(type, col) >= 0; };
    colour = -1;
    // The last column is excluded because the right half needs a neighbour. A chance value of 10
    // means one in ten, as one number out of 1 to 10 has to come up.
    if (params->dropLarge && !largeTileOnBoard && x < cols - 1 &&
        FQMath::RandomIntStartAtendAt(1, params->dropLargeChance()) == 2)
        return TILE_TYPE_LARGE;
    if (const TileClass* below = y < rows - 1 ? tileAt(x, y + 1) : nullptr;
        below && below->type == TILE_TYPE_LARGE)
        return TILE_TYPE_LARGE_TOP_LEFT;
    // The right half may enter at another row than the left one; alignLargeCandy evens that out on
    // a later run.
    if (x >= 1 && holds(x - 1, TILE_TYPE_LARGE) && !holds(x, TILE_TYPE_LARGE_BOTTOM_RIGHT))
        return TILE_TYPE_LARGE_BOTTOM_RIGHT;
    if (holds(x, TILE_TYPE_LARGE_BOTTOM_RIGHT) && !holds(x, TILE_TYPE_LARGE_TOP_RIGHT))
        return TILE_TYPE_LARGE_TOP_RIGHT;
    // Special candies come one in three while the bonus mode's cap of 20 is set.
    const int specialCap = params->specialMax;
    if (!bonusActive && specialCap > 0 && specialTilesOnBoard < specialCap &&
        FQMath::RandomIntStartAtendAt(1, specialCap == 20 ? 3 : params->dropSpecialChance()) == 1) {
        colour = 0;
        return TILE_TYPE_CANDY;
    }
    if (lockTilesOnBoard < params->lockMax && FQMath::RandomIntStartAtendAt(1, params->dropLockChance()) == 2)
        return TILE_TYPE_LOCK;
    return TILE_TYPE_CANDY;
}

// Closes the gaps in one column, then fills it from above if nothing has to fall. The falling flag
// is shared by the whole run, so one gap under a tile also stops new tiles in the columns handled
// after it. Returns true only when new tiles were due.
bool GameBoard::dropColumn(int x, bool& falling) {
    const float dropTime = params->dropTimePerCell;
    bool soundGiven = false;
    auto landing = [&]() -> eng::FiniteTimeAction* {
        const bool first = !soundGiven;
        soundGiven = true;
        return first ? eng::CallFuncN::create(this, &GameBoard::doneMovingTileWithEffectWithSfx)
                     : eng::CallFuncN::create(this, &GameBoard::doneMovingTileWithEffect);
    };

    for (int y = rows - 1; y >= 0; --y) {
        if (!isSlot(x, y) || tileAt(x, y)) continue;
        int from = y - 1;
        while (from >= 0 && !(isSlot(x, from) && tileAt(x, from)))
            --from;
        if (from < 0) continue;
        falling = true;
        TileClass* tile = tileAt(x, from);
        // A tile in mid-fall is not sent off again, but falling is already set, so no new tile
        // comes in above it.
        if (tile->moving) continue;
        boardGrid->moveBlock(x, from, x, y);
        tile->moving = true;
        tile->runAction(eng::Sequence::create(
            {eng::EaseSineIn::create(eng::MoveTo::create((y - from) * dropTime, positionOfTileAtXY(x, y))),
             landing()}));
    }

    // Row of the topmost tile, or rows for an empty column, which is then filled from the bottom
    // up.
    int top = rows;
    for (int y = 0; y < rows && top == rows; ++y)
        if (isSlot(x, y) && tileAt(x, y)) top = y;
    if (falling || top < 1) return false;

    const int entry = topSlotOnCol(x);
    soundGiven = false;
    int count = 0;
    // Bottom up, with each tile in the grid before the next kind is chosen: that is how the cell
    // above a new large candy finds it below.
    for (int y = top - 1; y >= 0; --y) {
        if (!isSlot(x, y) || tileAt(x, y)) continue;
        ++count;
        int colour = -1;
        const TILE_TYPE kind = kindOfNewTile(x, y, colour);
        TileClass* tile = addTileAt(x, y, kind, colour, TILE_CREATE_EFFECT_FORM, 0);
        if (!tile) continue;
        // Each new tile starts one row higher than the one before. With entry 0 and rows 2, 1 and
        // 0 empty, they start at rows -1, -2 and -3 and each falls three cells.
        tile->setPosition(positionOfTileAtXY(x, entry - count));
        tile->moving = true;
        tile->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.1f * count),
                                   eng::EaseSineIn::create(eng::MoveTo::create(
                                       dropTime * ((y - entry) + count), positionOfTileAtXY(x, y))),
                                   landing()}));
    }
    return count > 0;
}

void GameBoard::fsmDropTilesOnExecute(float) {
    if (!pacedRunDue(kDropInterval)) return;
    const LargeAlignment alignment = largeTileOnBoard ? alignLargeCandy() : LargeAlignment::Aligned;
    // Skips the drop for this run; the next one counts the tiles again with the bottom cell free.
    if (alignment == LargeAlignment::TopCellFreed) return;
    bool settling = alignment == LargeAlignment::Levelled;

    // A random direction keeps the limits on locks and specials from favouring the columns on one
    // side.
    const bool leftToRight = FQMath::RandomBoolean();
    bool falling = false;
    for (int i = 0; i < cols; ++i)
        if (dropColumn(leftToRight ? i : cols - 1 - i, falling)) settling = true;
    if (settling || !isBoardStable()) return;

    // A line of -1 means no shift, so the board is tested as it lies.
    prepareForQuery(-1, 0, -1, 0);
    if (checkForMatches() > 0)
        fsm->changeState("fsmMatchAndScore");
    else
        fsm->changeState(bonusActive ? "fsmBonusExplodeFavoriteCandy" : "fsmWaitForTouch");
}
