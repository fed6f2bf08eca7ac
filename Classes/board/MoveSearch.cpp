/*
 * Looks for shifts of a row or column that bring more than two touching tiles of one colour
 * together. The constructor copies the board into grids with an empty border and describes each
 * line once, so that a trial costs little. search and everyMatch then apply a shift to query_,
 * flood the groups from seed cells and undo the shift. Between trials query_ must equal board_,
 * and shift_ must describe the shift in query_, since sourceOf uses it to trace a tile back to its
 * place on the unmoved board.
 */
#include "board/MoveSearch.h"

#include <algorithm>
#include <cstring>

namespace {

// A cell's code: present and colour, so that two tiles match when their codes are equal.
constexpr uint8_t kPresent = 0x80;

// The present bit keeps a tile of colour 0 (0x80) apart from an empty cell (0). Only seven bits of
// the colour survive, so colours that differ by 128 would match.
uint8_t codeOf(int kind, int colour) {
    return kind == 0 ? 0 : static_cast<uint8_t>(kPresent | (colour & 0x7F));
}

using Bytes = uint8_t __attribute__((vector_size(16)));

// Copies through memcpy because the address need not be aligned. It reads 16 bytes whatever the
// line's length, so the arrays must reach that far.
Bytes load(const uint8_t* at) {
    Bytes bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

int wrap(int value, int n) {
    // The remainder of a negative number is negative in C++, so n is added once more: -1 with n =
    // 5 gives 4. n must not be 0.
    return ((value % n) + n) % n;
}

// The place in a line of `span` cells whose tile lands on place t when the line turns by
// `cells`; a partner line shorter than the dragged one wraps around its own span.
int sourceIndex(int t, int cells, int span) {
    // With a span of 5 and 2 cells, place 0 takes the tile of place 3 and place 2 that of place 0.
    // A shift of -1 becomes a turn of 4.
    const int turn = (cells % span + span) % span;
    return t < turn ? t - turn + span : t - turn;
}

} // namespace

MoveSearch::MoveSearch(const Board& board)
    : cols_(std::clamp(board.cols, 0, kBoardMaxCols)), rows_(std::clamp(board.rows, 0, kBoardMaxRows)) {
    bool hasLarge = false;
    for (int x = 0; x < cols_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const int cell = cellIndex(x, y);
            const uint8_t code = codeOf(board.kinds[cell], board.colours[cell]);
            tiles_[padded(x, y)] = code;
            // It takes two from the size of its group, so that the large candy counts one tile.
            topLeft_[padded(x, y)] = board.kinds[cell] == TILE_TYPE_LARGE_TOP_LEFT;
            hasLarge |= topLeft_[padded(x, y)] != 0;
            slots_[padded(x, y)] = board.slots[cell] ? 1 : 0;
            // tiles_ keeps the code of a tile in a cell without slot, while board_ shows that cell
            // as empty. Groups are searched among slots only, but a turn takes its tiles from
            // tiles_.
            board_[padded(x, y)] = board.slots[cell] ? code : 0;
            allCells_.push(padded(x, y));
        }
    }
    // Over the whole padded grid in one sweep, which vectorises; the border stays empty.
    Grid touches{};
    // Leaving out the first and last kStride cells keeps all four neighbour reads inside the
    // array. The factor code != 0 stops empty cells from counting each other as alike.
    for (int cell = kStride; cell < kPaddedCells - kStride; ++cell) {
        const uint8_t code = board_[cell];
        touches[cell] = static_cast<uint8_t>(
            (code != 0) * ((board_[cell - 1] == code) + (board_[cell + 1] == code) +
                           (board_[cell - kStride] == code) + (board_[cell + kStride] == code)));
    }
    for (int y = 0; y < rows_; ++y)
        describeLine(true, y, board, rowLines_[y]);
    for (int x = 0; x < cols_; ++x)
        describeLine(false, x, board, columnLines_[x]);
    // Needs the cells listed by describeLine above, so the lines are described first.
    for (int y = 0; y < rows_; ++y)
        describeNeighbours(true, rowLines_[y], touches);
    for (int x = 0; x < cols_; ++x)
        describeNeighbours(false, columnLines_[x], touches);

