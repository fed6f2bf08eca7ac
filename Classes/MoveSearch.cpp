/*
 * Finds the first row or column shift that makes a match, trying shifts on a scratch copy of the
 * board. The constructor turns the board into one-byte codes on a padded grid and notes for each
 * line how far it can turn and whether a large candy ties it to a neighbour. The search then
 * applies a shift to query_ and source_, looks for groups by flood fill and undoes the shift, so
 * both arrays match the standing board again before the next try. Visit stamps, stack and group
 * buffers are shared members, so one object cannot run two searches at once.
 */
#include "MoveSearch.h"

#include <algorithm>

namespace {

// A cell's code: present and colour, so that two tiles match when their codes are equal.
constexpr uint8_t kPresent = 0x80;

// The present bit keeps a tile of colour 0 (0x80) apart from an empty cell (0); colour 3 gives
// 0x83.
uint8_t codeOf(int kind, int colour) {
    return kind == 0 ? 0 : static_cast<uint8_t>(kPresent | (colour & 0x7F));
}

// In C++ % keeps the sign, so wrap(-1, 9) goes from -1 to 8 and stays 8. n must be above zero.
int wrap(int value, int n) {
    return ((value % n) + n) % n;
}

} // namespace

MoveSearch::MoveSearch(const Board& board)
    : cols_(std::clamp(board.cols, 0, kBoardMaxCols)), rows_(std::clamp(board.rows, 0, kBoardMaxRows)) {
    // Each cell starts as its own source; undoShift returns moved cells to this state.
    for (int cell = 0; cell < kPaddedCells; ++cell)
        source_[cell] = static_cast<uint8_t>(cell);
    for (int x = 0; x < cols_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const int cell = cellIndex(x, y);
            const uint8_t code = codeOf(board.kinds[cell], board.colours[cell]);
            tiles_[padded(x, y)] = code;
            // It takes two from the size of its group, so that the large candy counts one tile.
            topLeft_[padded(x, y)] = board.kinds[cell] == TILE_TYPE_LARGE_TOP_LEFT;
            slots_[padded(x, y)] = board.slots[cell] ? 1 : 0;
            // Without a slot the code is 0 here, which cannot match, while tiles_ keeps the real
            // one.
            board_[padded(x, y)] = board.slots[cell] ? code : 0;
            allCells_.push(padded(x, y));
        }
    }
    for (int y = 0; y < rows_; ++y)
        rowLines_[y] = describeLine(true, y, board);
    for (int x = 0; x < cols_; ++x)
        columnLines_[x] = describeLine(false, x, board);

    query_ = board_;
    beginVisit();
    for (int cell : allCells_) {
        if (visited_[cell] == visit_ || !board_[cell]) continue;
        int first = 0;
        if (floodFrom(cell, first) > 2) boardHasMatch_ = true;
        // Taking cells out of a plain group only makes it smaller, but a large candy's upper-left
        // cell weighs -2. A large candy with one neighbour weighs 2, and would weigh 4 without
        // that cell. Such groups are therefore checked again after each shift, even where no cell
        // of theirs moved.
        if (std::any_of(scratch_.begin(), scratch_.end(), [this](int c) { return topLeft_[c]; }))
            for (int c : scratch_)
                fixedSeeds_.push(c);
    }
}

