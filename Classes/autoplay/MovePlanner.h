// The autoplayer's choice of move: every shift of every row and column that makes a match,
// weighed by what the level asks for (locks, biscuits, special candies, the libra's balance),
// not only by how many tiles it takes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/MoveSearch.h"

class GameBoard;

class MovePlanner {
public:
    struct Goal {
        int levelKind = 0;                         // a LEVEL_KIND
        std::array<uint8_t, kBoardCells> stones{}; // cells with a biscuit under the tile
        int libraDiff = 0;
        uint32_t libraLeft = 0, libraRight = 0;
    };
    struct Choice {
        bool rows = true; // a row moved right, else a column moved down
        MoveSearch::Shift move;
        int value = 0;
    };

    // The best move, the first of equals in search order; none when no shift makes a match.
    static std::optional<Choice> choose(const MoveSearch::Board& board, const Goal& goal);
    static Goal goalOf(const GameBoard& board);
    // How much a match serves the goal.
    static int value(const MoveSearch::Board& board, const Goal& goal, const MoveSearch::Match& match);
};