    query_ = board_;
    if (!hasLarge) {
        // Every tile counts one, so a group of three or more holds a tile with two alike beside it.
        boardHasMatch_ =
            std::any_of(allCells_.begin(), allCells_.end(), [&](int c) { return touches[c] >= 2; });
        return;
    }
    beginVisit();
    // With the large candy a count of neighbours is not enough, so the groups are flooded and
    // weighed. Losing an ordinary tile makes a group lighter, but losing the large candy's
    // upper-left cell makes it heavier by two. Such a group could become a match away from the
    // turned lines, so its cells are kept as seeds for each trial.
    for (int cell : allCells_) {
        if (visited_[cell] == visit_ || !board_[cell]) continue;
        int first = 0;
        if (floodFrom(cell, first) > 2) boardHasMatch_ = true;
        if (std::any_of(scratch_.begin(), scratch_.end(), [this](int c) { return topLeft_[c]; }))
            for (int c : scratch_)
                fixedSeeds_.push(c);
    }
}

void MoveSearch::describeLine(bool row, int index, const Board& board, Line& line) const {
    line.extent = row ? LineDrag::rowExtent(board.slots, cols_, index)
                      : LineDrag::columnExtent(board.slots, rows_, index);
    // The large candy spans two lines: a line holding its upper-left cell moves with the next
    // line, one holding its lower-left cell (a row) or upper-right cell (a column) with the one
    // before.
    const TILE_TYPE other = row ? TILE_TYPE_LARGE : TILE_TYPE_LARGE_TOP_RIGHT;
    int topLeft = -1, beside = -1;
    // Places count from the first slot: in a line whose slots run from 2 to 6, place 0 is cell 2.
    // The test i >= 0 skips a line without slot, whose extent starts at -1.
    for (int i = line.extent.first; i >= 0 && i <= line.extent.last; ++i) {
        line.at[i - line.extent.first] = static_cast<uint8_t>(row ? padded(i, index) : padded(index, i));
        line.slot[i - line.extent.first] = board.slots[row ? cellIndex(i, index) : cellIndex(index, i)];
    }
    const int length = row ? cols_ : rows_;
    // Runs over the full length rather than the extent, so a lock outside the slots holds the line
    // too.
    for (int i = 0; i < length; ++i) {
        const int kind = board.kinds[row ? cellIndex(i, index) : cellIndex(index, i)];
        if (kind == TILE_TYPE_LOCK) line.locked = true;
        if (kind == TILE_TYPE_LARGE_TOP_LEFT) topLeft = i;
        if (kind == other) beside = i;
    }
    // With the upper-left cell in row 3, row 3 gets partner 4 and row 4 gets partner 3, so either
    // one names the same pair.
    if (topLeft >= 0) {
        line.partner = index + 1;
        line.largeAt = topLeft;
    } else if (beside >= 0) {
        line.partner = index - 1;
        line.largeAt = beside;
    }
}

void MoveSearch::describeNeighbours(bool row, Line& line, const Grid& touches) const {
    const int span = line.extent.span();
    const int side = row ? 1 : kStride; // from a cell to the same place of the next line
    // The tiles alike beside `cell`, leaving out `except`, one of its neighbours.
    auto alikeAround = [&](int cell, int except) {
        // The neighbour in the dragged line is left out, as the shift replaces it: a tile touching
        // two alike, one of them in that line, counts 1. Testing for a tile first keeps an empty
        // pair from giving -1.
        return touches[cell] - (board_[cell] && board_[except] == board_[cell]);
    };
    for (int t = 0; t < span; ++t) {
        const int cell = line.at[t];
        // Stored twice in a row, so that each turn of the line can be read as one unbroken
        // stretch.
        line.twice[t] = line.twice[t + span] = board_[cell];
        line.before[t] = board_[cell - side];
        line.after[t] = board_[cell + side];
        line.beforeTouches[t] = static_cast<uint8_t>(alikeAround(cell - side, cell));
        line.afterTouches[t] = static_cast<uint8_t>(alikeAround(cell + side, cell));
        line.inSpan[t] = 0xFF;
        // The ends of a line do not touch each other, although the doubled copy runs on past them;
        // these masks remove that false neighbour.
        line.hasPrevious[t] = t > 0 ? 0xFF : 0;
        line.hasNext[t] = t + 1 < span ? 0xFF : 0;
    }
}

