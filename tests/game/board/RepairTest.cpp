// Repairing boards and the "No Move" states: ready-made matches and boards without a move get
// single tiles replaced, hints flash while the player hesitates, and a board without a move costs
// a life outside Libra.
#include <gtest/gtest.h>

#include <memory>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/Director.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kLayout = {"111", "111", "111"};
// No colour but 1 is there twice, so no shift can line up three.
const Rows kNoMove = {"1 2 3", "4 5 6", "7 8 1"};
// No match; moving the top row one cell right lines up three 1s in column 1.
const Rows kOneMove = {"1 2 3", "2 1 4", "3 1 5"};

class RepairTest : public rvtest::SceneTest {
protected:
    rvtest::BoardScenario& scenario(const Rows& tiles, const Rows& layout = kLayout,
                                    GAME_MODE mode = GAME_MODE_CLASSIC, int levelKind = LEVEL_KIND_SCORE) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout, mode, levelKind);
        scenario_->putTiles(tiles);
        board().hintMove.reset();
        return *scenario_;
    }
    GameBoard& board() { return scenario_->board(); }
    bool boardHasMatch() {
        board().prepareForQuery(-1, 0, -1, 0);
        return board().checkForMatches() > 0;
    }
    // Cells whose tile differs from `before`.
    int changedCells(const Rows& before) {
        int changed = 0;
        const Rows after = scenario_->tiles();
        for (size_t y = 0; y < before.size(); ++y) {
            std::istringstream was(before[y]), is(after[y]);
            for (std::string a, b; was >> a && is >> b;)
                changed += a != b;
        }
        return changed;
    }
    // Lets the board rest and wait for a move, as after a move's last drop.
    void settle() {
        board().fsm->changeState("fsmDropTiles");
        for (int frame = 0; frame < 120 && scenario_->state() == "fsmDropTiles"; ++frame)
            step();
    }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(RepairTest, AReadyMadeLineOfThreeLosesExactlyOneTile) {
    // Moving the middle row one cell right lines up three 2s, whatever replaces a 1.
    const Rows lined = {"1 1 1", "2 3 2", "4 2 5"};
    rvtest::BoardScenario& s = scenario(lined);
    board().checkAndGenerateValidBoard();
    EXPECT_TRUE(
        log().contains("Something matched in Fill Tiles, matching tiles will be replaced with random tiles"));
    EXPECT_FALSE(boardHasMatch());
    EXPECT_TRUE(board().hintMove);
    // One tile of the line is a new candy; the others stand as they were.
    const Rows after = s.tiles();
    EXPECT_EQ(after[1], lined[1]);
    EXPECT_EQ(after[2], lined[2]);
    const int kept = (after[0][0] == '1') + (after[0][2] == '1') + (after[0][4] == '1');
    EXPECT_EQ(kept, 2) << after[0];
}

TEST_F(RepairTest, ABoardWithoutAMoveGetsSingleTilesReplacedUntilItHasOne) {
    scenario(kNoMove);
    board().checkAndGenerateValidBoard();
    EXPECT_TRUE(log().contains("No possible move on game start, replace a random tile and check again"));
    ASSERT_TRUE(board().hintMove);
    EXPECT_FALSE(boardHasMatch());
    EXPECT_GE(changedCells(kNoMove), 1);
    EXPECT_EQ(board().lockTilesOnBoard, 0);
}

TEST_F(RepairTest, ALockedTileIsReplacedByALockedTile) {
    // Every row and every column but the middle ones hold a lock; the repair keeps the locks.
    scenario({"L1 2 3", "4 5 6", "7 8 L1"});
    board().checkAndGenerateValidBoard();
    ASSERT_TRUE(board().hintMove);
    EXPECT_EQ(board().lockTilesOnBoard, 2);
    EXPECT_EQ(scenario_->tile(0, 0)->type, TILE_TYPE_LOCK);
    EXPECT_EQ(scenario_->tile(2, 2)->type, TILE_TYPE_LOCK);
}

