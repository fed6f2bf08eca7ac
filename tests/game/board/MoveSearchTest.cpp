// The move search over a board snapshot: which lines and shifts it may offer, and that it answers
// exactly what trying every shift on a whole query grid answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/MoveSearch.h"

namespace {

using Rows = std::vector<std::string>;

// One string per row, top first, of whitespace-separated cells: "#" a hole, "." an empty slot, a
// digit a candy of that colour, "L3" a locked 3, "G3" the large candy's lower-left cell with its
// other three cells written "g" (right of it, above it and above-right), "T3" a lone upper-left
// cell of a large candy.
MoveSearch::Board boardOf(const Rows& rows) {
    MoveSearch::Board board;
    board.rows = static_cast<int>(rows.size());
    for (int y = 0; y < board.rows; ++y) {
        std::istringstream in(rows[y]);
        int x = 0;
        for (std::string cell; in >> cell; ++x) {
            const int i = cellIndex(x, y);
            board.slots[i] = cell != "#";
            if (cell == "#" || cell == "." || cell == "g") continue;
            board.kinds[i] = cell[0] == 'L'   ? TILE_TYPE_LOCK
                             : cell[0] == 'G' ? TILE_TYPE_LARGE
                             : cell[0] == 'T' ? TILE_TYPE_LARGE_TOP_LEFT
                                              : TILE_TYPE_CANDY;
            board.colours[i] = static_cast<int8_t>(cell.back() - '0');
            if (cell[0] != 'G') continue;
            const std::pair<int, TILE_TYPE> others[] = {{cellIndex(x + 1, y), TILE_TYPE_LARGE_BOTTOM_RIGHT},
                                                        {cellIndex(x, y - 1), TILE_TYPE_LARGE_TOP_LEFT},
                                                        {cellIndex(x + 1, y - 1), TILE_TYPE_LARGE_TOP_RIGHT}};
            for (auto [other, kind] : others) {
                board.kinds[other] = static_cast<uint8_t>(kind);
                board.colours[other] = board.colours[i];
            }
        }
        board.cols = x;
    }
    return board;
}

// The search as the play scene's query grid states it: every shift is tried on a complete
// query grid whose groups are numbered by their first cell, column by column.
class WholeGridSearch {
public:
    explicit WholeGridSearch(const MoveSearch::Board& board) : board_(board) {}

    MoveSearch::Result search(bool rows, int first) {
        MoveSearch::Result result;
        const int count = rows ? board_.rows : board_.cols;
        const int across = rows ? board_.cols : board_.rows;
        for (int i = 0; i < count; ++i) {
            const int n = ((first + i) % count + count) % count;
            bool locked = false;
            int topLeft = -1, beside = -1;
            for (int j = 0; j < across; ++j) {
                const int kind = board_.kinds[rows ? cellIndex(j, n) : cellIndex(n, j)];
                locked |= kind == TILE_TYPE_LOCK;
                if (kind == TILE_TYPE_LARGE_TOP_LEFT) topLeft = j;
                if (kind == (rows ? TILE_TYPE_LARGE : TILE_TYPE_LARGE_TOP_RIGHT)) beside = j;
            }
            const LineExtent extent = rows ? LineDrag::rowExtent(board_.slots, board_.cols, n)
                                           : LineDrag::columnExtent(board_.slots, board_.rows, n);
            const int shifts = extent.hole || locked ? 0 : extent.span();
            const int partner = topLeft >= 0 ? n + 1 : beside >= 0 ? n - 1 : -1;
            const int largeAt = topLeft >= 0 ? topLeft : beside;
            result.partner = partner;
            if (partner >= 0 && partner < count && lineLocked(rows, partner)) continue;
            for (int j = 0; j < shifts; ++j) {
                if (partner >= 0 && j == across - largeAt - 1) continue;
                result.lastTried = {n, j, partner};
                const std::vector<int> groups = groupsOf(queryOf(rows, n, partner, j));
                if (std::find(groups.begin(), groups.end(), 1) == groups.end()) continue;
                result.found = true;
                result.move = result.lastTried;
                for (int x = 0; x < board_.cols; ++x)
                    for (int y = 0; y < board_.rows; ++y)
                        if (board_.slots[cellIndex(x, y)] && groups[cellIndex(x, y)] == 1)
                            result.hintCells.emplace_back(static_cast<float>(x), static_cast<float>(y));
                return result;
            }
        }
        return result;
    }

