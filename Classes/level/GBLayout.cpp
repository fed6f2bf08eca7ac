/*
 * Turns one row of a layout sheet into a board shape. prepareLevel drives it: the row's fields are
 * decoded into a 9 x 10 grid, the used rectangle is moved to the top-left corner, unknown codes
 * become plain slots, then cells, holes and gaps are counted and the shape is mirrored or turned.
 * If any decoding step fails, a full board takes the place of the row, so the counting steps get a
 * board with at least one slot. After trimming, the loops run over boardWidth_ and boardHeight_,
 * and grids are indexed column first, as [x][y].
 */
#include "level/GBLayout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "engine/Log.h"

namespace {
bool isLayoutType(int code) {
    return code >= LAYOUT_TYPE_NONE && code <= LAYOUT_TYPE_LOCKED_STONE3;
}
} // namespace

// The caller drops its own reference with release() once another holder has the layout, as
// GameParams::setGameMode does.
GBLayout* GBLayout::alloc() {
    return new GBLayout();
}

const char* GBLayout::sheetNameForMode(int mode) {
    switch (mode) {
    case GAME_MODE_CLASSIC:
        return "SW3Classic";
    case GAME_MODE_LIBRA:
        return "SW3Libra";
    default:
        return "SW3Puzzle";
    }
}

void GBLayout::prepareLevel(int row, int mode, int rotation) {
    layoutRow_ = row;
    const char* sheet = sheetNameForMode(mode);
    if (!decodeSheetRow(sheet, row)) useFullBoard();
    // Counted before the rotation: mirrors and quarter turns move cells but change none of the
    // totals, as rows without holes merely become columns without holes.
    countEffectiveAndEmptySlots();
    countLockSlots();
    applyRotation(rotation);
}

bool GBLayout::decodeSheetRow(const char* sheet, int row) {
    const FQCSVSheet rows = FQCSVFileReader::readFile(sheet, true);
    if (!rows) {
        eng::logWarning("GBLayout: sheet %s.csv cannot be read, row %d uses a full 9 x 10 board", sheet, row);
        return false;
    }
    // Rows count from 1. Row 0 would pass the size comparison and then index one before the first
    // row, so it is refused here.
    if (row < 1 || static_cast<size_t>(row) > rows->size()) {
        eng::logWarning("GBLayout: sheet %s.csv has no row %d (%zu rows), using a full 9 x 10 board", sheet,
                        row, rows->size());
        return false;
    }
    const std::vector<std::string>& fields = (*rows)[row - 1];
    if (fields.size() < kFieldsPerRow) {
        eng::logWarning("GBLayout: sheet %s.csv row %d holds %zu of %d fields, using a full 9 x 10 board",
                        sheet, row, fields.size(), kFieldsPerRow);
        return false;
    }
    decodeAndTrimLayout(fields);
    // The width is 0 only when all the codes were 0, and then the height is 0 too.
    if (boardWidth_ == 0) {
        eng::logWarning("GBLayout: sheet %s.csv row %d has no slot, using a full 9 x 10 board", sheet, row);
        return false;
    }
    replaceUnknownCodes(sheet, row);
    return true;
}

// Runs after trimming, so an unknown code such as 12 has already counted as filled and kept its
// row and column on the board.
void GBLayout::replaceUnknownCodes(const char* sheet, int row) {
    bool reported = false;
    for (int y = 0; y < boardHeight_; ++y) {
        for (int x = 0; x < boardWidth_; ++x) {
            int& code = blockTypes_[x][y];
            if (isLayoutType(code)) continue;
            if (!reported)
                eng::logWarning(
                    "GBLayout: sheet %s.csv row %d holds code %d outside 0 to 8, read as a plain slot", sheet,
                    row, code);
            reported = true;
            code = LAYOUT_TYPE_SLOT;
        }
    }
}

void GBLayout::useFullBoard() {
    for (auto& column : blockTypes_)
        column.fill(LAYOUT_TYPE_SLOT);
    boardWidth_ = kBoardMaxCols;
    boardHeight_ = kBoardMaxRows;
}

