/*
 * Checks the board's tile grid on its own, with plain addresses in place of real tiles. Each test
 * starts from an empty 7 x 9 grid made by the fixture, changes cells by coordinates or points, and
 * reads them back by cell or by searching for a tile. Storage covers the largest board, while the
 * size in use is shared by all grids and limits the searches, so several tests place tiles between
 * those two bounds.
 */
#include "board/Blocks.h"

#include "common/EngineTest.h"
#include "engine/Ref.h"

namespace {

// The grid never looks inside a tile, so distinct addresses stand in for tiles.
struct FakeTiles {
    // Four blocks of 8 bytes give four different, aligned addresses. They hold no TileClass, so a
    // test must never dereference them.
    alignas(8) char storage[4][8];
    TileClass* operator[](int i) { return reinterpret_cast<TileClass*>(storage[i]); }
};

class BlocksTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The RefPtr adds its own reference to the one alloc returns. Releasing before the RefPtr
        // holds the grid would destroy it.
        grid = eng::RefPtr<Blocks>(Blocks::alloc());
        grid->release(); // the RefPtr keeps the only reference
        // The size outlives a grid because it is shared, so setting it here keeps one test's
        // resize from reaching the next.
        grid->initWithCols(7, 9);
    }
    eng::RefPtr<Blocks> grid;
    FakeTiles tiles;
};

TEST_F(BlocksTest, NewGridIsEmptyAndCellsAreAddressedByPointsOrCoordinates) {
    // Runs over the full storage of 9 x 10 cells, not just the 7 x 9 in use.
    for (int x = 0; x < kBoardMaxCols; ++x)
        for (int y = 0; y < kBoardMaxRows; ++y)
            EXPECT_TRUE(grid->isNullAtXY(x, y));

    grid->setBlock(tiles[0], eng::Vec2(2.9f, 3.2f)); // points truncate to their cell
    EXPECT_EQ(grid->getBlockAtXY(2, 3), tiles[0]);
    EXPECT_TRUE(grid->isNotNullAtPos({2, 3}));
    EXPECT_EQ(grid->getBlockPosByObject(tiles[0]), eng::Vec2(2, 3));

    grid->replaceBlock(2, 3, tiles[1]);
    EXPECT_EQ(grid->getBlockAtPos({2, 3}), tiles[1]);
    grid->setBlockToNullAtPos({2, 3});
    EXPECT_TRUE(grid->isNullAtXY(2, 3));
}

TEST_F(BlocksTest, MoveOntoAnOccupiedCellDropsTheOccupantFromTheGrid) {
    grid->setBlock(tiles[0], 1, 1);
    grid->setBlock(tiles[1], 1, 4);
    grid->moveBlock(1, 1, 1, 4);
    EXPECT_TRUE(grid->isNullAtXY(1, 1));
    EXPECT_EQ(grid->getBlockAtXY(1, 4), tiles[0]);
    // The point (-1, -1) means not found; the pushed-out tile is not moved to another cell.
    EXPECT_EQ(grid->getBlockPosByObject(tiles[1]), eng::Vec2(-1, -1));

    grid->moveBlock(eng::Vec2(1, 4), eng::Vec2(1, 4)); // onto itself: the tile stays
    EXPECT_EQ(grid->getBlockAtXY(1, 4), tiles[0]);
}

TEST_F(BlocksTest, SwapExchangesCellsIncludingEmptyOnes) {
    grid->setBlock(tiles[0], 0, 0);
    grid->setBlock(tiles[1], 6, 8);
    grid->swapBlocks(0, 0, 6, 8);
    EXPECT_EQ(grid->getBlockAtXY(0, 0), tiles[1]);
    EXPECT_EQ(grid->getBlockAtXY(6, 8), tiles[0]);
    grid->swapBlocks(eng::Vec2(0, 0), eng::Vec2(3, 3));
    EXPECT_TRUE(grid->isNullAtXY(0, 0));
    EXPECT_EQ(grid->getBlockAtXY(3, 3), tiles[1]);
}