MoveSearch::Line MoveSearch::describeLine(bool row, int index, const Board& board) const {
    Line line;
    line.extent = row ? LineDrag::rowExtent(board.slots, cols_, index)
                      : LineDrag::columnExtent(board.slots, rows_, index);
    // The large candy spans two lines: a line holding its upper-left cell moves with the next
    // line, one holding its lower-left cell (a row) or upper-right cell (a column) with the one
    // before.
    const TILE_TYPE other = row ? TILE_TYPE_LARGE : TILE_TYPE_LARGE_TOP_RIGHT;
    // -1 means not seen; with several large candies on the line, the last one counts.
    int topLeft = -1, beside = -1;
    const int length = row ? cols_ : rows_;
    for (int i = 0; i < length; ++i) {
        const int kind = board.kinds[row ? cellIndex(i, index) : cellIndex(index, i)];
        if (kind == TILE_TYPE_LOCK) line.locked = true;
        if (kind == TILE_TYPE_LARGE_TOP_LEFT) topLeft = i;
        if (kind == other) beside = i;
    }
    if (topLeft >= 0) {
        line.partner = index + 1;
        line.largeAt = topLeft;
    } else if (beside >= 0) {
        line.partner = index - 1;
        line.largeAt = beside;
    }
    return line;
}

// Lines are tried from firstLine on, wrapping round, each with its shifts in rising order; the
// first match wins. Without one, the result still carries the last shift tried.
MoveSearch::Result MoveSearch::search(bool rows, int firstLine) {
    Result result;
    const int count = rows ? rows_ : cols_;
    const int across = rows ? cols_ : rows_;
    for (int i = 0; i < count; ++i) {
        const int index = wrap(firstLine + i, count);
        const Line& candidate = line(rows, index);
        result.partner = candidate.partner;
        const bool hasPartner = candidate.partner >= 0;
        if (hasPartner && candidate.partner < count && line(rows, candidate.partner).locked) continue;
        // A line with a hole or a lock gets no shifts at all; a free line of span 9 gets 0 to 8.
        const int shifts = candidate.extent.hole || candidate.locked ? 0 : candidate.extent.span();
        for (int cells = 0; cells < shifts; ++cells) {
            // This shift would carry the large candy's first cell to the end and split it across
            // the wrap.
            if (hasPartner && cells == across - candidate.largeAt - 1) continue;
            const Shift shift{index, cells, candidate.partner};
            result.lastTried = shift;
            if (cells == 0 && !boardHasMatch_) continue; // the board as it stands
            applyShift(rows, shift);
            const bool matched = firstMatch(boardHasMatch_);
            if (matched) {
                // Must come before undoShift, because foundAt reads source_ while the shift is
                // still applied.
                Result found = foundAt(shift);
                undoShift();
                return found;
            }
            undoShift();
        }
    }
    return result;
}

// moved_ is emptied once for both lines, so that undoShift can restore the partner's cells too. A
// partner past the last line is left out.
void MoveSearch::applyShift(bool rows, const Shift& shift) {
    moved_.size = 0;
    rotateLine(rows, shift.line, shift.cells);
    const int count = rows ? rows_ : cols_;
    if (shift.partner >= 0 && shift.partner < count) rotateLine(rows, shift.partner, shift.cells);
}

// Turns the line towards higher indices. On an extent of 0 to 8 with cells = 2, position 1 takes
// the tile from 1 - 2 + 9 = 8.
void MoveSearch::rotateLine(bool row, int index, int cells) {
    const LineExtent& extent = line(row, index).extent;
    const int span = extent.span();
    if (span <= 0 || cells == 0) return;
    for (int i = extent.first; i <= extent.last; ++i) {
        const int cell = row ? padded(i, index) : padded(index, i);
        if (!slots_[cell]) continue;
        // 0 <= cells < span, so one turn back is enough.
        const int from = i - cells < extent.first ? i - cells + span : i - cells;
        // Reads from tiles_, which no shift changes; reading query_ would pick up cells already
        // overwritten in this loop.
        const int source = row ? padded(from, index) : padded(index, from);
        query_[cell] = tiles_[source];
        source_[cell] = static_cast<uint8_t>(source);
        moved_.push(cell);
    }
}

void MoveSearch::undoShift() {
    for (int cell : moved_) {
        query_[cell] = board_[cell];
        source_[cell] = static_cast<uint8_t>(cell);
    }
}