void GBLayout::applyRotation(int rotation) {
    switch (rotation) {
    case BOARD_ROTATION_HORIZONTAL_MIRROR:
        boardHorizontalMirror();
        break;
    case BOARD_ROTATION_VERTICAL_MIRROR:
        boardVerticalMirror();
        break;
    // The two mirrors together make a half turn; their order does not matter.
    case BOARD_ROTATION_BOTH_MIRRORS:
        boardHorizontalMirror();
        boardVerticalMirror();
        break;
    case BOARD_ROTATION_CLOCKWISE:
        boardRotateClockwise();
        break;
    case BOARD_ROTATION_BOTH_MIRRORS_CLOCKWISE:
        boardHorizontalMirror();
        boardVerticalMirror();
        boardRotateClockwise();
        break;
    default:
        break;
    }
}

int GBLayout::getBlockTypeAtXY(int x, int y) const {
    const bool inside = isBoardCell(x, y);
    ENG_ASSERT(inside, "GBLayout::getBlockTypeAtXY: cell outside the 9 x 10 grid");
    return inside ? blockTypes_[x][y] : LAYOUT_TYPE_NONE;
}

// Writes the cell only. The trimmed size, slot counts and segment ids stay as they were until they
// are computed again.
void GBLayout::setBlockTypeTo(int type, int x, int y) {
    const bool inside = isBoardCell(x, y);
    ENG_ASSERT(inside, "GBLayout::setBlockTypeTo: cell outside the 9 x 10 grid");
    if (inside) blockTypes_[x][y] = type;
}