// Tests a shift without applying it, by asking whether a tile in the turned line or right beside
// it would have two alike around it. This suffices only when the board has no match yet and no
// large candy is involved, which search checks first. cells must lie between 1 and span - 1, or
// the reads at start - 1 and beyond leave the doubled line.
bool MoveSearch::mayMatch(const Line& turned, int cells) const {
    const Bytes zero{};
    const Bytes one = zero + 1;
    // Place t of the turned line is place span - cells + t of the doubled one.
    const uint8_t* start = turned.twice.data() + turned.extent.span() - cells;
    const Bytes line = load(start) & load(turned.inSpan.data());
    const Bytes previous = load(start - 1) & load(turned.hasPrevious.data());
    const Bytes next = load(start + 1) & load(turned.hasNext.data());
    const Bytes present = line != zero;
    // A comparison yields 0xFF for true, which the mask with one turns into a count of 1; present
    // keeps two empty cells from matching.
    const Bytes withBefore = (line == load(turned.before.data())) & present & one;
    const Bytes withAfter = (line == load(turned.after.data())) & present & one;
    const Bytes alongLine = ((line == previous) & present & one) + ((line == next) & present & one);
    // Or-ing is enough in place of a maximum: 1 and 1 stay 1, and a count of 2 or more keeps a
    // higher bit set.
    const Bytes most = (withBefore + withAfter + alongLine) |
                       (load(turned.beforeTouches.data()) + withBefore) |
                       (load(turned.afterTouches.data()) + withAfter);
    const Bytes twoOrMore = most > one;
    uint64_t halves[2];
    std::memcpy(halves, &twoOrMore, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

MoveSearch::Result MoveSearch::search(bool rows, int firstLine) {
    Result result;
    const int count = rows ? rows_ : cols_;
    for (int i = 0; i < count; ++i) {
        // Starts at firstLine and wraps around, so each line is tried once whatever the starting
        // line.
        const int index = wrap(firstLine + i, count);
        const Line& candidate = line(rows, index);
        result.partner = candidate.partner;
        const bool hasPartner = candidate.partner >= 0;
        const int shifts = shiftsOf(rows, candidate);
        // Kept in a register and written once a line: a Shift stored each try was read back
        // whole before its parts had landed, which cost more than the rest of the loop.
        int lastCells = -1;
        for (int cells = 0; cells < shifts; ++cells) {
            if (splitsLarge(rows, candidate, cells)) continue;
            lastCells = cells;
            // Shift 0 can only be a result when the board already holds a match; it still counts
            // as tried.
            if (cells == 0 && !boardHasMatch_) continue; // the board as it stands
            if (!boardHasMatch_ && !hasPartner && fixedSeeds_.size == 0 && !mayMatch(candidate, cells))
                continue;
            const Shift shift{index, cells, candidate.partner};
            applyShift(rows, shift);
            // If the board already has a match, it may lie anywhere, so all cells are seeds;
            // otherwise those of the turned lines and the fixed ones do.
            const bool matched = firstMatch(boardHasMatch_);
            if (matched) {
                Result found = foundAt(shift);
                undoShift();
                return found;
            }
            undoShift();
        }
        if (lastCells >= 0) result.lastTried = {index, lastCells, candidate.partner};
    }
    return result;
}

// Counts the shifts from 0 to span - 1, as a full turn equals no turn. A lock on the line or its
// partner, or a hole in the line, gives 0.
int MoveSearch::shiftsOf(bool rows, const Line& candidate) const {
    const int count = rows ? rows_ : cols_;
    if (candidate.partner >= 0 && candidate.partner < count && line(rows, candidate.partner).locked) return 0;
    return candidate.extent.hole || candidate.locked ? 0 : candidate.extent.span();
}

bool MoveSearch::splitsLarge(bool rows, const Line& candidate, int cells) const {
    // The shift would carry the large candy's first cell to the end and split it across the wrap.
    const int across = rows ? cols_ : rows_;
    // On a board 8 across with the large candy at 5, a shift of 2 is skipped: its first cell would
    // land on 7 and its second on 0.
    return candidate.partner >= 0 && cells == across - candidate.largeAt - 1;
}

std::vector<MoveSearch::Match> MoveSearch::everyMatch(bool rows) {
    std::vector<Match> matches;
    const int count = rows ? rows_ : cols_;
    // Undoes the padding: the quotient is the column and the remainder the row, each one too high
    // because of the border.
    auto boardCell = [](int cell) { return cellIndex(cell / kStride - 1, cell % kStride - 1); };
    for (int index = 0; index < count; ++index) {
        const Line& candidate = line(rows, index);
        const int shifts = shiftsOf(rows, candidate);
        for (int cells = 1; cells < shifts; ++cells) {
            if (splitsLarge(rows, candidate, cells)) continue;
            const Shift shift{index, cells, candidate.partner};
            applyShift(rows, shift);
            Match match{shift, {}, {}};
            beginVisit();
            for (int seed : allCells_) {
                if (!query_[seed] || visited_[seed] == visit_) continue;
                int first = 0;
                // A group too small is still marked as visited, so its other cells do not flood it
                // again.
                if (floodFrom(seed, first) <= 2) continue;
                for (int cell : scratch_) {
                    // A tile that came from a cell without slot is left out. For the others, cells
                    // holds where the tile lies after the shift and tiles where it came from, at
                    // the same position in both lists.
                    if (!slots_[sourceOf(cell)]) continue;
                    match.cells.push_back(boardCell(cell));
                    match.tiles.push_back(boardCell(sourceOf(cell)));
                }
            }
            undoShift();
            if (!match.cells.empty()) matches.push_back(std::move(match));
        }
    }
    return matches;
}

// Expects query_ to equal board_. The shift is remembered for undoShift and sourceOf, so a second
// one must not be applied before the first is undone.
void MoveSearch::applyShift(bool rows, const Shift& shift) {
    shiftRows_ = rows;
    shift_ = shift;
    const Line* lines[2];
    for (int i = 0, n = turnedLines(lines); i < n; ++i)
        rotateLine(*lines[i], shift.cells);
}

int MoveSearch::turnedLines(const Line* (&lines)[2]) const {
    const int count = shiftRows_ ? rows_ : cols_;
    int n = 0;
    lines[n++] = &line(shiftRows_, shift_.line);
    // A partner beyond the edge of the board is ignored, and the line turns alone.
    if (shift_.partner >= 0 && shift_.partner < count) lines[n++] = &line(shiftRows_, shift_.partner);
    return n;
}

void MoveSearch::rotateLine(const Line& turned, int cells) {
    const int span = turned.extent.span();
    if (span <= 0 || cells == 0) return;
    // Reads from tiles_ and writes to query_, so no tile is overwritten before it is used.
    for (int t = 0; t < span; ++t)
        if (turned.slot[t]) query_[turned.at[t]] = tiles_[turned.at[sourceIndex(t, cells, span)]];
}

// Copies back just the turned lines, which is cheaper than restoring the whole grid after each
// trial.
void MoveSearch::undoShift() {
    const Line* lines[2];
    for (int i = 0, n = turnedLines(lines); i < n; ++i)
        for (int t = 0; t < lines[i]->extent.span(); ++t)
            query_[lines[i]->at[t]] = board_[lines[i]->at[t]];
}

// Finds where the tile now on cell lay before the shift. topLeft_ and slots_ keep the unmoved
// layout, so they must be asked through this.
int MoveSearch::sourceOf(int cell) const {
    if (shift_.cells == 0) return cell;
    const int along = shiftRows_ ? cell / kStride - 1 : cell % kStride - 1;
    const int across = shiftRows_ ? cell % kStride - 1 : cell / kStride - 1;
    const Line* lines[2];
    for (int i = 0, n = turnedLines(lines); i < n; ++i) {
        const Line& turned = *lines[i];
        if (across != (i == 0 ? shift_.line : shift_.partner)) continue;
        const int t = along - turned.extent.first, span = turned.extent.span();
        // Cells outside the extent or without slot do not take part in the turn and keep their own
        // place.
        if (t < 0 || t >= span || !turned.slot[t]) return cell;
        return turned.at[sourceIndex(t, shift_.cells, span)];
    }
    return cell;
}

void MoveSearch::beginVisit() {
    // A new stamp makes all older marks stale without clearing the grid. When the counter
    // overflows to 0 the marks are wiped and it restarts at 1, since 0 means unvisited.
    if (++visit_ == 0) {
        visited_.fill(0);
        visit_ = 1;
    }
}

bool MoveSearch::firstMatch(bool everyCell) {
    beginVisit();
    // Among several matches the one with the lowest padded cell wins, so the choice does not
    // depend on the order of the seeds. kPaddedCells means none found.
    int best = kPaddedCells;
    if (everyCell) {
        for (int seed : allCells_)
            offerSeed(seed, best);
        return best < kPaddedCells;
    }
    const Line* lines[2];
    for (int i = 0, n = turnedLines(lines); i < n; ++i)
        for (int t = 0; t < lines[i]->extent.span(); ++t)
            offerSeed(lines[i]->at[t], best);
    for (int seed : fixedSeeds_)
        offerSeed(seed, best);
    return best < kPaddedCells;
}

void MoveSearch::offerSeed(int seed, int& best) {
    if (!query_[seed]) return;
    // Most tiles touch at most one of their colour, which touches no other: a group of two or
    // less is no match.
    int partner = -1;
    const int around = alike(seed, partner);
    if (around == 0 || (around == 1 && alike(partner, partner) == 1)) return;
    if (visited_[seed] == visit_) return;
    int first = 0;
    if (floodFrom(seed, first) <= 2 || first >= best) return;
    best = first;
    // Copied, because the next flood reuses scratch_.
    group_ = scratch_;
}

int MoveSearch::alike(int cell, int& last) const {
    const uint8_t code = query_[cell];
    const bool left = query_[cell - kStride] == code, right = query_[cell + kStride] == code;
    const bool up = query_[cell - 1] == code, down = query_[cell + 1] == code;
    // last names an alike neighbour only when the count is above 0; with none it falls through to
    // cell + 1.
    last = left ? cell - kStride : right ? cell + kStride : up ? cell - 1 : cell + 1;
    return left + right + up + down;
}

// Collects the group of seed in scratch_ and returns its weight. The seed must hold a tile: code 0
// would spread over the empty border and out of the grid.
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
        // The large candy's four cells add up to -2 + 3 = 1, so alone with one other tile it
        // weighs 2 and is no match.
        weight += topLeft_[sourceOf(cell)] ? -2 : 1;
        first = std::min(first, cell);
        for (int step : {-1, 1, -kStride, kStride}) {
            const int next = cell + step;
            if (visited_[next] == visit_ || query_[next] != code) continue;
            // Marked when pushed, not when taken, so a cell reached from two sides enters the
            // stack once.
            visited_[next] = visit_;
            stack_.push(next);
        }
    }
    return weight;
}

MoveSearch::Result MoveSearch::foundAt(const Shift& shift) const {
    Result result;
    result.found = true;
    result.move = result.lastTried = shift;
    result.partner = shift.partner;
    // The hint points at the tiles where they lie before the move, not where they match. Sorting
    // makes the list independent of the flood's order.
    std::vector<int> sources;
    for (int cell : group_)
        if (slots_[sourceOf(cell)]) sources.push_back(sourceOf(cell));
    std::sort(sources.begin(), sources.end());
    for (int source : sources)
        result.hintCells.emplace_back(static_cast<float>(source / kStride - 1),
                                      static_cast<float>(source % kStride - 1));
    return result;
}