// Raising the stamp clears the visited marks without touching the array. When the counter wraps to
// 0, old stamps could look current, so the array is cleared and counting restarts at 1.
void MoveSearch::beginVisit() {
    if (++visit_ == 0) {
        visited_.fill(0);
        visit_ = 1;
    }
}

// Keeps the matching group with the lowest cell index, whatever the order of the seeds.
// kPaddedCells lies past every cell and stands for none. Moved cells are enough as seeds, besides
// the fixed ones, when the standing board has no match.
bool MoveSearch::firstMatch(bool everyCell) {
    beginVisit();
    int best = kPaddedCells;
    for (int seed : everyCell ? allCells_ : moved_)
        offerSeed(seed, best);
    if (!everyCell)
        for (int seed : fixedSeeds_)
            offerSeed(seed, best);
    return best < kPaddedCells;
}

bool MoveSearch::offerSeed(int seed, int& best) {
    const uint8_t code = query_[seed];
    if (visited_[seed] == visit_ || !code) return false;
    // Most tiles touch at most one of their colour, which touches no other: a group of two or
    // less is no match. (A group that took in a neighbour would have taken in this tile too, so
    // an unvisited tile's neighbours of its colour are unvisited.)
    int partner = -1;
    const int around = alike(seed, partner);
    if (around == 0 || (around == 1 && alike(partner, partner) == 1)) {
        visited_[seed] = visit_;
        if (around == 1) visited_[partner] = visit_;
        return false;
    }
    int first = 0;
    if (floodFrom(seed, first) <= 2 || first >= best) return false;
    best = first;
    // The next flood overwrites scratch_, so the best group needs its own copy.
    group_ = scratch_;
    return true;
}

// The padding round the board lets this look at four neighbours without range checks. `last` is
// meaningful only when the count is 1; with 0 it is still set, to cell + 1.
int MoveSearch::alike(int cell, int& last) const {
    const uint8_t code = query_[cell];
    const bool left = query_[cell - kStride] == code, right = query_[cell + kStride] == code;
    const bool up = query_[cell - 1] == code, down = query_[cell + 1] == code;
    last = left ? cell - kStride : right ? cell + kStride : up ? cell - 1 : cell + 1;
    return left + right + up + down;
}

int MoveSearch::floodFrom(int seed, int& first) {
    const uint8_t code = query_[seed];
    scratch_.size = 0;
    stack_.size = 0;
    visited_[seed] = visit_;
    stack_.push(seed);
    int weight = 0;
    first = seed;
    while (stack_.size > 0) {
        const int cell = stack_.at[--stack_.size];
        scratch_.push(cell);
        // topLeft_ is indexed by where a tile came from, hence source_. A whole large candy weighs
        // -2 + 1 + 1 + 1 = 1, so it needs two more tiles to match.
        weight += topLeft_[source_[cell]] ? -2 : 1;
        first = std::min(first, cell);
        for (int step : {-1, 1, -kStride, kStride}) {
            const int next = cell + step;
            if (visited_[next] == visit_ || query_[next] != code) continue;
            // Marked when pushed, not when popped, so a cell reached from two sides is stacked
            // once.
            visited_[next] = visit_;
            stack_.push(next);
        }
    }
    return weight;
}

// The hint cells are where the group's tiles lie before the move, not where they meet after it.
MoveSearch::Result MoveSearch::foundAt(const Shift& shift) const {
    Result result;
    result.found = true;
    result.move = result.lastTried = shift;
    result.partner = shift.partner;
    std::vector<int> sources;
    for (int cell : group_)
        if (slots_[source_[cell]]) sources.push_back(source_[cell]);
    std::sort(sources.begin(), sources.end());
    // Undoes the padding: source 2 * kStride + 5 becomes x = 1, y = 4.
    for (int source : sources)
        result.hintCells.emplace_back(static_cast<float>(source / kStride - 1),
                                      static_cast<float>(source % kStride - 1));
    return result;
}
