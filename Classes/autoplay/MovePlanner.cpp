#include "autoplay/MovePlanner.h"

#include <algorithm>
#include <cstdlib>

#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"

namespace {
// A tile more always outweighs the height bonus; the level's goal outweighs any plain match.
constexpr int kPerTile = 10;
constexpr int kServesGoal = 1000;
constexpr int kPerLibraStep = 1000;
} // namespace

MovePlanner::Goal MovePlanner::goalOf(const GameBoard& board) {
    Goal goal;
    goal.levelKind = board.params->levelKind;
    for (int cell = 0; cell < kBoardCells; ++cell)
        goal.stones[cell] = board.stones[cell] != nullptr;
    goal.libraDiff = board.player->libraDiff();
    goal.libraLeft = board.params->libraLeftMask;
    goal.libraRight = board.params->libraRightMask;
    return goal;
}

int MovePlanner::value(const MoveSearch::Board& board, const Goal& goal, const MoveSearch::Match& match) {
    const bool locks = goal.levelKind == LEVEL_KIND_LOCK || goal.levelKind == LEVEL_KIND_LOCK_STONE;
    const bool stones = goal.levelKind == LEVEL_KIND_STONE || goal.levelKind == LEVEL_KIND_LOCK_STONE ||
                        goal.levelKind == LEVEL_KIND_STONE_FILL;
    int total = 0, lowest = 0;
    int diff = goal.libraDiff;
    for (std::size_t i = 0; i < match.cells.size(); ++i) {
        const int cell = match.cells[i], tile = match.tiles[i];
        total += kPerTile;
        lowest = std::max(lowest, cell % kBoardMaxRows);
        if (locks && board.kinds[tile] == TILE_TYPE_LOCK) total += kServesGoal;
        if (stones && goal.stones[cell]) total += kServesGoal;
        if (goal.levelKind == LEVEL_KIND_SPECIAL && board.kinds[tile] != TILE_TYPE_CANDY)
            total += kServesGoal;
        if (goal.levelKind == LEVEL_KIND_LIBRA)
            diff = GBLevelReq::libraDiffAfterRemoving(diff, board.colours[tile], goal.libraLeft,
                                                      goal.libraRight);
    }
    // Lower matches leave more to fall, and so more chances of a cascade.
    total += lowest;
    if (goal.levelKind == LEVEL_KIND_LIBRA)
        total += kPerLibraStep * (std::abs(goal.libraDiff) - std::abs(diff));
    return total;
}

std::optional<MovePlanner::Choice> MovePlanner::choose(const MoveSearch::Board& board, const Goal& goal) {
    MoveSearch search(board);
    std::optional<Choice> best;
    for (const bool rows : {true, false})
        for (const MoveSearch::Match& match : search.everyMatch(rows)) {
            const int worth = value(board, goal, match);
            if (!best || worth > best->value) best = Choice{rows, match.move, worth};
        }
    return best;
}
