// The self-player's choice of move, over what a player sees (BoardView): every shift of every row
// and column that makes a match, played out on the visible tiles (the groups it takes, the
// cascades the tiles left behind make as they fall, the best move it leaves), and weighed by what
// the level asks for. The tiles still to fall in are unknown to it, as they are to a player.
#pragma once

#include <optional>

#include "autoplay/BoardView.h"
#include "board/MoveSearch.h"

class MovePlanner {
public:
    using Goal = BoardView::Goal;
    // Strong takes the best move; Casual, like a player glancing at the board, any good one.
    enum class Style { Strong, Casual };
    struct Choice {
        bool rows = true; // a row moved right, else a column moved down
        MoveSearch::Shift move;
        int value = 0;
    };

    // None when no shift makes a match. Strong takes the first of equals in search order; Casual
    // draws from the board itself, so both give the same move on the same board, and neither
    // touches the game's random draws.
    static std::optional<Choice> choose(const MoveSearch::Board& board, const Goal& goal,
                                        Style style = Style::Strong);
    // The board after `move`, before anything is taken: the line (and its partner) turned.
    static MoveSearch::Board shifted(const MoveSearch::Board& board, bool rows,
                                     const MoveSearch::Shift& move);
};