TEST_F(BlocksTest, ScansFindTheFirstCellColumnByColumnWithinTheSharedSize) {
    grid->setBlock(tiles[0], 3, 0);
    grid->setBlock(tiles[0], 2, 5); // same tile twice: column 2 comes first
    EXPECT_EQ(grid->getBlockPosByObject(tiles[0]), eng::Vec2(2, 5));
    // Removes the first match of the scan, (2, 5), and leaves the second copy at (3, 0).
    grid->removeBlock(tiles[0]);
    EXPECT_TRUE(grid->isNullAtXY(2, 5));
    EXPECT_EQ(grid->getBlockAtXY(3, 0), tiles[0]);

    // Storing checks against the 9 x 10 storage, but searching stops at the shared size. The tile
    // is therefore kept yet cannot be found or removed by its address.
    grid->setBlock(tiles[1], 8, 9); // outside 7 x 9: not scanned
    EXPECT_EQ(grid->getBlockPosByObject(tiles[1]), eng::Vec2(-1, -1));
    grid->removeBlock(tiles[1]);
    EXPECT_EQ(grid->getBlockAtXY(8, 9), tiles[1]);

    grid->removeBlock(tiles[2]); // not in the grid: nothing changes
    EXPECT_EQ(grid->getBlockAtXY(3, 0), tiles[0]);
    // Empty cells hold null, but a search for null still reports not found rather than the first
    // empty cell.
    EXPECT_EQ(grid->getBlockPosByObject(nullptr), eng::Vec2(-1, -1));
}

TEST_F(BlocksTest, SizeIsSharedSoASecondGridResizesTheFirst) {
    grid->setBlock(tiles[0], 8, 9);
    eng::RefPtr<Blocks> scratch(Blocks::alloc());
    scratch->release();
    scratch->initWithCols(9, 10);
    EXPECT_EQ(Blocks::cols(), 9);
    EXPECT_EQ(Blocks::rows(), 10);
    // The first grid was not touched, yet its tile at (8, 9) can now be found, because the second
    // grid widened the shared scan to 9 x 10.
    EXPECT_EQ(grid->getBlockPosByObject(tiles[0]), eng::Vec2(8, 9));

    grid->initWithCols(5, 6); // also empties every cell, those outside 5 x 6 too
    EXPECT_TRUE(grid->isNullAtXY(8, 9));
    EXPECT_EQ(Blocks::cols(), 5);
}

TEST_F(BlocksTest, CellsOffTheGridAreFailedChecksNotMemoryAccesses) {
    grid->setBlock(tiles[0], 9, 0);
    grid->setBlock(tiles[0], 0, -1);
    grid->moveBlock(0, 0, 0, 10);
    EXPECT_EQ(grid->getBlockAtXY(-1, 0), nullptr);
    EXPECT_TRUE(grid->isNullAtXY(0, 10));
    // One failure per call above: two setBlock, one moveBlock with its target off the grid, one
    // getBlockAtXY and one isNullAtXY.
    EXPECT_EQ(log().count("Assert failed: Blocks: cell outside the 9 x 10 grid"), 5);
    for (int x = 0; x < kBoardMaxCols; ++x)
        for (int y = 0; y < kBoardMaxRows; ++y)
            EXPECT_TRUE(grid->isNullAtXY(x, y));
}

TEST(BoardCellCentreTest, RowZeroIsDrawnAtTheTop) {
    constexpr float S = 37, H = 18.5f; // a 7 x 9 board
    // Drawing counts y upwards, so the row is flipped: row 8 of 9 gives (9 - 1 - 8) * 37 + 18.5 =
    // 18.5, and row 0 gives 8 * 37 + 18.5.
    EXPECT_EQ(boardCellCentre(0, 8, 9, S, H), eng::Vec2(H, H));
    EXPECT_EQ(boardCellCentre(6, 0, 9, S, H), eng::Vec2(6 * S + H, 8 * S + H));
    // Cells are numbered down each column in steps of ten: 3 * 10 + 7. The match with the tile
    // size S is chance.
    EXPECT_EQ(cellIndex(3, 7), 37);
}

} // namespace