    std::vector<int> groupsOfBoard() const { return groupsOf(queryOf(true, -1, -1, 0)); }

private:
    bool lineLocked(bool rows, int n) const {
        const int across = rows ? board_.cols : board_.rows;
        for (int j = 0; j < across; ++j)
            if (board_.kinds[rows ? cellIndex(j, n) : cellIndex(n, j)] == TILE_TYPE_LOCK) return true;
        return false;
    }

    // For each query cell, the board cell whose tile it shows, or -1.
    std::vector<int> queryOf(bool rows, int n, int partner, int shift) const {
        std::vector<int> query(kBoardCells, -1);
        for (int x = 0; x < board_.cols; ++x) {
            for (int y = 0; y < board_.rows; ++y) {
                if (!board_.slots[cellIndex(x, y)]) continue;
                int sx = x, sy = y;
                if (!rows && shift != 0 && (x == n || x == partner)) {
                    const LineExtent e = LineDrag::columnExtent(board_.slots, board_.rows, x);
                    sy = ((y - shift - e.first) % e.span() + e.span()) % e.span() + e.first;
                }
                if (rows && shift != 0 && (y == n || y == partner)) {
                    const LineExtent e = LineDrag::rowExtent(board_.slots, board_.cols, y);
                    sx = ((x - shift - e.first) % e.span() + e.span()) % e.span() + e.first;
                }
                if (board_.kinds[cellIndex(sx, sy)]) query[cellIndex(x, y)] = cellIndex(sx, sy);
            }
        }
        return query;
    }

    // Group numbers by board cell of the tiles shown, -1 for none, as the recursive fill gives.
    std::vector<int> groupsOf(const std::vector<int>& query) const {
        std::vector<int> group(kBoardCells, -1);
        int groups = 0;
        std::function<int(int, int, int)> fill = [&](int g, int x, int y) {
            const int tile = query[cellIndex(x, y)];
            if (!board_.slots[cellIndex(x, y)] || tile < 0 || group[tile] != -1) return 0;
            group[tile] = g;
            int size = board_.kinds[tile] == TILE_TYPE_LARGE_TOP_LEFT ? -2 : 1;
            const int colour = board_.colours[tile];
            auto same = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= board_.cols || ny >= board_.rows) return false;
                const int next = query[cellIndex(nx, ny)];
                return board_.slots[cellIndex(nx, ny)] && next >= 0 && board_.colours[next] == colour;
            };
            for (auto [nx, ny] : {std::pair{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}})
                if (same(nx, ny)) size += fill(g, nx, ny);
            return size;
        };
        std::function<void(int, int, int)> unmark = [&](int g, int x, int y) {
            if (x < 0 || y < 0 || x >= board_.cols || y >= board_.rows) return;
            const int tile = query[cellIndex(x, y)];
            if (!board_.slots[cellIndex(x, y)] || tile < 0 || group[tile] != g) return;
            group[tile] = -1;
            for (auto [nx, ny] : {std::pair{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}})
                unmark(g, nx, ny);
        };
        for (int x = 0; x < board_.cols; ++x) {
            for (int y = 0; y < board_.rows; ++y) {
                if (fill(groups + 1, x, y) > 2)
                    ++groups;
                else
                    unmark(groups + 1, x, y);
            }
        }
        return group;
    }

    MoveSearch::Board board_;
};

void expectSameResult(const MoveSearch::Result& fast, const MoveSearch::Result& whole) {
    ASSERT_EQ(fast.found, whole.found);
    EXPECT_EQ(fast.partner, whole.partner);
    EXPECT_EQ(fast.lastTried.line, whole.lastTried.line);
    EXPECT_EQ(fast.lastTried.cells, whole.lastTried.cells);
    if (!fast.found) return;
    EXPECT_EQ(fast.move.line, whole.move.line);
    EXPECT_EQ(fast.move.cells, whole.move.cells);
    EXPECT_EQ(fast.move.partner, whole.move.partner);
    EXPECT_EQ(fast.hintCells, whole.hintCells);
}

