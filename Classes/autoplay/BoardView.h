// What the self-player looks at, and nothing more: whether the board waits for a move, the cells
// as they show, and the objective panel's goal. The planner reads only this, so it cannot peek at
// the tiles still to fall in, and the board may change inside without breaking it.
#pragma once

#include <array>
#include <cstdint>

#include "board/MoveSearch.h"

class GameBoard;

struct BoardView {
    static constexpr int kColours = 8;

    struct Goal {
        int levelKind = 0;                         // a LEVEL_KIND
        std::array<uint8_t, kBoardCells> stones{}; // cells with a biscuit under the tile
        int libraDiff = 0;
        uint32_t libraLeft = 0, libraRight = 0;
        // Fill Up: candies of each colour (1..8) the panel still asks for.
        std::array<int, kColours + 1> wanted{};
        // Special candies the panel still asks for.
        int specialsLeft = 0;
        // The top bar's score, and the three-star mark on the panel's bar (0 where there is none).
        int score = 0;
        int star3Score = 0;
    };

    bool awaitingMove = false; // the board waits for a touch, with no dialog over it
    int movesMade = 0;
    MoveSearch::Board cells;
    Goal goal;

    static BoardView of(const GameBoard& board);
};
