// The objective panel on the play scene: its place, the counts the board gives it, the libra
// balance of removed tiles and the stars of a won level.
#include <functional>
#include <memory>

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GBLevelReq.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

// Runs a real board and checks what passes between it, its objective panel, the level's GameParams
// and the Player's record. Most tests get their board from boardFor, which starts the objectives
// again from values the test has just set; they then change the board or the player, call the
// board's own methods and read the results back. Player and GameParams are shared objects, so a
// value has to be in place before the objectives are set up from it.
class GBLevelReqBoardTest : public rvtest::SceneTest {
protected:
    // A 3 x 3 board waiting for a move; `prepare` sets up the level's values, then the level's
    // objectives start again from them.
    GameBoard& boardFor(
        int kind, GAME_MODE mode, const std::function<void()>& prepare = [] {}) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(Rows{"111", "111", "111"}, mode, kind);
        GameBoard& board = scenario_->board();
        // Runs after the scenario is built and before the set-up below, which reads these values:
        // an initialLibraDiff of 3 gives a libraDiff of 3.
        prepare();
        // The scenario has already started a level with a panel, which must go before the set-up
        // makes the next.
        board.removeLevelReq();
        board.setupObjectivesForLevel();
        return board;
    }
    static int panelsOn(const GameBoard& board) {
        int n = 0;
        // Counts the panels among the board's direct children, so one left behind by an earlier
        // level shows up even when levelReq points to the new one.
        for (eng::Node* child : board.children())
            n += dynamic_cast<GBLevelReq*>(child) != nullptr;
        return n;
    }
    Player& player() { return *Player::sharedPlayer(); }
    GameParams& params() { return *GameParams::sharedManager(); }

    // Owns the board that boardFor returns by reference, so that reference is good only while this
    // scenario lives.
    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(GBLevelReqBoardTest, ALevelStartsWithItsPanelAboveTheBoard) {
    rvtest::BoardScenario scenario({"111", "111"});
    GameBoard& board = scenario.board();
    ASSERT_NE(board.levelReq, nullptr);
    EXPECT_EQ(board.levelReq->parent(), &board);
    EXPECT_EQ(board.levelReq->position(), FQccp(160, 450));

    // Each level has a panel of its own: the last one goes when the level ends.
    for (int level = 0; level < 2; ++level) {
        board.fsm->changeState("fsmGameEnd");
        board.fsm->changeState("fsmGameInProgress");
        EXPECT_NE(board.levelReq, nullptr);
        EXPECT_EQ(panelsOn(board), 1);
    }
}

TEST_F(GBLevelReqBoardTest, ThePanelShowsTheBoardsCountsAndDecidesTheLevelUp) {
    GameBoard& board = boardFor(LEVEL_KIND_LOCK, GAME_MODE_PUZZLE, [this] { params().lockClearMoves = 10; });
    scenario_->putTiles({"L1 2 3", "4 5 6", "7 L8 1"});
    board.moveCount = 4;
    board.levelElapsedTime = 33.5f;
    // Brings the panel up to date with the board: the two locked tiles, L1 and L8, and the moves
    // and time set directly above.
    board.showTarget();
    EXPECT_EQ(board.levelReq->locksLeft, 2);
    EXPECT_EQ(board.levelReq->movesUsed, 4);
    EXPECT_FLOAT_EQ(board.levelReq->elapsedSeconds, 33.5f);
    EXPECT_FALSE(board.checkForLevelUp());

    scenario_->putTiles({"1 2 3", "4 5 6", "7 8 1"});
    board.showTarget();
    EXPECT_TRUE(board.checkForLevelUp());
    board.fsm->changeState("fsmGameEnd");
    EXPECT_FALSE(board.checkForLevelUp()) << "only while the level is in progress";
}