// A random board: some holes and locked candies, sometimes a large candy, few colours so that
// moves are common; `settle` recolours tiles until the board holds no match, as play boards do.
MoveSearch::Board randomBoard(std::mt19937& random, bool settle) {
    MoveSearch::Board board;
    board.cols = std::uniform_int_distribution<int>(3, kBoardMaxCols)(random);
    board.rows = std::uniform_int_distribution<int>(3, kBoardMaxRows)(random);
    const int colours = std::uniform_int_distribution<int>(3, 7)(random);
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const bool holes = chance(30), locks = chance(40);
    for (int x = 0; x < board.cols; ++x) {
        for (int y = 0; y < board.rows; ++y) {
            const int i = cellIndex(x, y);
            board.slots[i] = !(holes && chance(8));
            if (!board.slots[i]) continue;
            board.kinds[i] = locks && chance(5) ? TILE_TYPE_LOCK : TILE_TYPE_CANDY;
            board.colours[i] =
                static_cast<int8_t>(std::uniform_int_distribution<int>(chance(3) ? 0 : 1, colours)(random));
        }
    }
    if (chance(50)) {
        const int x = std::uniform_int_distribution<int>(0, board.cols - 2)(random);
        const int y = std::uniform_int_distribution<int>(1, board.rows - 1)(random);
        const int colour = std::uniform_int_distribution<int>(1, colours)(random);
        const std::pair<int, TILE_TYPE> cells[] = {{cellIndex(x, y), TILE_TYPE_LARGE},
                                                   {cellIndex(x + 1, y), TILE_TYPE_LARGE_BOTTOM_RIGHT},
                                                   {cellIndex(x, y - 1), TILE_TYPE_LARGE_TOP_LEFT},
                                                   {cellIndex(x + 1, y - 1), TILE_TYPE_LARGE_TOP_RIGHT}};
        for (auto [i, kind] : cells) {
            board.slots[i] = 1;
            board.kinds[i] = static_cast<uint8_t>(kind);
            board.colours[i] = static_cast<int8_t>(colour);
        }
    }
    // A stray upper-left cell, as half-built large candies leave, is the one tile whose move can
    // make the group it leaves larger.
    if (chance(10)) {
        const int i = cellIndex(std::uniform_int_distribution<int>(0, board.cols - 1)(random),
                                std::uniform_int_distribution<int>(0, board.rows - 1)(random));
        board.slots[i] = 1;
        board.kinds[i] = TILE_TYPE_LARGE_TOP_LEFT;
        board.colours[i] = static_cast<int8_t>(std::uniform_int_distribution<int>(1, colours)(random));
    }
    for (int round = 0; settle && round < 500; ++round) {
        const std::vector<int> groups = WholeGridSearch(board).groupsOfBoard();
        if (std::none_of(groups.begin(), groups.end(), [](int g) { return g > 0; })) break;
        for (int i = 0; i < kBoardCells; ++i) {
            if (groups[i] <= 0 || board.kinds[i] >= TILE_TYPE_LARGE_TOP_LEFT) continue;
            board.colours[i] = static_cast<int8_t>(std::uniform_int_distribution<int>(1, colours)(random));
            break;
        }
    }
    return board;
}

TEST(MoveSearchTest, AnswersLikeTheWholeGridOnManySeededBoards) {
    std::mt19937 random(20261223);
    for (int n = 0; n < 1200; ++n) {
        // Most boards hold no match, as when play waits for a move; the others take the long way.
        const MoveSearch::Board board = randomBoard(random, n % 4 != 0);
        const int first = std::uniform_int_distribution<int>(0, kBoardMaxRows)(random);
        for (bool rows : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "board " << n << (rows ? " rows" : " columns") << " from " << first);
            MoveSearch fast(board);
            WholeGridSearch whole(board);
            expectSameResult(fast.search(rows, first), whole.search(rows, first));
            if (HasFatalFailure()) return;
        }
    }
}

} // namespace

