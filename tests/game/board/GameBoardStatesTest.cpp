// The play scene's machine: the states of its table, and a level from its start to the wait for
// the first move.
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQMath.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "dialogs/LevelReqDialog.h"
#include "player/Player.h"

namespace {

// Runs the play scene on a stepped clock and reads its state machine by state name. One test holds
// the state table against expected rows, two follow a Classic level from its start through the
// objective dialog to a full, resting board, and the last leaves an ended level for the next and
// looks at what was cleared. Each wait is stepped explicitly before the state is read, so the
// durations in the table and the waits in the tests have to agree.
class GameBoardStatesTest : public rvtest::SceneTest {
protected:
    // The cast is unchecked: the board has to be the scene's first child, and a node added in
    // front of it would be taken for the board.
    GameBoard* start(GAME_MODE mode) {
        eng::Scene* scene = GameBoard::sceneWithGameMode(mode);
        auto* board = static_cast<GameBoard*>(scene->children().front());
        run(scene);
        return board;
    }
    // Taps a button of the dialog at its place on the screen.
    void tapButton(FQDialog* dialog, const std::string& name) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(dialog, nullptr);
        const lh::LevelSprite* button = dialog->loader->spriteWithUniqueName(name);
        ASSERT_NE(button, nullptr) << name;
        // A node's position is relative to its parent, so the parent does the conversion to world
        // space.
        tap(button->parent()->convertToWorldSpace(button->position()));
    }
};

TEST_F(GameBoardStatesTest, EveryStateOfTheTableHasItsParentAndSuccessor) {
    GameBoard* board = start(GAME_MODE_CLASSIC);
    struct Expected {
        const char* name;
        const char* parent;
        float duration;
        const char* next;
    };
    // An empty parent marks a top-level state. Only rows with a positive duration name a
    // successor; -1 goes with none. Nesting can run deeper than one level: fsmBoardRegenerate lies
    // in fsmNoMove, which lies in fsmGameInProgress.
    const Expected table[] = {
        {"fsmInit", "", 0.5f, "fsmGameInProgress"},
        {"fsmGameInProgress", "", -1, ""},
        {"fsmShowReady", "fsmGameInProgress", -1, ""},
        {"fsmFillTiles", "fsmGameInProgress", -1, ""},
        {"fsmDropTiles", "fsmGameInProgress", -1, ""},
        {"fsmWaitForTouch", "fsmGameInProgress", -1, ""},
        {"fsmMatchAndScore", "fsmGameInProgress", -1, ""},
        {"fsmBonusChooseFavoriteCandy", "fsmGameInProgress", -1, ""},
        {"fsmBonusExplodeFavoriteCandy", "fsmGameInProgress", -1, ""},
        {"fsmBonusExplodeBombTile", "fsmGameInProgress", -1, ""},
        {"fsmNoMove", "fsmGameInProgress", -1, ""},
        {"fsmBoardRegenerate", "fsmNoMove", -1, ""},
        {"fsmGameEnd", "", -1, ""},
        {"fsmLevelUp", "fsmGameEnd", -1, ""},
        {"fsmLevelUpPopCandies", "fsmLevelUp", 2.5f, "fsmLevelUpStatistic"},
        {"fsmLevelUpStatistic", "fsmLevelUp", -1, ""},
        {"fsmNoMoveWithoutCoins", "fsmGameEnd", 4.0f, "fsmShowMissionFailDialog"},
        {"fsmMissionFail", "fsmGameEnd", 4.0f, "fsmShowMissionFailDialog"},
        {"fsmShowMissionFailDialog", "fsmGameEnd", -1, ""},
    };
    // The check runs one way: a state the board has but this list lacks goes unnoticed.
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const FSMState* state = board->fsm->getStateByName(e.name);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->parentStateName, e.parent);
        EXPECT_FLOAT_EQ(state->duration, e.duration);
        EXPECT_EQ(state->nextStateName, e.next);
    }
}

