// The grid that maps board cells to tiles. It only points at tiles: the board's tile layer owns
// them.
#pragma once

#include <array>

#include "core/BoardTypes.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

class TileClass;

class Blocks : public eng::Ref {
public:
    // A new grid, all cells empty, held once by the caller.
    static Blocks* alloc();

    // The size is shared by every grid: the board code only ever uses grids of the board in play.
    bool initWithCols(int cols, int rows);
    static int cols() { return cols_; }
    static int rows() { return rows_; }

    void setAllBlocksToNull();

    bool isNullAtXY(int x, int y) const { return getBlockAtXY(x, y) == nullptr; }
    bool isNullAtPos(eng::Vec2 point) const { return isNullAtXY(cellX(point), cellY(point)); }
    bool isNotNullAtXY(int x, int y) const { return !isNullAtXY(x, y); }
    bool isNotNullAtPos(eng::Vec2 point) const { return !isNullAtPos(point); }

    TileClass* getBlockAtXY(int x, int y) const;
    TileClass* getBlockAtPos(eng::Vec2 point) const { return getBlockAtXY(cellX(point), cellY(point)); }

    void setBlock(TileClass* tile, int x, int y);
    void setBlock(TileClass* tile, eng::Vec2 point) { setBlock(tile, cellX(point), cellY(point)); }
    void replaceBlock(int x, int y, TileClass* tile) { setBlock(tile, x, y); }
    void setBlockToNullAtXY(int x, int y) { setBlock(nullptr, x, y); }
    void setBlockToNullAtPos(eng::Vec2 point) { setBlockToNullAtXY(cellX(point), cellY(point)); }

    // Both scan column by column within the shared size and act on the first cell holding `tile`.
    void removeBlock(const TileClass* tile);
    eng::Vec2 getBlockPosByObject(const TileClass* tile) const; // (-1, -1) when absent

    void swapBlocks(int x1, int y1, int x2, int y2);
    void swapBlocks(eng::Vec2 a, eng::Vec2 b) { swapBlocks(cellX(a), cellY(a), cellX(b), cellY(b)); }
    // Whatever stood on `to` drops out of the grid (it is not destroyed).
    void moveBlock(int x1, int y1, int x2, int y2);
    void moveBlock(eng::Vec2 from, eng::Vec2 to) {
        moveBlock(cellX(from), cellY(from), cellX(to), cellY(to));
    }

private:
    Blocks() = default;
    static int cellX(eng::Vec2 point) { return static_cast<int>(point.x); }
    static int cellY(eng::Vec2 point) { return static_cast<int>(point.y); }
    // A cell off the 9 x 10 array is a caller's mistake: it is logged as a failed check and
    // reads as empty instead of touching memory outside the grid.
    static bool checkCell(int x, int y);

    static int cols_;
    static int rows_;
    std::array<TileClass*, kBoardCells> blocks_{};
};
