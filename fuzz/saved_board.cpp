// Any bytes as a saved board: a board size, the slots of a layout and the board text. Reading must
// refuse what cannot be a board, never put a tile on a hole or outside the board, keep types and colours in
// range, leave at most one whole large candy, and read its own writing back the same. The text is also loaded
// into a play scene with holes, which must end with tiles on its slots only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/SavedBoardText.h"
#include "board/TileClass.h"
#include "common/BoardScenario.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace {

constexpr size_t kHeader = 2 + 12; // size, then one slot bit per cell

void require(bool condition) {
    if (!condition) std::abort();
}

bool isLarge(TILE_TYPE type) {
    return type >= TILE_TYPE_LARGE_TOP_LEFT;
}

rvtest::BoardScenario* scenario = nullptr;

void loadIntoBoard(const std::string& text) {
    GameBoard& board = scenario->board();
    board.resetBoard();
    board.lockTilesOnBoard = board.specialTilesOnBoard = 0;
    board.largeTileOnBoard = false;
    board.loadFromGameBoardString(text);
    int largeCells = 0;
    for (int x = 0; x < kBoardMaxCols; ++x)
        for (int y = 0; y < kBoardMaxRows; ++y)
            if (const TileClass* tile = scenario->tile(x, y)) {
                require(board.isSlot(x, y));
                largeCells += tile->isLargeCell();
            }
    require(largeCells == 0 || largeCells == 4);
    eng::AutoreleasePool::shared().drain();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rvtest::BoardScenario::prepareHeadlessRun();
    scenario = new rvtest::BoardScenario({"111111111", "110111011", "111111111", "101111101", "111111111",
                                          "111101111", "111111111", "011111110", "111111111", "111111111"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    // Sizes one beyond the board on each side, and none, are tried too.
    const int cols = data[0] % (kBoardMaxCols + 2);
    const int rows = data[1] % (kBoardMaxRows + 2);
    SavedBoardText::Slots slots{};
    for (int i = 0; i < kBoardCells; ++i)
        slots[i] = (data[2 + i / 8] >> (i % 8)) & 1;
    const std::string text(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    loadIntoBoard(text);
    const std::optional<SavedBoardText::Board> board = SavedBoardText::read(text, cols, rows, slots);
    const bool readable = cols >= 1 && cols <= kBoardMaxCols && rows >= 1 && rows <= kBoardMaxRows &&
                          text.size() < SavedBoardText::kMaxLength;
    if (!readable) require(!board);
    if (!board) return 0;

    int largeCells = 0;
    for (int x = 0; x < kBoardMaxCols; ++x) {
        for (int y = 0; y < kBoardMaxRows; ++y) {
            const std::optional<SavedBoardText::Tile>& tile = (*board)[cellIndex(x, y)];
            if (!tile) continue;
            require(x < cols && y < rows && slots[cellIndex(x, y)]);
            require(tile->type >= TILE_TYPE_CANDY && tile->type <= TILE_TYPE_LARGE_BOTTOM_RIGHT);
            require(tile->colour >= 0
                        ? tile->colour <= 8
                        : tile->colour == SavedBoardText::kRandomColour && tile->type == TILE_TYPE_CANDY);
            if (!isLarge(tile->type)) continue;
            ++largeCells;
            if (tile->type != TILE_TYPE_LARGE_TOP_LEFT) continue;
            // The square's other cells, with the same colour.
            const TILE_TYPE others[] = {TILE_TYPE_LARGE_TOP_RIGHT, TILE_TYPE_LARGE,
                                        TILE_TYPE_LARGE_BOTTOM_RIGHT};
            const int dx[] = {1, 0, 1}, dy[] = {0, 1, 1};
            for (int k = 0; k < 3; ++k) {
                require(x + dx[k] < cols && y + dy[k] < rows);
                const std::optional<SavedBoardText::Tile>& part = (*board)[cellIndex(x + dx[k], y + dy[k])];
                require(part && part->type == others[k] && part->colour == tile->colour);
            }
        }
    }
    require(largeCells == 0 || largeCells == 4);

    const std::string written = SavedBoardText::write(cols, rows, *board);
    require(written.size() <= 539);
    // Read back, an empty slot is written as " " and comes back as a candy of random colour.
    SavedBoardText::Board expected = *board;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (slots[cellIndex(x, y)] && !expected[cellIndex(x, y)])
                expected[cellIndex(x, y)] =
                    SavedBoardText::Tile{TILE_TYPE_CANDY, SavedBoardText::kRandomColour};
    require(SavedBoardText::read(written, cols, rows, slots) == expected);
    return 0;
}