TEST_F(GameBoardStatesTest, ALevelStartsAfterHalfASecondAndWaitsForTheObjectiveDialog) {
    GameBoard* board = start(GAME_MODE_CLASSIC);
    EXPECT_EQ(board->fsm->getCurrentStateName(), "fsmInit");
    EXPECT_EQ(Player::sharedPlayer()->gameLevel(), 1) << "a first Classic game starts at level 1";
    // Just past the 0.5 seconds that fsmInit lasts.
    stepSeconds(0.6f);
    EXPECT_EQ(board->fsm->getCurrentStateName(), "fsmShowReady");
    stepSeconds(2);
    EXPECT_EQ(board->fsm->getCurrentStateName(), "fsmShowReady") << "only the dialog leads on";
    EXPECT_EQ(board->rows, 10);
    EXPECT_EQ(board->cols, 9);
}

TEST_F(GameBoardStatesTest, ClosingTheObjectiveDialogFillsTheBoardUntilItRestsWithoutMatch) {
    // Seeded before the scene exists, so random draws made while it starts already follow the
    // seed.
    FQMath::setSeed(7);
    GameBoard* board = start(GAME_MODE_CLASSIC);
    stepSeconds(0.6f);
    LevelReqDialog* objective = rvtest::dialogOn<LevelReqDialog>(*board);
    stepSeconds(FQDialog::kStyleInDuration);
    tapButton(objective, "lr_btnPlay");
    EXPECT_EQ(board->fsm->getCurrentStateName(), "fsmShowReady") << "the dialog leaves first";
    stepSeconds(0.6f);
    EXPECT_EQ(rvtest::dialogOn<LevelReqDialog>(*board), nullptr);
    // A parent counts as active while one of its children is current. fsmShowReady has this parent
    // too, so only the next check proves that the machine moved on.
    EXPECT_TRUE(board->fsm->isStateActive("fsmGameInProgress"));
    EXPECT_NE(board->fsm->getCurrentStateName(), "fsmShowReady");
    // Gives up after 1800 frames, 30 seconds at 60 frames a second; the assertion after the loop
    // tells arrival from timeout.
    for (int frame = 0; frame < 60 * 30 && board->fsm->getCurrentStateName() != "fsmWaitForTouch"; ++frame)
        step();
    ASSERT_EQ(board->fsm->getCurrentStateName(), "fsmWaitForTouch");
    EXPECT_TRUE(board->isBoardStable());
    for (int x = 0; x < board->cols; ++x)
        for (int y = 0; y < board->rows; ++y)
            if (board->isSlot(x, y)) {
                const TileClass* tile = board->boardGrid->getBlockAtXY(x, y);
                ASSERT_NE(tile, nullptr);
                // Exact equality: a tile still falling towards its cell would fail here.
                EXPECT_EQ(tile->position(), board->positionOfTileAtXY(x, y));
            }
    board->prepareForQuery(-1, 0, -1, 0);
    EXPECT_EQ(board->checkForMatches(), 0);
    EXPECT_EQ(board->chain, 0);
}

TEST_F(GameBoardStatesTest, LeavingTheEndOfALevelForTheNextClearsTheBoardAndStartsAgain) {
    rvtest::BoardScenario s({"2111", "1111"}, GAME_MODE_PUZZLE, LEVEL_KIND_STONE);
    s.putTiles({"L1 2 3 4", "5 6 7 8"});
    // Set to a nonzero value so that the zero at the end proves a reset.
    s.board().chain = 3;
    s.board().fsm->changeState("fsmMissionFail");
    EXPECT_TRUE(s.board().fsm->isStateActive("fsmGameEnd"));
    EXPECT_NE(s.board().tileLayer->childrenCount(), 0u) << "the board stays until the end is left";
    // No frame is stepped between this change and the checks below, so the clearing has to happen
    // within changeState itself.
    s.board().fsm->changeState("fsmShowReady");
    EXPECT_TRUE(s.board().fsm->isStateActive("fsmGameInProgress"));
    EXPECT_EQ(s.board().tileLayer->childrenCount(), 0u);
    EXPECT_EQ(s.board().stoneCount, 0);
    EXPECT_EQ(s.board().stones[cellIndex(0, 0)], nullptr);
    // The grid has to exist again, but empty; the next line reads through it.
    ASSERT_TRUE(s.board().boardGrid);
    EXPECT_EQ(s.board().boardGrid->getBlockAtXY(0, 0), nullptr);
    EXPECT_EQ(s.board().chain, 0);
    EXPECT_EQ(s.board().lockTilesOnBoard, 0);
}

} // namespace
