/*
 * Gives the game at most one input event per update. An update first drains a gesture already
 * begun and does nothing else; otherwise it tries a button tap, and turns to the board only when
 * no tap was made. A tap delivers its press at once and queues the release for the next update,
 * while a board move queues the whole drag.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/BoardView.h"
#include "autoplay/LevelWatch.h"
#include "board/GameBoard.h"
#include "board/LineDrag.h"

void Autoplayer::update(eng::Scene* scene) {
    if (!pending_.empty()) {
        const InputEvent event = pending_.front();
        pending_.pop_front();
        deliver_(event);
        return;
    }
    if (scene != scene_) {
        scene_ = scene;
        settled_ = 0;
    }
    // Counts from 1 on a new scene, so the first tap can come on the 40th update; updates spent
    // draining the queue are not counted.
    ++settled_;
    if (tapButton(scene)) return;
    if (GameBoard* board = LevelWatch::boardOf(scene)) {
        buttons_.setPreferredMode(board->gameMode);
        playBoard(*board);
    }
}

bool Autoplayer::tapButton(eng::Scene* scene) {
    if (settled_ < kSettleFrames) return false;
    const auto tap = buttons_.next(scene);
    if (!tap) return false;
    settled_ = 0;
    deliver_(InputEvent::touch(InputEvent::Kind::TouchBegan, tap->at.x, tap->at.y));
    pending_.push_back(InputEvent::touch(InputEvent::Kind::TouchEnded, tap->at.x, tap->at.y));
    return true;
}

void Autoplayer::playBoard(GameBoard& board) {
    const BoardView view = BoardView::of(board);
    if (!view.awaitingMove) {
        waited_ = 0;
        return;
    }
    if (++waited_ < kThinkFrames) return;
    waited_ = 0;
    // The last drag added no move, so the direction flips; repeated failures alternate between the
    // two ways.
    if (movesBefore_ == view.movesMade)
        longWay_ = !longWay_;
    else
        longWay_ = false;
    movesBefore_ = view.movesMade;
    const auto choice = MovePlanner::choose(view.cells, view.goal, style_);
    if (choice) pending_ = dragFor(board, *choice, longWay_);
}

std::deque<InputEvent> Autoplayer::dragFor(const GameBoard& board, const MovePlanner::Choice& choice,
                                           bool longWay) {
    const int line = choice.move.line;
    const LineExtent extent = choice.rows ? LineDrag::rowExtent(board.slots, board.cols, line)
                                          : LineDrag::columnExtent(board.slots, board.rows, line);
    const int span = extent.span();
    // Rows move right (x up), columns down (y up); the other way round is span - cells back.
    const bool forward = (2 * choice.move.cells <= span) != longWay;
    // With a span of 7, a shift of 3 goes forward by 3 (6 <= 7) and a shift of 5 goes back by 2 (5
    // - 7); with longWay the 3 becomes 3 - 7 = -4.
    const int cells = forward ? choice.move.cells : choice.move.cells - span;
    // Begin at the end of the line the pull leaves, so the finger stays over the board.
    const int from = cells > 0 ? extent.first : extent.last;
    const int x = choice.rows ? from : line, y = choice.rows ? line : from;
    const eng::Vec2 start = board.positionOfTileAtXY(x, y);
    const eng::Vec2 end =
        choice.rows ? board.positionOfTileAtXY(x + cells, y) : board.positionOfTileAtXY(x, y + cells);
    auto world = [&board](eng::Vec2 p) {
        return board.tileLayer ? board.tileLayer->convertToWorldSpace(p) : p;
    };

    std::deque<InputEvent> events;
    const eng::Vec2 a = world(start), b = world(end);
    events.push_back(InputEvent::touch(InputEvent::Kind::TouchBegan, a.x, a.y));
    // Starts at 1 because TouchBegan already gave the first point; the last step has t = 1, so the
    // finger reaches the target before it lifts.
    for (int i = 1; i <= kDragSteps; ++i) {
        const float t = static_cast<float>(i) / kDragSteps;
        events.push_back(
            InputEvent::touch(InputEvent::Kind::TouchMoved, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
    }
    events.push_back(InputEvent::touch(InputEvent::Kind::TouchEnded, b.x, b.y));
    return events;
}
