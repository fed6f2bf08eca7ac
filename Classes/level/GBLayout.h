// One board shape decoded from a row of a layout sheet: which cells are slots, which start locked
// or with a biscuit, the trimmed size, and the counts the difficulty formulas use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/BoardTypes.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

enum LAYOUT_TYPE {
    LAYOUT_TYPE_NONE = 0, // not part of the board
    LAYOUT_TYPE_SLOT = 1,
    LAYOUT_TYPE_STONE1 = 2,
    LAYOUT_TYPE_STONE2 = 3,
    LAYOUT_TYPE_STONE3 = 4,
    LAYOUT_TYPE_LOCKED = 5,
    LAYOUT_TYPE_LOCKED_STONE1 = 6,
    LAYOUT_TYPE_LOCKED_STONE2 = 7,
    LAYOUT_TYPE_LOCKED_STONE3 = 8,
};

enum BOARD_ROTATION {
    BOARD_ROTATION_NONE = 0,
    BOARD_ROTATION_HORIZONTAL_MIRROR = 1,
    BOARD_ROTATION_VERTICAL_MIRROR = 2,
    BOARD_ROTATION_BOTH_MIRRORS = 3,
    BOARD_ROTATION_CLOCKWISE = 4,
    BOARD_ROTATION_BOTH_MIRRORS_CLOCKWISE = 5,
};

class GBLayout : public eng::Ref {
public:
    // Fields of a sheet row that hold cell codes: 10 rows of 9, top row first.
    static constexpr int kFieldsPerRow = kBoardCells;

    static GBLayout* alloc();
    bool init() { return true; }

    static const char* sheetNameForMode(int mode);

    // Reads row `row` (from 1) of the mode's sheet, counts it, then applies `rotation`. A sheet,
    // row or shape that cannot make a board is logged and replaced by a full 9 x 10 board.
    void prepareLevel(int row, int mode, int rotation);

    int getBlockTypeAtXY(int x, int y) const;
    int getBlockTypeAtPos(eng::Vec2 point) const {
        return getBlockTypeAtXY(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    void setBlockTypeTo(int type, int x, int y);
    void cleanUpLayout() { blockTypes_ = {}; }

    // Fills the grid from one row (missing fields read as 0) and moves the used rectangle to the
    // top-left corner; every cell outside it ends up 0.
    void decodeAndTrimLayout(const std::vector<std::string>& fields);
    // The code of a field as the C library's atoi reads it, kept within int.
    static int decodeField(const std::string& field);

    // Over the whole 9 x 10 grid.
    bool rowEmpty(int y) const;
    bool colEmpty(int x) const;
    // Within the trimmed rectangle: a code-0 cell between two filled ones.
    bool holeOnRow(int y) const;
    bool holeOnCol(int x) const;
    int calMovableCount() const;

    bool findEmptySegments(int id, int x, int y);
    void countEffectiveAndEmptySlots();
    void countLockSlots();

    void boardHorizontalMirror();
    void boardVerticalMirror();
    // Skipped when the turned board would not fit 9 columns by 10 rows.
    void boardRotateClockwise();

    int layoutRow() const { return layoutRow_; }
    int boardWidth() const { return boardWidth_; }
    int boardHeight() const { return boardHeight_; }
    int effectiveSlots() const { return effectiveSlots_; }
    int emptySlots() const { return emptySlots_; }
    int emptySegments() const { return emptySegments_; }
    int movableCount() const { return movableCount_; }
    int lockSlots() const { return lockSlots_; }
    int segmentIdAtXY(int x, int y) const { return isBoardCell(x, y) ? segmentIds_[x][y] : 0; }

private:
    using Grid = std::array<std::array<int, kBoardMaxRows>, kBoardMaxCols>;

    GBLayout() = default;
    // Decodes the row; false (after one log line) when the sheet has no usable row of that number.
    bool decodeSheetRow(const char* sheet, int row);
    // Reports the first code outside the layout types and reads every such code as a plain slot.
    void replaceUnknownCodes(const char* sheet, int row);
    void useFullBoard();
    void applyRotation(int rotation);
    bool insideBoard(int x, int y) const { return x >= 0 && x < boardWidth_ && y >= 0 && y < boardHeight_; }

    int layoutRow_ = 0;
    Grid blockTypes_{};
    Grid segmentIds_{};
    int boardWidth_ = 0;
    int boardHeight_ = 0;
    int effectiveSlots_ = 0;
    int emptySlots_ = 0;
    int emptySegments_ = 0;
    int movableCount_ = 0;
    int lockSlots_ = 0;
};