// Text without a leading number gives 0 and "3x" gives 3. The clamp comes before the cast because
// long can be wider than int.
int GBLayout::decodeField(const std::string& field) {
    const long value = std::strtol(field.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void GBLayout::decodeAndTrimLayout(const std::vector<std::string>& fields) {
    cleanUpLayout();
    const int count = std::min<int>(kFieldsPerRow, static_cast<int>(fields.size()));
    // Nine fields make a row: field 31 lands at x = 31 % 9 = 4, y = 31 / 9 = 3.
    for (int f = 0; f < count; ++f)
        blockTypes_[f % kBoardMaxCols][f / kBoardMaxCols] = decodeField(fields[f]);

    // Finds the first and last used row and column. With rows 2 to 7 in use the height is 7 - 2 +
    // 1 = 6; on an empty grid top stops at 10 and bottom at 9, which gives 0.
    int top = 0, bottom = -1, left = 0, right = -1;
    while (top < kBoardMaxRows && rowEmpty(top))
        ++top;
    for (bottom = kBoardMaxRows - 1; bottom >= top && rowEmpty(bottom); --bottom) {
    }
    while (left < kBoardMaxCols && colEmpty(left))
        ++left;
    for (right = kBoardMaxCols - 1; right >= left && colEmpty(right); --right) {
    }
    boardHeight_ = std::max(0, bottom - top + 1);
    boardWidth_ = std::max(0, right - left + 1);

    // Copying into a zeroed grid clears what lay outside the rectangle; shifting in place would
    // leave old codes behind.
    Grid trimmed{};
    for (int x = 0; x < boardWidth_; ++x)
        for (int y = 0; y < boardHeight_; ++y)
            trimmed[x][y] = blockTypes_[left + x][top + y];
    blockTypes_ = trimmed;
}

bool GBLayout::rowEmpty(int y) const {
    for (int x = 0; x < kBoardMaxCols; ++x)
        if (getBlockTypeAtXY(x, y) != LAYOUT_TYPE_NONE) return false;
    return true;
}

bool GBLayout::colEmpty(int x) const {
    for (int y = 0; y < kBoardMaxRows; ++y)
        if (getBlockTypeAtXY(x, y) != LAYOUT_TYPE_NONE) return false;
    return true;
}

namespace {
// A gap opens at a code-0 cell once a filled cell was seen; a filled cell after it closes a hole.
template <class CodeAt> bool holeAlong(int length, CodeAt codeAt) {
    // Codes 1, 0, 1 make a hole, while 0, 1, 1 and 1, 1, 0 do not, since a gap must have filled
    // cells on both sides.
    bool seenFilled = false, gapOpen = false;
    for (int i = 0; i < length; ++i) {
        if (codeAt(i) == LAYOUT_TYPE_NONE) {
            gapOpen = gapOpen || seenFilled;
        } else {
            if (gapOpen) return true;
            seenFilled = true;
        }
    }
    return false;
}
} // namespace

bool GBLayout::holeOnRow(int y) const {
    return holeAlong(boardWidth_, [&](int x) { return getBlockTypeAtXY(x, y); });
}

bool GBLayout::holeOnCol(int x) const {
    return holeAlong(boardHeight_, [&](int y) { return getBlockTypeAtXY(x, y); });
}

// Adds the rows and columns that have no hole; a full 9 x 10 board gives 10 + 9 = 19.
int GBLayout::calMovableCount() const {
    int count = 0;
    for (int y = 0; y < boardHeight_; ++y)
        count += holeOnRow(y) ? 0 : 1;
    for (int x = 0; x < boardWidth_; ++x)
        count += holeOnCol(x) ? 0 : 1;
    return count;
}

// Flood fill over code-0 cells that touch by a side; diagonal contact does not join them. An id of
// -1 means not yet visited, which ends the recursion, so the ids must be reset before a new count.
// Returns true only if the starting cell was an unvisited empty one.
bool GBLayout::findEmptySegments(int id, int x, int y) {
    if (!insideBoard(x, y) || segmentIds_[x][y] != -1) return false;
    if (blockTypes_[x][y] != LAYOUT_TYPE_NONE) {
        segmentIds_[x][y] = 0;
        return false;
    }
    segmentIds_[x][y] = id;
    constexpr std::pair<int, int> kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (auto [dx, dy] : kNeighbours) {
        const int nx = x + dx, ny = y + dy;
        if (insideBoard(nx, ny) && blockTypes_[nx][ny] == LAYOUT_TYPE_NONE) findEmptySegments(id, nx, ny);
    }
    return true;
}

void GBLayout::countEffectiveAndEmptySlots() {
    for (int x = 0; x < boardWidth_; ++x)
        for (int y = 0; y < boardHeight_; ++y)
            segmentIds_[x][y] = -1;
    effectiveSlots_ = emptySlots_ = emptySegments_ = 0;
    movableCount_ = calMovableCount();
    for (int y = 0; y < boardHeight_; ++y) {
        for (int x = 0; x < boardWidth_; ++x) {
            if (blockTypes_[x][y] != LAYOUT_TYPE_NONE) {
                segmentIds_[x][y] = 0;
                ++effectiveSlots_;
                continue;
            }
            ++emptySlots_;
            // Segment ids start at 1, as 0 marks filled cells. The total rises only when a new
            // region starts; cells reached by an earlier fill return false.
            if (findEmptySegments(emptySegments_ + 1, x, y)) ++emptySegments_;
        }
    }
}

void GBLayout::countLockSlots() {
    lockSlots_ = 0;
    for (int x = 0; x < boardWidth_; ++x)
        for (int y = 0; y < boardHeight_; ++y)
            lockSlots_ += blockTypes_[x][y] > LAYOUT_TYPE_STONE3 ? 1 : 0;
}

void GBLayout::boardHorizontalMirror() {
    for (int y = 0; y < boardHeight_; ++y)
        for (int x = 0; x < boardWidth_ / 2; ++x)
            std::swap(blockTypes_[x][y], blockTypes_[boardWidth_ - 1 - x][y]);
}

void GBLayout::boardVerticalMirror() {
    for (int y = 0; y < boardHeight_ / 2; ++y)
        for (int x = 0; x < boardWidth_; ++x)
            std::swap(blockTypes_[x][y], blockTypes_[x][boardHeight_ - 1 - y]);
}

void GBLayout::boardRotateClockwise() {
    // The height becomes the width, so a board 10 rows high is left unturned.
    if (boardHeight_ > kBoardMaxCols || boardWidth_ > kBoardMaxRows) return;
    Grid turned{};
    // On a board 5 wide and 7 high, cell (0, 0) goes to (6, 0) and (4, 6) to (0, 4); the result is
    // 7 wide and 5 high.
    for (int x = 0; x < boardWidth_; ++x)
        for (int y = 0; y < boardHeight_; ++y)
            turned[boardHeight_ - 1 - y][x] = blockTypes_[x][y];
    blockTypes_ = turned;
    std::swap(boardWidth_, boardHeight_);
}
