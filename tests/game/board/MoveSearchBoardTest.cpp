// The play scene's move search against the search as stated: every shift of every line tried on
// the query grid in turn. Both must find the same move and hint cells and leave the same query
// grid, group numbers and partner line behind.
#include <gtest/gtest.h>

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

class MoveSearchBoardTest : public rvtest::SceneTest {};

TEST_F(MoveSearchBoardTest, FindsWhatTryingEveryShiftFindsAndLeavesTheSameTraces) {
    const Rows layouts[] = {
        {"111111111", "111111111", "111111111", "111111111", "111111111", "111111111", "111111111",
         "111111111", "111111111", "111111111"},
        {"11111", "11111", "11111", "11111", "11111"},
        {"0111110", "1111111", "1101011", "1111111", "1111111", "0111110", "1111111"},
        {"1111", "1001", "1111", "1111"},
    };
    std::mt19937 random(5);
    int found = 0, tried = 0;
    for (const Rows& layout : layouts) {
        rvtest::BoardScenario s(layout);
        GameBoard& b = s.board();
        for (int n = 0; n < 60; ++n) {
            s.putTiles(randomTiles(layout, random));
            // Most boards hold no match, as when play waits: recolour matched tiles a few times.
            for (int round = 0; round < 30 && n % 4 != 0; ++round) {
                b.partnerLine = {-1, -1};
                b.prepareForQuery(-1, 0, -1, 0);
                if (b.checkForMatches() < 1) break;
                for (int y = 0; y < b.rows; ++y)
                    for (int x = 0; x < b.cols; ++x)
                        if (TileClass* t = s.tile(x, y); t && t->group > 0 && !t->isLargeCell())
                            t->colour = 1 + (t->colour + static_cast<int>(random() % 3)) % 6;
            }
            for (bool rows : {true, false}) {
                SCOPED_TRACE(testing::Message() << "layout " << layout.size() << "x" << layout[0].size()
                                                << ", board " << n << (rows ? ", rows" : ", columns"));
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
        }
    }
    EXPECT_GT(found, tried / 4);
}

} // namespace