TEST_F(RepairTest, ALayoutOnWhichNoLineCanMoveDoesNotHangTheRepair) {
    struct Case {
        const char* name;
        Rows layout;
        Rows tiles;
    };
    const Case cases[] = {
        {"every line has a hole or a single slot", {"101", "010", "101"}, {"1 . 2", ". 3 .", "4 . 5"}},
        {"every line holds a lock", kLayout, {"L1 2 3", "4 L5 6", "7 8 L1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario(c.tiles, c.layout);
        log().clear();
        board().checkAndGenerateValidBoard();
        EXPECT_FALSE(board().hintMove);
        EXPECT_TRUE(log().contains("checkAndGenerateValidBoard: no move after 0 replaced tiles"));
        EXPECT_EQ(scenario_->tiles(), c.tiles);
    }
}

TEST_F(RepairTest, TheHintFirstBlinksBetweenThreeAndFourSecondsOfIdleness) {
    rvtest::BoardScenario& s = scenario(kOneMove);
    ASSERT_EQ(s.params().showHintInterval(), 4);
    settle();
    ASSERT_EQ(s.state(), "fsmWaitForTouch");
    ASSERT_TRUE(board().hintMove);
    const eng::Vec2 cell = board().hintMove->getMatchingTilePos(0);
    TileClass* hinted = s.tile(static_cast<int>(cell.x), static_cast<int>(cell.y));
    float shownAt = -1;
    for (int frame = 0; frame < 8 * 60 && shownAt < 0; ++frame) {
        step();
        if (hinted->visualEffect == TILE_VISUAL_EFFECT_HINT) shownAt = board().fsm->elapsed();
    }
    EXPECT_GE(shownAt, 3.0f);
    EXPECT_LT(shownAt, 4.0f);
}

TEST_F(RepairTest, NoHintWhileTheFingerIsDown) {
    rvtest::BoardScenario& s = scenario(kOneMove);
    settle();
    ASSERT_TRUE(board().hintMove);
    board().touchActive = true;
    stepSeconds(5);
    const eng::Vec2 cell = board().hintMove->getMatchingTilePos(0);
    EXPECT_NE(s.tile(static_cast<int>(cell.x), static_cast<int>(cell.y))->visualEffect,
              TILE_VISUAL_EFFECT_HINT);
}

TEST_F(RepairTest, NoMoveWithALifeLeftCostsItAndRegenerates) {
    rvtest::BoardScenario& s = scenario(kNoMove);
    Player::sharedPlayer()->totalLives = 1;
    const eng::Vec2 origin = board().clipNode->position();
    ASSERT_NE(board().borderNode, nullptr);
    settle();
    EXPECT_EQ(rvtest::popUpWordsOn(board()), std::vector<std::string>{"No Move"});
    EXPECT_EQ(Player::sharedPlayer()->totalLives, 0);
    EXPECT_EQ(s.state(), "fsmBoardRegenerate");
    // The board drops out of sight, is repaired after 2 s, then comes back.
    stepSeconds(1.9f);
    EXPECT_LT(board().clipNode->position().y, origin.y - 300);
    EXPECT_EQ(board().borderNode->position(), board().clipNode->position()) << "the border goes along";
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch", 3));
    EXPECT_TRUE(board().hintMove);
    stepSeconds(1.1f);
    EXPECT_EQ(board().clipNode->position(), origin);
    EXPECT_EQ(board().borderNode->position(), origin);
}

TEST_F(RepairTest, NoMoveWithoutLivesEndsTheGame) {
    rvtest::BoardScenario& s = scenario(kNoMove);
    Player::sharedPlayer()->totalLives = 0;
    settle();
    EXPECT_EQ(s.state(), "fsmNoMoveWithoutCoins");
    EXPECT_EQ(Player::sharedPlayer()->totalLives, 0);
    rvtest::clearPopUps(board());
    stepSeconds(1.1f);
    EXPECT_EQ(rvtest::popUpWordsOn(board()), std::vector<std::string>{"No more\nlives"});
    ASSERT_TRUE(s.runUntilState("fsmShowMissionFailDialog", 4));
}

TEST_F(RepairTest, NoMoveInLibraCostsNoLife) {
    rvtest::BoardScenario& s = scenario(kNoMove, kLayout, GAME_MODE_LIBRA, LEVEL_KIND_LIBRA);
    Player::sharedPlayer()->totalLives = 0;
    Player::sharedPlayer()->setLibraDiff(4); // the balance is not yet kept, so play goes on
    settle();
    EXPECT_EQ(s.state(), "fsmBoardRegenerate");
    EXPECT_EQ(Player::sharedPlayer()->totalLives, 0);
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch", 5));
}

} // namespace
