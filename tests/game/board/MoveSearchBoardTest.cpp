// The play scene's move search against the search as stated: every shift of every line tried on
// the query grid in turn. Both must find the same move and hint cells and leave the same query
// grid, group numbers and partner line behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "FQFramework.x9/util/FQMath.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"

namespace {

using Rows = std::vector<std::string>;

// Trying every shift with the board's own query grid and group search.
eng::RefPtr<ValidMove> searchShiftByShift(GameBoard& b, bool rows) {
    const int count = rows ? b.rows : b.cols, across = rows ? b.cols : b.rows;
    auto holds = [&](TILE_TYPE kind, int line) {
        return rows ? b.getColNumOfType(kind, line) : b.getRowNumOfType(kind, line);
    };
    const int first = FQMath::RandomIntStartAtendAt(0, count - 1);
    for (int i = 0; i < count; ++i) {
        const int n = (first + i) % count;
        int shifts = rows ? b.slotsOnRow(n) : b.slotsOnCol(n);
        if ((rows ? b.holeOnRow(n) : b.holeOnCol(n)) || holds(TILE_TYPE_LOCK, n) >= 0) shifts = 0;
        int at = holds(TILE_TYPE_LARGE_TOP_LEFT, n), partner = at >= 0 ? n + 1 : -1;
        if (at < 0 && (at = holds(rows ? TILE_TYPE_LARGE : TILE_TYPE_LARGE_TOP_RIGHT, n)) >= 0)
            partner = n - 1;
        b.partnerLine =
            rows ? eng::Vec2(-1, static_cast<float>(partner)) : eng::Vec2(static_cast<float>(partner), -1);
        if (partner >= 0 && holds(TILE_TYPE_LOCK, partner) >= 0) continue;
        for (int j = 0; j < shifts; ++j) {
            if (partner >= 0 && j == across - at - 1) continue;
            if (rows)
                b.prepareForQuery(-1, 0, n, j);
            else
                b.prepareForQuery(n, j, -1, 0);
            if (b.checkForMatches() < 1) continue;
            ValidMove* made = ValidMove::alloc();
            eng::RefPtr<ValidMove> move(made);
            made->release();
            for (int x = 0; x < b.cols; ++x)
                for (int y = 0; y < b.rows; ++y)
                    if (b.isSlot(x, y) && b.boardGrid->getBlockAtXY(x, y)->group == 1)
                        move->addMatchingTilePos({static_cast<float>(x), static_cast<float>(y)});
            return move;
        }
    }
    return {};
}

// What a search leaves behind on the board.
struct Traces {
    std::vector<eng::Vec2> hint;
    bool found = false;
    std::vector<int> groups;
    std::vector<const TileClass*> query;
    eng::Vec2 partnerLine;

