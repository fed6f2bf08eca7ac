// Plays the game through the same input as a player: on the play scene it waits for the board to
// ask for a touch, chooses a move with MovePlanner and drags the line there with real touch
// events, one a frame; elsewhere it taps the buttons that lead on to the next level.
#pragma once

#include <deque>
#include <functional>

#include "autoplay/ButtonPlan.h"
#include "autoplay/InputEvent.h"
#include "autoplay/MovePlanner.h"

class GameBoard;
namespace eng {
class Scene;
}

class Autoplayer {
public:
    using Deliver = std::function<void(const InputEvent&)>;
    // Frames the board waits for a touch before the bot moves, as a player looks first.
    static constexpr int kThinkFrames = 12;
    static constexpr int kDragSteps = 6;
    // Frames a new screen (or the screen after a tap) is left to settle before the next tap.
    static constexpr int kSettleFrames = 40;

    explicit Autoplayer(Deliver deliver, MovePlanner::Style style = MovePlanner::Style::Strong)
        : deliver_(std::move(deliver)), style_(style) {}

    // Once a frame, before the frame runs.
    void update(eng::Scene* scene);

    // The touches of a drag of `choice` on `board`, from the centre of a tile of the line to
    // whole cells away; the shorter way round unless `longWay`.
    static std::deque<InputEvent> dragFor(const GameBoard& board, const MovePlanner::Choice& choice,
                                          bool longWay);

private:
    void playBoard(GameBoard& board);
    bool tapButton(eng::Scene* scene);

    Deliver deliver_;
    MovePlanner::Style style_;
    ButtonPlan buttons_;
    const eng::Scene* scene_ = nullptr;
    int settled_ = 0;
    std::deque<InputEvent> pending_;
    int waited_ = 0;
    // A move that left the board waiting with no move counted is tried the other way round.
    int movesBefore_ = -1;
    bool longWay_ = false;
};
