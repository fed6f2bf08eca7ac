/*
 * Turns navigation commands into the touch phases of a drag over the board, queued on the
 * KeyFinger as Began, Moved and Ended. With nothing picked, arrows change only x_ and y_; once a
 * line is picked, these stay at the cell where the finger went down and shift_ holds the distance
 * from it. A pick ends through let(), or through update(), which has to run once a frame to notice
 * that the board holds no touch.
 */
#include "input/BoardCursor.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "input/KeyFinger.h"

namespace {

// Frames the board has to claim the finger after a pick: the touch is queued, then delivered.
constexpr int kClaimFrames = 3;

} // namespace

// Extrapolates from the steps between tiles (0, 0), (1, 0) and (0, 1), so x = -1 or x = cols gives
// a point one cell past the edge, where a shifted line can put the finger.
eng::Vec2 BoardCursor::cellPoint(const GameBoard& board, int x, int y) {
    const eng::Vec2 origin = board.positionOfTileAtXY(0, 0);
    const eng::Vec2 across = board.positionOfTileAtXY(1, 0) - origin;
    const eng::Vec2 down = board.positionOfTileAtXY(0, 1) - origin;
    const eng::Vec2 local = origin + across * static_cast<float>(x) + down * static_cast<float>(y);
    return board.tileLayer ? board.tileLayer->convertToWorldSpace(local) : local;
}

void BoardCursor::follow(const GameBoard* board) {
    // A board still being laid out has no middle yet.
    if (board == board_ || (board && (!board->boardGrid || board->cols <= 0 || board->rows <= 0))) return;
    // Stored only once the grid is ready, so a board turned away above is tried again at the next
    // call.
    board_ = board;
    pick_ = Pick::None;
    shift_ = 0;
    if (board) {
        x_ = board->cols / 2;
        y_ = board->rows / 2;
    }
}

void BoardCursor::update(GameBoard* board, KeyFinger& finger) {
    follow(board);
    if (!board || !picked() || !finger.idle()) return;
    // A pick the board turned down (it was busy), or a touch it ended itself.
    if (++framesPicked_ >= kClaimFrames && !board->touchActive) {
        // The queued Began still needs its Ended, or the finger would stay down after the pick is
        // dropped.
        finger.queue(KeyFinger::Phase::Ended, cellPoint(*board, x_, y_));
        pick_ = Pick::None;
        shift_ = 0;
    }
}

bool BoardCursor::handle(NavCommand command, GameBoard& board, KeyFinger& finger) {
    follow(&board);
    const bool row = pick_ == Pick::Row;
    switch (command) {
    case NavCommand::Left:
    case NavCommand::Right:
    case NavCommand::Up:
    case NavCommand::Down: {
        const int dx = command == NavCommand::Right ? 1 : command == NavCommand::Left ? -1 : 0;
        const int dy = command == NavCommand::Down ? 1 : command == NavCommand::Up ? -1 : 0;
        if (!picked()) {
            x_ = std::clamp(x_ + dx, 0, std::max(0, board.cols - 1));
            y_ = std::clamp(y_ + dy, 0, std::max(0, board.rows - 1));
            return true;
        }
        const int by = row ? dx : dy;
        const int length = row ? board.cols : board.rows;
        // An arrow across the picked line is swallowed, and the shift stops short of a full turn:
        // a row of 6 cells goes from -5 to 5.
        if (by == 0 || std::abs(shift_ + by) >= length) return true;
        shift_ += by;
        finger.queue(KeyFinger::Phase::Moved,
                     cellPoint(board, x_ + (row ? shift_ : 0), y_ + (row ? 0 : shift_)));
        return true;
    }
    case NavCommand::Press:
    case NavCommand::PickColumn:
        if (picked()) {
            let(board, finger, false);
        } else {
            pick_ = command == NavCommand::Press ? Pick::Row : Pick::Column;
            shift_ = 0;
            framesPicked_ = 0;
            finger.queue(KeyFinger::Phase::Began, cellPoint(board, x_, y_));
        }
        return true;
    case NavCommand::Cancel:
    case NavCommand::DeviceLost:
        // With nothing picked the cancel is left for the caller to use.
        if (!picked()) return false;
        let(board, finger, true);
        return true;
    default:
        return false;
    }
}

void BoardCursor::let(GameBoard& board, KeyFinger& finger, bool cancel) {
    const bool row = pick_ == Pick::Row;
    // Both points have to be worked out before pick_ and shift_ are reset below.
    const eng::Vec2 at = cellPoint(board, x_ + (row ? shift_ : 0), y_ + (row ? 0 : shift_));
    const eng::Vec2 home = cellPoint(board, x_, y_);
    // Back to where the finger went down: the board previews no match there and slides back.
    if (cancel && shift_ != 0) finger.queue(KeyFinger::Phase::Moved, home);
    finger.queue(KeyFinger::Phase::Ended, cancel ? home : at);
    pick_ = Pick::None;
    shift_ = 0;
}

// From (2, 2), toward(true, 4, 1, -1) yields Right, Right, Up, Press, Left, Press over successive
// calls. `cells` must stay below the line's length either way, since handle() refuses a longer
// shift and the same arrow would come back forever.
NavCommand BoardCursor::toward(bool rows, int x, int y, int cells) const {
    if (!picked()) {
        if (x_ != x) return x_ < x ? NavCommand::Right : NavCommand::Left;
        if (y_ != y) return y_ < y ? NavCommand::Down : NavCommand::Up;
        return rows ? NavCommand::Press : NavCommand::PickColumn;
    }
    if (shift_ != cells) {
        const bool forward = shift_ < cells;
        if (rows) return forward ? NavCommand::Right : NavCommand::Left;
        return forward ? NavCommand::Down : NavCommand::Up;
    }
    return NavCommand::Press;
}