    bool operator==(const Traces&) const = default;
};

Traces tracesOf(GameBoard& b, const eng::RefPtr<ValidMove>& move) {
    Traces traces;
    traces.found = static_cast<bool>(move);
    if (move) traces.hint = move->matchingTiles;
    for (int x = 0; x < b.cols; ++x) {
        for (int y = 0; y < b.rows; ++y) {
            const TileClass* tile = b.boardGrid->getBlockAtXY(x, y);
            traces.groups.push_back(tile ? tile->group : -99);
            traces.query.push_back(b.queryGrid->getBlockAtXY(x, y));
        }
    }
    traces.partnerLine = b.partnerLine;
    return traces;
}

// Random tiles for `layout`: few colours, some locks, sometimes the large candy.
Rows randomTiles(const Rows& layout, std::mt19937& random) {
    auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int colours = draw(3, 6);
    std::vector<std::vector<std::string>> cells(layout.size());
    for (size_t y = 0; y < layout.size(); ++y)
        for (char slot : layout[y])
            cells[y].push_back(
                slot == '0' ? "." : (draw(0, 19) == 0 ? "L" : "") + std::to_string(draw(1, colours)));
    const int cols = static_cast<int>(layout[0].size()), rows = static_cast<int>(layout.size());
    if (draw(0, 1)) {
        const int x = draw(0, cols - 2), y = draw(1, rows - 1);
        bool slots = true;
        for (auto [cx, cy] : {std::pair{x, y}, {x + 1, y}, {x, y - 1}, {x + 1, y - 1}})
            slots = slots && layout[cy][cx] != '0';
        if (slots) {
            cells[y][x] = "G" + std::to_string(draw(1, colours));
            cells[y][x + 1] = cells[y - 1][x] = cells[y - 1][x + 1] = "g";
        }
    }
    Rows tiles;
    for (const auto& row : cells) {
        std::string line;
        for (const std::string& cell : row)
            line += (line.empty() ? "" : " ") + cell;
        tiles.push_back(line);
    }
    return tiles;
}

// Random boards on a few layouts, most of them without a match, as when play waits; `visit`
// gets each with the random source and a label for traces.
template <class Visit> void onRandomBoards(Visit&& visit) {
    const Rows layouts[] = {
        {"111111111", "111111111", "111111111", "111111111", "111111111", "111111111", "111111111",
         "111111111", "111111111", "111111111"},
        {"11111", "11111", "11111", "11111", "11111"},
        {"0111110", "1111111", "1101011", "1111111", "1111111", "0111110", "1111111"},
        {"1111", "1001", "1111", "1111"},
    };
    std::mt19937 random(5);
    for (const Rows& layout : layouts) {
        rvtest::BoardScenario s(layout);
        GameBoard& b = s.board();
        for (int n = 0; n < 60; ++n) {
            s.putTiles(randomTiles(layout, random));
            // Recolour matched tiles a few times.
            for (int round = 0; round < 30 && n % 4 != 0; ++round) {
                b.partnerLine = {-1, -1};
                b.prepareForQuery(-1, 0, -1, 0);
                if (b.checkForMatches() < 1) break;
                for (int y = 0; y < b.rows; ++y)
                    for (int x = 0; x < b.cols; ++x)
                        if (TileClass* t = s.tile(x, y); t && t->group > 0 && !t->isLargeCell())
                            t->colour = 1 + (t->colour + static_cast<int>(random() % 3)) % 6;
            }
            const std::string label = "layout " + std::to_string(layout.size()) + "x" +
                                      std::to_string(layout[0].size()) + ", board " + std::to_string(n);
            visit(b, random, label);
        }
    }
}

class MoveSearchBoardTest : public rvtest::SceneTest {};

TEST_F(MoveSearchBoardTest, FindsWhatTryingEveryShiftFindsAndLeavesTheSameTraces) {
    int found = 0, tried = 0;
    onRandomBoards([&](GameBoard& b, std::mt19937& random, const std::string& label) {
        for (bool rows : {true, false}) {
            SCOPED_TRACE(label + (rows ? ", rows" : ", columns"));
            const unsigned seed = static_cast<unsigned>(random());
            FQMath::setSeed(seed);
            const Traces fast = tracesOf(b, b.getValidMoveHorizontal(rows));
            FQMath::setSeed(seed);
            const Traces stated = tracesOf(b, searchShiftByShift(b, rows));
            EXPECT_EQ(fast.found, stated.found);
            EXPECT_EQ(fast.hint, stated.hint);
            EXPECT_EQ(fast.groups, stated.groups);
            EXPECT_EQ(fast.query, stated.query);
            EXPECT_EQ(fast.partnerLine, stated.partnerLine);
            found += fast.found;
            ++tried;
        }
    });
    EXPECT_GT(found, tried / 4);
}

// Every shift the search lists makes a match on the query grid with exactly the cells it names,
// and every shift it leaves out makes none (or may not be played).
TEST_F(MoveSearchBoardTest, EveryMatchListsEachMatchingShiftWithAllItsGroups) {
    int listed = 0;
    onRandomBoards([&](GameBoard& b, std::mt19937&, const std::string& label) {
        const MoveSearch::Board snapshot = b.searchSnapshot();
        const eng::RefPtr<Blocks> board(b.boardGrid);
        for (bool rows : {true, false}) {
            SCOPED_TRACE(label + (rows ? ", rows" : ", columns"));
            MoveSearch search(snapshot);
            const std::vector<MoveSearch::Match> matches = search.everyMatch(rows);
            listed += static_cast<int>(matches.size());
            for (const MoveSearch::Match& match : matches) {
                b.partnerLine = rows ? eng::Vec2(-1, static_cast<float>(match.move.partner))
                                     : eng::Vec2(static_cast<float>(match.move.partner), -1);
                if (rows)
                    b.prepareForQuery(-1, 0, match.move.line, match.move.cells);
                else
                    b.prepareForQuery(match.move.line, match.move.cells, -1, 0);
                ASSERT_GT(b.checkForMatches(), 0) << "line " << match.move.line << " by " << match.move.cells;
                // Partner lines of unequal spans split the large candy, and the board's count of
                // such a split group is its own; the tiles are still named right.
                const auto span = [&](int line) { return rows ? b.slotsOnRow(line) : b.slotsOnCol(line); };
                const bool split =
                    match.move.partner >= 0 && span(match.move.partner) != span(match.move.line);
                std::vector<int> grouped;
                for (int x = 0; x < b.cols; ++x)
                    for (int y = 0; y < b.rows; ++y)
                        if (const TileClass* t = b.isSlot(x, y) ? b.queryGrid->getBlockAtXY(x, y) : nullptr;
                            t && t->group > 0)
                            grouped.push_back(cellIndex(x, y));
                std::vector<int> cells = match.cells;
                std::sort(cells.begin(), cells.end());
                if (!split) {
                    EXPECT_EQ(cells, grouped);
                }
                for (size_t i = 0; i < match.cells.size(); ++i)
                    EXPECT_EQ(
                        b.queryGrid->getBlockAtXY(match.cells[i] / kBoardMaxRows,
                                                  match.cells[i] % kBoardMaxRows),
                        board->getBlockAtXY(match.tiles[i] / kBoardMaxRows, match.tiles[i] % kBoardMaxRows));
            }
            // Nothing is left out: from each line, the hint's search finds the first listed shift of
            // that line, or moves on when none is listed.
            for (int line = 0; line < (rows ? b.rows : b.cols); ++line) {
                const MoveSearch::Result first = search.search(rows, line);
                if (first.found && first.move.cells == 0) break; // the board holds a match already
                const auto listedFirst = std::find_if(matches.begin(), matches.end(),
                                                      [&](const auto& m) { return m.move.line == line; });
                if (listedFirst == matches.end()) {
                    EXPECT_TRUE(!first.found || first.move.line != line) << "line " << line;
                } else {
                    ASSERT_TRUE(first.found);
                    EXPECT_EQ(first.move.line, line);
                    EXPECT_EQ(first.move.cells, listedFirst->move.cells);
                }
            }
        }
    });
    EXPECT_GT(listed, 100);
}

} // namespace
