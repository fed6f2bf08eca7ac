/*
 * Keeps the grid as one flat array of tile pointers with room for the largest board. Access to a
 * cell named by the caller goes through checkCell(), which guards the bounds of the array and not
 * the smaller size in play. Removing, swapping and moving change only these pointers, not the
 * tiles they point at.
 */
#include "board/Blocks.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

int Blocks::cols_ = 0;
int Blocks::rows_ = 0;

Blocks* Blocks::alloc() {
    return new Blocks();
}

bool Blocks::initWithCols(int cols, int rows) {
    ENG_ASSERT(cols >= 0 && cols <= kBoardMaxCols && rows >= 0 && rows <= kBoardMaxRows,
               "Blocks::initWithCols: size outside 9 x 10");
    // Keeps the shared size within the array even if the check above has failed, because the
    // search for a tile relies on it for its bounds.
    cols_ = std::clamp(cols, 0, kBoardMaxCols);
    rows_ = std::clamp(rows, 0, kBoardMaxRows);
    setAllBlocksToNull();
    return true;
}

void Blocks::setAllBlocksToNull() {
    blocks_.fill(nullptr);
}

bool Blocks::checkCell(int x, int y) {
    const bool inside = isBoardCell(x, y);
    ENG_ASSERT(inside, "Blocks: cell outside the 9 x 10 grid");
    return inside;
}

TileClass* Blocks::getBlockAtXY(int x, int y) const {
    return checkCell(x, y) ? blocks_[cellIndex(x, y)] : nullptr;
}

void Blocks::setBlock(TileClass* tile, int x, int y) {
    if (checkCell(x, y)) blocks_[cellIndex(x, y)] = tile;
}

void Blocks::removeBlock(const TileClass* tile) {
    const eng::Vec2 cell = getBlockPosByObject(tile);
    // An absent or null tile is reported as (-1, -1), and then nothing is cleared.
    if (cell.x >= 0) setBlockToNullAtPos(cell);
}

eng::Vec2 Blocks::getBlockPosByObject(const TileClass* tile) const {
    if (!tile) return {-1, -1}; // an empty cell is not where "no tile" stands
    for (int x = 0; x < cols_; ++x)
        for (int y = 0; y < rows_; ++y)
            if (blocks_[cellIndex(x, y)] == tile) return {float(x), float(y)};
    return {-1, -1};
}

void Blocks::swapBlocks(int x1, int y1, int x2, int y2) {
    if (checkCell(x1, y1) && checkCell(x2, y2))
        std::swap(blocks_[cellIndex(x1, y1)], blocks_[cellIndex(x2, y2)]);
}

void Blocks::moveBlock(int x1, int y1, int x2, int y2) {
    if (!checkCell(x1, y1) || !checkCell(x2, y2)) return;
    // The source is emptied before the target is written, so moving a cell onto itself keeps its
    // tile.
    blocks_[cellIndex(x2, y2)] = std::exchange(blocks_[cellIndex(x1, y1)], nullptr);
}