TEST_F(GBLevelReqBoardTest, RemovedTilesMoveTheLibraOnLibraLevelsOnly) {
    GameBoard& board = boardFor(LEVEL_KIND_LIBRA, GAME_MODE_LIBRA, [this] {
        params().libraLeftMask = 1u << 1;
        params().libraRightMask = 1u << 2;
        params().initialLibraDiff = 3;
    });
    EXPECT_EQ(player().libraDiff(), 3);
    scenario_->putTiles({"1 1 2", "3 4 5", "6 7 8"});
    board.removeTileAt(0, 0, TILE_DELETE_EFFECT_NONE, 0);
    board.removeTileAt(1, 0, TILE_DELETE_EFFECT_NONE, 0);
    board.removeTileAt(1, 1, TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(player().libraDiff(), 1);
    board.removeTileAt(2, 0, TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(player().libraDiff(), 2);

    // The mode is still libra, so this shows that the level kind decides: the balance stays at 2.
    params().levelKind = LEVEL_KIND_SCORE;
    board.updateLibraBalance(1);
    EXPECT_EQ(player().libraDiff(), 2);
}

TEST_F(GBLevelReqBoardTest, ArrivalsAtTheLibraLimitsAreCountedOnce) {
    GameBoard& board = boardFor(LEVEL_KIND_LIBRA, GAME_MODE_LIBRA);
    // Only a step onto -20 or 20 from another value counts: -19 to -20, again -19 to -20, and 0 to
    // 20 make three. The repeated -20 and 20 add nothing.
    const int diffs[] = {-19, -20, -20, -19, -20, 0, 20, 20, 19};
    for (int diff : diffs) {
        player().setLibraDiff(diff);
        // Called after each change, because the board compares the balance with the one it saw
        // last.
        board.showTarget();
    }
    EXPECT_EQ(board.libraLimitHits, 3);
    EXPECT_EQ(board.lastLibraDiff, 19);
}

TEST_F(GBLevelReqBoardTest, AWonLevelRecordsItsStarsTimeAndBonusScore) {
    GameBoard& board = boardFor(LEVEL_KIND_LOCK, GAME_MODE_PUZZLE, [this] { params().lockClearMoves = 17; });
    board.moveCount = 16;
    board.levelElapsedTime = 95.9f;
    player().setLevelScore(4200);
    board.recordStarAwards();
    EXPECT_EQ(player().levelStars, 2);
    // The 95.9 seconds are cut to whole seconds, not rounded.
    EXPECT_EQ(player().levelTime, 95);
    EXPECT_EQ(player().bonusScore, 4200);

    // With the kind changed, the stars follow the libra rule: four arrivals at the limits leave
    // one star, though the move count is the same.
    params().levelKind = LEVEL_KIND_LIBRA;
    board.libraLimitHits = 4;
    board.recordStarAwards();
    EXPECT_EQ(player().levelStars, 1);
}

TEST_F(GBLevelReqBoardTest, AResumedLibraGameKeepsItsPlatesAndBalance) {
    Player& p = player();
    GameBoard& board = boardFor(LEVEL_KIND_LIBRA, GAME_MODE_LIBRA, [&] {
        params().libraLeftMask = 1u << 1;
        params().libraRightMask = 1u << 2;
        params().initialLibraDiff = 5;
        // A saved board marks the game as resumed, so the plates and balance in the player's
        // record replace the level's own: -7 stands, not 5.
        p.setLevelBoardString("02,01");
        p.libraTilesLeft = 1 << 3 | 1 << 4;
        p.libraTilesRight = 1 << 6;
        p.setLibraDiff(-7);
    });
    EXPECT_EQ(params().libraLeftMask, 1u << 3 | 1u << 4);
    EXPECT_EQ(params().libraRightMask, 1u << 6);
    EXPECT_EQ(p.libraDiff(), -7);
    // One child for each bit in the left mask, here 3 and 4.
    EXPECT_EQ(board.levelReq->leftPlate->children().size(), 2u);

    // Without a saved board the level's own values go into the record.
    p.setLevelBoardString("");
    params().libraLeftMask = 1u << 8;
    board.setupObjectivesForLevel();
    EXPECT_EQ(p.libraDiff(), 5);
    EXPECT_EQ(p.libraTilesLeft, 1 << 8);
    // Still 6 and not the 2 set at the start, because the resume above had already written the
    // record's right plate into the level's values.
    EXPECT_EQ(p.libraTilesRight, 1 << 6);
}

} // namespace
