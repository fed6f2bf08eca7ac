// The cell cursor of the play scene. The arrows move it; a press picks its row (or, with the
// column key, its column) by putting the finger down on its tile; the arrows along the line then
// shift it a cell at a time as a drag would, with the board's own preview; a press lets go, so
// the board takes the move or slides the line back; a cancel brings the finger back first.
#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "input/NavCommand.h"

class GameBoard;
class KeyFinger;

class BoardCursor {
public:
    enum class Pick { None, Row, Column };

    // A new board starts with the cursor in its middle and nothing picked.
    void follow(const GameBoard* board);
    // Once a frame: follows a new board, and drops a pick the board did not take.
    void update(GameBoard* board, KeyFinger& finger);
    // False when the command means nothing to the board.
    bool handle(NavCommand command, GameBoard& board, KeyFinger& finger);

    int x() const { return x_; }
    int y() const { return y_; }
    Pick pick() const { return pick_; }
    // Cells the picked line has been shifted: right for a row, down for a column.
    int shift() const { return shift_; }
    bool picked() const { return pick_ != Pick::None; }

    // The next command towards shifting the row (or the column) through the cell (x, y) by
    // `cells`; the press that lets go comes last.
    NavCommand toward(bool rows, int x, int y, int cells) const;
    // The world point of a cell; whole cells off the board continue the grid.
    static eng::Vec2 cellPoint(const GameBoard& board, int x, int y);

private:
    void let(GameBoard& board, KeyFinger& finger, bool cancel);

    const GameBoard* board_ = nullptr;
    int x_ = 0, y_ = 0;
    Pick pick_ = Pick::None;
    int shift_ = 0;
    int framesPicked_ = 0;
};
