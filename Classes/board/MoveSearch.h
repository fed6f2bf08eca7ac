// The search for a move that makes a match: every shift of every movable row or column, from a
// given first line, over a snapshot of the board. It answers exactly what trying each shift on the
// query grid and looking for groups would answer, but only looks at the groups a shift can change.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/LineDrag.h"
#include "core/BoardTypes.h"
#include "engine/Geometry.h"

class MoveSearch {
public:
    // What the search reads of the board. Kind 0 is a cell without tile.
    struct Board {
        int cols = 0;
        int rows = 0;
        SlotFlags slots{};
        std::array<uint8_t, kBoardCells> kinds{};
        std::array<int8_t, kBoardCells> colours{};
    };

    // One query: `line` (a row or a column) moved by `cells`, with the large candy's second line.
    struct Shift {
        int line = -1;
        int cells = 0;
        int partner = -1;
    };

    struct Result {
        bool found = false;
        Shift move;      // the first shift that makes a match
        Shift lastTried; // line -1 when no shift was tried at all
        // The partner of the last line visited: the search leaves the board's partner line there.
        int partner = -1;
        // Present cells of the tiles of the query's first group, column by column.
        std::vector<eng::Vec2> hintCells;
    };

    // A shift that makes a match, and the cells (x * 10 + y) of every matched group after it:
    // where each matched tile lands, and where it sits now.
    struct Match {
        Shift move;
        std::vector<int> cells;
        std::vector<int> tiles;
    };

    explicit MoveSearch(const Board& board);

    // Rows are moved right, columns down; every line is visited once from `firstLine` on.
    Result search(bool rows, int firstLine);
    // Every shift of every line that makes a match, in line order, with all groups it makes.
    std::vector<Match> everyMatch(bool rows);

private:
    // Cells of a grid with an empty border, so that neighbours need no bounds check; the order of
    // the indices is the column-by-column order in which groups are numbered.
    static constexpr int kStride = kBoardMaxRows + 2;
    static constexpr int kPaddedCells = (kBoardMaxCols + 2) * kStride;
    using Grid = std::array<uint8_t, kPaddedCells>;
    static int padded(int x, int y) { return (x + 1) * kStride + y + 1; }

    struct Line {
        LineExtent extent;
        bool locked = false; // holds a locked candy
        int partner = -1;
        int largeAt = -1; // the large candy cell the partner rule found, along the line
        // The grid cell of each place of the span, and whether it is a slot.
        std::array<uint8_t, kBoardMaxRows> at{};
        std::array<uint8_t, kBoardMaxRows> slot{};
        // By place of the span: the line's codes twice over, so that a turned line and its
        // neighbours along it are each one load; the codes of the two lines beside it; and how
        // many tiles of their colour those touch besides the cell of this line.
        alignas(16) std::array<uint8_t, 32> twice{};
        alignas(16) std::array<uint8_t, 16> before{}, after{};
        alignas(16) std::array<uint8_t, 16> beforeTouches{}, afterTouches{};
        // All ones on the places of the span, on those with a place before them, and on those
        // with a place after them: the ends of a line have no neighbour along it.
        alignas(16) std::array<uint8_t, 16> inSpan{}, hasPrevious{}, hasNext{};
    };

    const Line& line(bool row, int index) const { return row ? rowLines_[index] : columnLines_[index]; }
    // Fills `line`, which starts as a fresh Line.
    void describeLine(bool row, int index, const Board& board, Line& line) const;
    // How many shifts the line may try (none for a locked line, one with a hole, or one whose
    // large-candy partner is locked), and whether a shift would split the large candy.
    int shiftsOf(bool rows, const Line& candidate) const;
    bool splitsLarge(bool rows, const Line& candidate, int cells) const;
    // `touches` holds, for every cell, how many of its neighbours share its code.
    void describeNeighbours(bool row, Line& line, const Grid& touches) const;
    // False when no group of three can hold a tile of the line turned by `cells`: every tile then
    // touches at most one of its colour, and that one no other.
    bool mayMatch(const Line& turned, int cells) const;
    // Writes the query of `shift` into `query_`; `undoShift` brings back the board.
    void applyShift(bool rows, const Shift& shift);
    void rotateLine(const Line& line, int cells);
    void undoShift();
    // The lines the current shift turns: one, or two with the large candy.
    int turnedLines(const Line* (&lines)[2]) const;
    // The board cell whose tile the query shows in `cell`.
    int sourceOf(int cell) const;
    void beginVisit();
    // Among the groups holding a seed (every cell, or the moved and fixed ones), the first larger
    // than two, its cells left in `group_`; false when there is none.
    bool firstMatch(bool everyCell);
    void offerSeed(int seed, int& best);
    // The number of neighbours of `cell` with its code, one of them left in `last`.
    int alike(int cell, int& last) const;
    // The weight of the group at `seed`, marking it visited; its cells go to `scratch_`.
    int floodFrom(int seed, int& first);
    Result foundAt(const Shift& shift) const;

    int cols_ = 0;
    int rows_ = 0;
    // Codes of the tile in every cell, slot or not, and of the board as an unshifted query holds it.
    Grid tiles_{};
    Grid board_{};
    Grid slots_{};
    Grid topLeft_{}; // the large candy's upper-left cell
    std::array<Line, kBoardMaxRows> rowLines_{};
    std::array<Line, kBoardMaxCols> columnLines_{};
    // Without a match on the board, a shift can only make a match of a group that holds a moved
    // cell, or of the tiles that made up a group with the large candy's upper-left cell, the one
    // tile whose loss can make a group larger.
    bool boardHasMatch_ = false;

    // A list of cells that needs no allocation.
    struct Cells {
        std::array<uint8_t, kPaddedCells> at{};
        int size = 0;
        void push(int cell) { at[size++] = static_cast<uint8_t>(cell); }
        const uint8_t* begin() const { return at.data(); }
        const uint8_t* end() const { return at.data() + size; }
    };
    Cells fixedSeeds_;
    Cells allCells_;

    // Work of one search.
    Grid query_{};
    bool shiftRows_ = true;
    Shift shift_;
    Cells scratch_;
    Cells group_;
    Cells stack_;
    std::array<uint16_t, kPaddedCells> visited_{};
    uint16_t visit_ = 0;
};
