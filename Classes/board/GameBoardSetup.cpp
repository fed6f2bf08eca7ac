// The board area of a level: the clipped tile layer, the slot flags and biscuits from the
// layout, and the extents of its lines.
#include "FQFramework.x9/util/FQUtil.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "board/LineDrag.h"
#include "board/TileClass.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLoader.h"

// Builds the board area from the level's parameters and answers questions about the extent of its
// lines. The nodes are created once and reused, while size, slot flags, locks and stones are read
// anew from the layout. Plates, clipping and borders come last because they are drawn from those
// slot flags.
void GameBoard::setupLayoutForLevel(int) {
    if (!clipNode) {
        clipNode = NodeClipped::create();
        addChild(clipNode, kClipNodeZ);
    }
    if (!tileLayer) {
        tileLayer = lh::LevelLoader::createBatchForSheet(TileClass::kSheet, TileClass::kSheetDocument);
        if (!tileLayer) tileLayer = eng::Node::create();
        clipNode->addChild(tileLayer);
    }
    rows = params->boardHeight;
    cols = params->boardWidth;

    const bool puzzle = gameMode == GAME_MODE_PUZZLE;
    const int kind = params->levelKind;
    if (puzzle) stoneCount = 0;
    // Walks the largest possible grid, not just this level's, so flags left by a bigger board are
    // cleared.
    for (int x = 0; x < kBoardMaxCols; ++x) {
        for (int y = 0; y < kBoardMaxRows; ++y) {
            int code = isInside(x, y) && params->layout ? params->layout->getBlockTypeAtXY(x, y) : 0;
            bool locked = false;
            // Codes above LAYOUT_TYPE_STONE3 are the lower codes plus 4 for a lock. Such a 6
            // becomes 2, which in a lock-and-stone level gives a locked cell with stone type 1;
            // other kinds drop the lock but still reduce the code.
            if (puzzle && code > LAYOUT_TYPE_STONE3) {
                locked = kind == LEVEL_KIND_LOCK || kind == LEVEL_KIND_LOCK_STONE;
                code -= 4;
            }
            slots[cellIndex(x, y)] = code != LAYOUT_TYPE_NONE;
            startLocked[cellIndex(x, y)] = locked;
            if (!puzzle || code == LAYOUT_TYPE_NONE) continue;
            if ((kind == LEVEL_KIND_STONE || kind == LEVEL_KIND_LOCK_STONE) && code > 1)
                addStoneType(code - 1, x, y);
            else if (kind == LEVEL_KIND_STONE_FILL)
                addStoneType(code < 2 ? 1 : 2, x, y);
        }
    }

    // A slide from the regenerate state could still be running and would carry the node away from
    // the position set below.
    clipNode->stopAllActions();
    clipNode->setAnchorPoint({0, 0});
    clipNode->setPosition(FQccp(params->boardOrigin));
    clipNode->setContentSize(params->boardSize);
    tileLayer->stopAllActions();
    tileLayer->setAnchorPoint({0, 0});
    tileLayer->setPosition(eng::Vec2());
    const FQUtil* screen = FQUtil::sharedManager();
    tileLayer->setScale(screen->contentScaleFactor.x, screen->contentScaleFactor.y);
    placeTilePlates();
    setGameAreaClippingMask();
    drawBorders();
}

// A line's first and last slot, or -1 for a line without one; the span runs from first to last.
int GameBoard::topSlotOnCol(int x) const {
    return isInside(x, 0) ? LineDrag::columnExtent(slots, rows, x).first : -1;
}
int GameBoard::bottomSlotOnCol(int x) const {
    return isInside(x, 0) ? LineDrag::columnExtent(slots, rows, x).last : -1;
}
// Holes between the ends count too: first slot 2 and last slot 5 give 4.
int GameBoard::slotsOnCol(int x) const {
    return isInside(x, 0) ? LineDrag::columnExtent(slots, rows, x).span() : -1;
}
int GameBoard::leftSlotOnRow(int y) const {
    return isInside(0, y) ? LineDrag::rowExtent(slots, cols, y).first : -1;
}
int GameBoard::rightSlotOnRow(int y) const {
    return isInside(0, y) ? LineDrag::rowExtent(slots, cols, y).last : -1;
}
int GameBoard::slotsOnRow(int y) const {
    return isInside(0, y) ? LineDrag::rowExtent(slots, cols, y).span() : -1;
}
