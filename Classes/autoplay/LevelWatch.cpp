/*
 * Follows the board's state machine frame by frame and turns its state changes into level results.
 * A result is built on entering an end state, kept in ended_, and handed out when the state next
 * changes or the board is replaced. The frame that builds a result therefore returns nothing.
 */
#include "autoplay/LevelWatch.h"

#include <utility>

#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"

GameBoard* LevelWatch::boardOf(eng::Scene* scene) {
    if (!scene) return nullptr;
    for (eng::Node* child : scene->children())
        if (auto* board = dynamic_cast<GameBoard*>(child)) return board;
    return nullptr;
}

std::optional<LevelResult> LevelWatch::observe(eng::Scene* scene, float dt) {
    const GameBoard* board = boardOf(scene);
    if (board != board_) {
        board_ = board;
        // An empty name makes the new board's first state count as a change.
        lastState_.clear();
        seconds_ = 0;
        // The board went away on its end: nothing more of that level is coming.
        if (ended_) return std::exchange(ended_, std::nullopt);
    }
    if (!board || !board->fsm || !board->fsm->getCurrentState()) return std::nullopt;
    // Counted before the test for an unchanged state, which returns early; frames in which this
    // state is not active add no time.
    if (board->fsm->isStateActive("fsmGameInProgress")) seconds_ += dt;
    const std::string state = board->fsm->getCurrentStateName();
    if (state == lastState_) return std::nullopt;
    lastState_ = state;
    if (ended_) return std::exchange(ended_, std::nullopt);
    if (state == "fsmShowReady") seconds_ = 0;
    const bool won = state == "fsmLevelUp";
    if (!won && state != "fsmMissionFail" && state != "fsmNoMoveWithoutCoins") return std::nullopt;

    // Read now: recording the level clears its score.
    const Player& player = *board->player;
    LevelResult result;
    result.mode = board->gameMode;
    result.level = player.gameLevel();
    result.won = won;
    result.score = player.levelScore();
    result.moves = board->moveCount;
    result.seconds = seconds_;
    if (won)
        result.stars = player.levelStars > 0
                           ? player.levelStars
                           : GBLevelReq::starsForLevel(board->params->levelKind, board->levelElapsedTime,
                                                       board->moveCount, player.levelScore(),
                                                       board->libraLimitHits, *board->params);
    // Held back, not returned; std::exchange empties it on the way out, so each result is told
    // once.
    ended_ = result;
    return std::nullopt;
}
