// Matches on the query grid, the drag preview's looks, and the scoring state that pops matched
// tiles one by one.
#include <array>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "level/GameParams.h"
#include "player/Player.h"

namespace {

// Finds groups of touching tiles of one colour and turns them into points and popped tiles.
// prepareForQuery copies the board, shifted by a pulled line if asked, into the query grid, and
// checkForMatches floods that copy and writes group numbers on the tiles. The copy holds the same
// tile objects as the board, so the marks serve the preview and the scoring state alike. On entry
// the scoring state adds up the groups once; its paced runs then pop the marked tiles and leave
// for the drop state when none is left and nothing moves.
constexpr int kMaxGroups = 50;

// The remainder that stays within 0 .. n - 1 whatever the sign of `value`.
int wrap(int value, int n) {
    return n > 0 ? ((value % n) + n) % n : 0;
}

// Visits the cells in a random column order and, per column, a random row order, until `visit`
// answers true.
template <class Visit> bool visitInRandomOrder(int cols, int rows, Visit&& visit) {
    const bool leftToRight = FQMath::RandomBoolean();
    for (int i = 0; i < cols; ++i) {
        const int x = leftToRight ? i : cols - 1 - i;
        const bool topDown = FQMath::RandomBoolean();
        for (int j = 0; j < rows; ++j)
            if (visit(x, topDown ? j : rows - 1 - j)) return true;
    }
    return false;
}

} // namespace

bool GameBoard::prepareForQuery(int col, int dy, int row, int dx) {
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            queryGrid->setBlockToNullAtXY(x, y);
            if (!isSlot(x, y)) continue;
            int sx = x, sy = y;
            if (dy != 0 && (x == col || x == static_cast<int>(partnerLine.x))) {
                const int top = topSlotOnCol(x);
                // Finds the cell the tile comes from, counted from the line's first slot. With
                // slots in rows 1 to 8 and dy 1, row 1 asks for 1 - 1 - 1 = -1, which wraps to 7,
                // and adding 1 gives row 8: the bottom tile comes in at the top.
                sy = wrap(y - dy - top, slotsOnCol(x)) + top;
            }
            if (dx != 0 && (y == row || y == static_cast<int>(partnerLine.y))) {
                const int left = leftSlotOnRow(y);
                sx = wrap(x - dx - left, slotsOnRow(y)) + left;
            }
            queryGrid->setBlock(boardGrid->getBlockAtXY(sx, sy), x, y);
        }
    }
    queryResetToNormal();
    return true;
}

void GameBoard::queryResetToNormal() {
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (TileClass* tile = tileAt(x, y)) tile->group = -1;
    for (auto* line : {&clones, &partnerClones})
        for (TileClass* clone : *line)
            if (clone) clone->group = -1;
}

int GameBoard::findMatchesForGroup(int group, int x, int y) {
    if (!isSlot(x, y)) return 0;
    auto sameColour = [this](int nx, int ny, int colour) {
        const TileClass* next = isSlot(nx, ny) ? queryGrid->getBlockAtXY(nx, ny) : nullptr;
        return next && next->colour == colour;
    };
    int size = 0;
    // Up, down and left are followed by recursion, while the way right is this loop, so a run to
    // the right doesn't deepen the stack.
    for (;;) {
        TileClass* tile = queryGrid->getBlockAtXY(x, y);
        if (!tile || tile->group != -1) return size;
        // A large candy counts as one: its four cells, all of one colour, give -2 + 1 + 1 + 1 = 1,
        // so two more tiles of that colour are needed to make a match.
        int count = tile->type == TILE_TYPE_LARGE_TOP_LEFT ? -2 : 1;
        tile->group = group;
        const int colour = tile->colour;
        if (sameColour(x, y - 1, colour)) count += findMatchesForGroup(group, x, y - 1);
        if (sameColour(x, y + 1, colour)) count += findMatchesForGroup(group, x, y + 1);
        if (sameColour(x - 1, y, colour)) count += findMatchesForGroup(group, x - 1, y);
        if (!sameColour(x + 1, y, colour)) return size + count;
        size += count;
        ++x;
    }
}

void GameBoard::unmarkMatchesForGroup(int group, int x, int y) {
    if (!isSlot(x, y)) return;
    TileClass* tile = queryGrid->getBlockAtXY(x, y);
    if (!tile || tile->group != group) return;
    tile->group = -1;
    unmarkMatchesForGroup(group, x, y - 1);
    unmarkMatchesForGroup(group, x, y + 1);
    unmarkMatchesForGroup(group, x - 1, y);
    unmarkMatchesForGroup(group, x + 1, y);
}

int GameBoard::checkForMatches() {
    int groups = 0, total = 0;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            const int size = findMatchesForGroup(groups + 1, x, y);
            if (size > 2) {
                ++groups;
                total += size;
            } else {
                // Groups that are too small lose their marks, and the number is used again for the
                // next one, so kept groups count up from 1.
                unmarkMatchesForGroup(groups + 1, x, y);
            }
        }
    }
    return total;
}

