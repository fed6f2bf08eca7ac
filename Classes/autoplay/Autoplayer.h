// Plays the game through the same input as a player: on the play scene it waits for the board to
// ask for a touch, chooses a move with MovePlanner and drags the line there with real touch
// events, one a frame; elsewhere it taps the buttons that lead on to the next level.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "autoplay/ButtonPlan.h"
#include "autoplay/DeviceSteering.h"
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

    // Plays by the keyboard's (or the controller's) commands instead of touches.
    void steerWith(KeyNavigation& keys, bool pad) { steering_.emplace(keys, pad); }

    // Once a frame, before the frame runs.
    void update(eng::Scene* scene);

    // Where a drag of `choice` begins (a tile at the end of the line the pull leaves) and how
    // many cells it goes: right for a row, down for a column.
    struct Drag {
        bool rows = true;
        int x = 0, y = 0, cells = 0;
    };
    static Drag dragOf(const GameBoard& board, const MovePlanner::Choice& choice, bool longWay);

    // The touches of a drag of `choice` on `board`, from the centre of a tile of the line to
    // whole cells away; the shorter way round unless `longWay`.
    static std::deque<InputEvent> dragFor(const GameBoard& board, const MovePlanner::Choice& choice,
                                          bool longWay);

private:
    void playBoard(GameBoard& board);
    bool tapButton(eng::Scene* scene);

    Deliver deliver_;
    MovePlanner::Style style_;
    std::optional<DeviceSteering> steering_;
    ButtonPlan buttons_;
    const eng::Scene* scene_ = nullptr;
    int settled_ = 0;
    std::deque<InputEvent> pending_;
    int waited_ = 0;
    // A move that left the board waiting with no move counted is tried the other way round.
    int movesBefore_ = -1;
    bool longWay_ = false;
};