namespace {

std::vector<eng::Vec2> cells(std::initializer_list<std::pair<int, int>> list) {
    std::vector<eng::Vec2> out;
    for (auto [x, y] : list)
        out.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return out;
}

TEST(MoveSearchTest, HintCellsAreWhereTheTilesStandNow) {
    // Moving the top row one cell right brings the 1 from its right end next to the other two.
    MoveSearch search(boardOf({"1 2 1", "1 3 4", "2 4 3"}));
    const MoveSearch::Result move = search.search(true, 2);
    ASSERT_TRUE(move.found);
    EXPECT_EQ(move.move.line, 0);
    EXPECT_EQ(move.move.cells, 1);
    EXPECT_EQ(move.hintCells, cells({{0, 0}, {0, 1}, {2, 0}}));
}

TEST(MoveSearchTest, ALockedLineIsNeverMoved) {
    // The same board with the top row's middle candy locked: neither that row nor that column
    // moves, and nothing else makes a match.
    MoveSearch search(boardOf({"1 L2 1", "1 3 4", "2 4 3"}));
    for (int first = 0; first < 3; ++first) {
        EXPECT_FALSE(search.search(true, first).found);
        EXPECT_FALSE(search.search(false, first).found);
    }
}

TEST(MoveSearchTest, TheShiftThatWouldSplitTheLargeCandyIsNeverOffered) {
    const MoveSearch::Board board = boardOf({"g g 1 2", "G5 g 2 1", "5 3 4 3"});
    // Three cells right carries the large candy's left half to the last column and its right half
    // round to the first, on top of the 5 below: that would be a match.
    MoveSearch::Board split = board;
    for (int y : {0, 1})
        for (int x = 0; x < 4; ++x) {
            split.kinds[cellIndex(x, y)] = board.kinds[cellIndex((x + 1) % 4, y)];
            split.colours[cellIndex(x, y)] = board.colours[cellIndex((x + 1) % 4, y)];
        }
    const std::vector<int> groups = WholeGridSearch(split).groupsOfBoard();
    ASSERT_EQ(groups[cellIndex(0, 2)], 1);

    MoveSearch search(board);
    for (int first = 0; first < 3; ++first)
        EXPECT_FALSE(search.search(true, first).found) << "from row " << first;
}

TEST(MoveSearchTest, TakingTheUpperLeftCellAwayCanLeaveAMatchBehind) {
    // The three 1s are no match while the upper-left cell, which counts -2, touches them; moving
    // column 1 (and with it column 2) two cells down takes it away from them.
    MoveSearch search(boardOf({"1 2 3", "1 T1 5", "1 3 6", "4 4 5", "6 5 3"}));
    const MoveSearch::Result move = search.search(false, 1);
    ASSERT_TRUE(move.found);
    EXPECT_EQ(move.move.line, 1);
    EXPECT_EQ(move.move.cells, 2);
    EXPECT_EQ(move.hintCells, cells({{0, 0}, {0, 1}, {0, 2}}));
}

TEST(MoveSearchTest, RowsWithALockOrAHoleAreNeverOffered) {
    std::mt19937 random(7);
    int offered = 0;
    for (int n = 0; n < 600; ++n) {
        const MoveSearch::Board board = randomBoard(random, true);
        MoveSearch search(board);
        for (bool rows : {true, false}) {
            const MoveSearch::Result move = search.search(rows, n);
            if (!move.found) continue;
            ++offered;
            const LineExtent extent = rows ? LineDrag::rowExtent(board.slots, board.cols, move.move.line)
                                           : LineDrag::columnExtent(board.slots, board.rows, move.move.line);
            EXPECT_FALSE(extent.hole);
            for (int i = 0; i < (rows ? board.cols : board.rows); ++i) {
                const int cell = rows ? cellIndex(i, move.move.line) : cellIndex(move.move.line, i);
                EXPECT_NE(board.kinds[cell], TILE_TYPE_LOCK);
            }
        }
    }
    EXPECT_GT(offered, 300);
}

} // namespace