void GameBoard::showMatches(int col, int dy, int row, int dx) {
    auto lookOf = [](const TileClass* tile) {
        return tile->group > 0 ? TILE_VISUAL_EFFECT_MATCHED : TILE_VISUAL_EFFECT_NORMAL;
    };
    auto showOnClone = [](std::array<TileClass*, kBoardMaxRows>& line, int index, TILE_VISUAL_EFFECT look) {
        if (index >= 0 && index < static_cast<int>(line.size()) && line[index])
            line[index]->changeVisualEffect(look, 0);
    };
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            TileClass* tile = queryGrid->getBlockAtXY(x, y);
            if (!tile) continue;
            const TILE_VISUAL_EFFECT look = lookOf(tile);
            tile->changeVisualEffect(look, 0);
            if (col >= 0 && x == col) showOnClone(clones, wrap(y - dy, slotsOnCol(x)), look);
            if (partnerLine.x >= 0 && x == static_cast<int>(partnerLine.x))
                showOnClone(partnerClones, wrap(y - dy, rows), look);
            if (row >= 0 && y == row) showOnClone(clones, wrap(x - dx, slotsOnRow(y)), look);
            if (partnerLine.y >= 0 && y == static_cast<int>(partnerLine.y))
                showOnClone(partnerClones, wrap(x - dx, cols), look);
        }
    }
}

bool GameBoard::assignQueryToBlock() {
    if (!isBoardStable()) return false;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (isSlot(x, y)) boardGrid->setBlock(queryGrid->getBlockAtXY(x, y), x, y);
    return true;
}

void GameBoard::scoreUpdated(long points, int specials) {
    player->setLevelScore(static_cast<int>(player->levelScore() + points));
    player->levelSpecialCount += specials;
}

void GameBoard::setCompliment(COMPLIMENT_WORD word) {
    if (word > compliment || word == COMPLIMENT_WORD_NONE) compliment = word;
}

bool GameBoard::pacedRunDue(float interval) {
    const float now = fsm->elapsed();
    // With an interval of 0.5 and a last run at 2, a call at 2.3 waits and one at 2.5 runs. A time
    // of 0, or one before the last run, means the clock has started over, so the call runs at
    // once.
    if (now != 0 && now >= pacedStateTime && now < pacedStateTime + interval) return false;
    pacedStateTime = now;
    return true;
}

void GameBoard::fsmMatchAndScoreOnEnter(float) {
    ++chain;
    struct Group {
        int count = 0;
        eng::Vec2 positionSum;
        int colour = 0;
        bool large = false;
        TileClass* representative = nullptr;
        eng::Vec2 cell{-1, -1};
    };
    std::array<Group, kMaxGroups> groups{};
    visitInRandomOrder(cols, rows, [&](int x, int y) {
        TileClass* tile = tileAt(x, y);
        if (!tile || tile->group <= 0 || tile->group >= kMaxGroups) return false;
        Group& group = groups[tile->group];
        ++group.count;
        group.positionSum += tile->position();
        group.colour = tile->colour;
        if (tile->type == TILE_TYPE_LARGE_TOP_LEFT) group.large = true;
        // Only a tile of the candy type can mark where a bomb will form, and the coin toss varies
        // its place within the group.
        if (tile->type == TILE_TYPE_CANDY &&
            (!group.representative || FQMath::RandomIntStartAtendAt(1, 2) == 2)) {
            group.representative = tile;
            group.cell = eng::Vec2(static_cast<float>(x), static_cast<float>(y));
        }
        return false;
    });

    int scored = 0;
    for (Group& group : groups) {
        int n = group.count;
        if (n <= 0) continue;
        ++scored;
        const eng::Vec2 centre = group.positionSum / static_cast<float>(n);
        const bool specials = group.representative && group.representative->colour == 0;
        // The chain multiplies the points: three plain candies at chain 2 give 3 * 10 * 2 = 60,
        // three specials 600.
        const long points = static_cast<long>(n) * (specials ? 100 : 10) * chain;
        scoreUpdated(points, 0);
        showPopUpScore(FQccp(params->boardOrigin + FQdistChildRevertp(centre)), static_cast<int>(points),
                       group.colour, 0.5f);
        // The points used all four cells, but for bombs a large candy is one tile: with three
        // candies beside it n goes from 7 to 4 and makes a bomb.
        if (group.large) n -= 3;
        if (!group.representative) continue;
        if (n == 4)
            convertToBomb(group.cell);
        else if (n > 4)
            convertToLineBomb(group.cell);
    }
    if (scored >= 3 && !bonusActive) setCompliment(COMPLIMENT_WORD_INCREDIBLE);
    showTarget();
}

void GameBoard::fsmMatchAndScoreOnExecute(float) {
    if (!pacedRunDue(kRemovalInterval)) return;
    bool largeCellRemoved = false;
    // Takes the kinds in the order of the enum, so renumbering TILE_TYPE changes what pops first
    // and what is reached at all.
    for (int kind = TILE_TYPE_CANDY; kind <= TILE_TYPE_LARGE_BOTTOM_RIGHT; ++kind) {
        const bool tickEnded = visitInRandomOrder(cols, rows, [&](int x, int y) {
            TileClass* tile = tileAt(x, y);
            if (!tile || tile->moving || tile->group <= 0 || tile->type != kind) return false;
            if (kind == TILE_TYPE_LARGE) setCompliment(COMPLIMENT_WORD_YUMMY);
            if (tile->isSpecialCandy()) scoreUpdated(0, 1);
            const bool hiddenLargeCell = tile->isHiddenLargeCell();
            removeTileAt(x, y, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
            scoreUpdated(0, 0);
            // Other popped tiles end the tick, so they go one at a time, but the hidden cells of a
            // large candy are cleared together in one tick.
            if (!hiddenLargeCell) return true;
            largeCellRemoved = true;
            return false;
        });
        if (tickEnded) return;
    }
    // Waits at least one more tick after hidden cells went, and for as long as something is
    // moving.
    if (!largeCellRemoved && !isBoardMoving()) fsm->changeState("fsmDropTiles");
}
