// The play scene's board written into the player record and rebuilt from it.
#include <memory>

#include "FQFramework.x9/util/FQStorage.h"
#include "board/SavedBoardText.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/NotificationCenter.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

// Each test lays out a board through the scenario, then checks one direction of the save: text
// taken from the board, or a board built from text. Tiles are compared in the scenario's row
// notation, so a comparison covers kind, colour and place together.
class SaveStateBoardTest : public rvtest::SceneTest {
protected:
    // A second call replaces the scenario, so a reference from an earlier call must not be used
    // after it.
    rvtest::BoardScenario& scenario(const Rows& layout, GAME_MODE mode = GAME_MODE_CLASSIC) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout, mode);
        return *scenario_;
    }
    Player& player() { return *Player::sharedPlayer(); }
    // Every tile taken off and the counts cleared, as at the start of a level, then the board
    // rebuilt from `text`.
    Rows reload(const std::string& text) {
        GameBoard& board = scenario_->board();
        board.resetBoard();
        // Zeroed here so that whatever a test reads after the reload was set by loading the text,
        // not left over from putTiles.
        board.lockTilesOnBoard = board.specialTilesOnBoard = 0;
        board.largeTileOnBoard = false;
        board.loadFromGameBoardString(text);
        return scenario_->tiles();
    }
    // Candies of random colour are told apart from saved ones by their count only.
    static int candiesIn(const Rows& rows) {
        // Counts digits, not cells: "L5" adds one, while ".", "g" and "0" add nothing.
        int n = 0;
        for (const std::string& row : rows)
            for (char c : row)
                n += c >= '1' && c <= '8';
        return n;
    }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(SaveStateBoardTest, ASmallBoardRoundTripsThroughItsText) {
    rvtest::BoardScenario& s = scenario({"111", "111"});
    s.putTiles({"1 2 3", "4 5 6"});
    const std::string text = s.board().serializeToString();
    // Fields run row by row from the top, joined by "~". Each holds kind and colour as two digits,
    // so the 4 that opens the second row is the fourth field, "02,04".
    EXPECT_EQ(text, "02,01~02,02~02,03~02,04~02,05~02,06");
    EXPECT_TRUE(log().contains(text));
    EXPECT_EQ(reload(text), (Rows{"1 2 3", "4 5 6"}));
}

TEST_F(SaveStateBoardTest, LocksBombsAndTheLargeCandyKeepTheirKindAndColour) {
    rvtest::BoardScenario& s = scenario({"1111", "1111", "1111"});
    // The large candy covers four cells: G6 in column 1 of the middle row is its lower-left one,
    // and the three "g" cells belong to it.
    const Rows tiles = {"L3 g g B4", "0 G6 g 7", "1 V2 H5 L8"};
    s.putTiles(tiles);
    const std::string text = s.board().serializeToString();
    // Read before the reload, which sets the count back to zero.
    const int locks = s.board().lockTilesOnBoard;
    EXPECT_EQ(reload(text), tiles);
    EXPECT_EQ(s.board().lockTilesOnBoard, locks);
    EXPECT_TRUE(s.board().largeTileOnBoard);
}

TEST_F(SaveStateBoardTest, EmptySlotsGetRandomCandiesAndHolesStayEmpty) {
    rvtest::BoardScenario& s = scenario({"101", "111"});
    s.putTiles({"1 . 3", ". 5 6"});
    const std::string text = s.board().serializeToString();
    // A hole and an empty slot are both written as a single space, so the text alone cannot tell
    // them apart; the layout decides which cells are filled on loading.
    EXPECT_EQ(text, "02,01~ ~02,03~ ~02,05~02,06");
    const Rows loaded = reload(text);
    EXPECT_EQ(loaded[0].substr(0, 4), "1 . ");
    // The first cell of this row was empty and now has a random candy, so only the part after it
    // is compared.
    EXPECT_EQ(loaded[1].substr(2), "5 6");
    EXPECT_EQ(candiesIn(loaded), 5);

    // A damaged text gives a random board, which leaves the hole empty too.
    EXPECT_EQ(reload("02,01~02,02~02,03~07,01~08,01~zz")[0].substr(2, 1), ".");
    // A random board may hold special tiles, which candiesIn is expected to miss, so their count
    // is added to reach the five slots.
    EXPECT_EQ(candiesIn(scenario_->tiles()) + static_cast<int>(s.board().specialTilesOnBoard), 5);
}

TEST_F(SaveStateBoardTest, AnOverLongTextGivesARandomBoard) {
    rvtest::BoardScenario& s = scenario({"111", "111"});
    // A text of exactly kMaxLength characters is already refused.
    const Rows loaded = reload(std::string(SavedBoardText::kMaxLength, '~'));
    EXPECT_TRUE(log().contains("too long; no saved board"));
    EXPECT_EQ(candiesIn(loaded) + static_cast<int>(s.board().specialTilesOnBoard), 6);
}

TEST_F(SaveStateBoardTest, SavingStoresTheBoardOnlyWhileALevelIsInProgress) {
    rvtest::BoardScenario& s = scenario({"11", "11"});
    s.putTiles({"1 2", "3 4"});
    s.board().saveGameState();
    EXPECT_TRUE(log().contains("saveGameState"));
    EXPECT_EQ(player().levelBoardString(), "02,01~02,02~02,03~02,04");
    // The save reaches the storage too, not just the player object.
    EXPECT_EQ(FQStorage::sharedManager()->getStringForKey("classicBoardString"), "02,01~02,02~02,03~02,04");

    // Outside fsmGameInProgress a save leaves the board text alone but still writes the player
    // record, so "kept" and the 4 lives must both arrive in the storage.
    s.board().fsm->changeState("fsmGameEnd");
    ASSERT_FALSE(s.board().fsm->isStateActive("fsmGameInProgress"));
    player().setLevelBoardString("kept");
    player().totalLives = 4;
    s.board().saveGameState();
    EXPECT_EQ(player().levelBoardString(), "kept");
    EXPECT_EQ(FQStorage::sharedManager()->getStringForKey("classicBoardString"), "kept");
    EXPECT_EQ(FQStorage::sharedManager()->getIntForKey("totalLives"), 4);
}

TEST_F(SaveStateBoardTest, TheBackgroundNotificationSavesTheBoardOnStageOnly) {
    rvtest::BoardScenario& s = scenario({"11", "11"});
    s.putTiles({"1 2", "3 4"});
    eng::NotificationCenter::getInstance()->postNotification("kGBSaveGameStateNotification");
    EXPECT_EQ(log().count("saveGameState"), 1);
    EXPECT_EQ(player().levelBoardString(), "02,01~02,02~02,03~02,04");

    director().replaceScene(eng::Scene::create());
    // Steps the director so that the new scene takes over before the second notification.
    step(2);
    eng::NotificationCenter::getInstance()->postNotification("kGBSaveGameStateNotification");
    EXPECT_EQ(log().count("saveGameState"), 1);
}

TEST_F(SaveStateBoardTest, AResumedClassicGameStartsFromItsSavedBoard) {
    rvtest::BoardScenario& s = scenario({"111", "111"});
    // A board with a move (column 0 lines up three 1s) and no match, so the repair leaves it be.
    player().setLevelBoardString("02,01~03,05~02,04~02,02~02,01~02,01");
    // Entering this state reads the saved text and then empties it, so one save is resumed only
    // once. The field "03,05" comes back as the locked L5.
    s.board().fsm->changeState("fsmFillTiles");
    EXPECT_EQ(s.tiles(), (Rows{"1 L5 4", "2 1 1"}));
    EXPECT_EQ(player().levelBoardString(), "");
}

TEST_F(SaveStateBoardTest, ADamagedSavedBoardIsRefusedAtOnceAndTheLevelStartsFresh) {
    for (const char* text : {"99,99~-1,-1~zz", "12345"}) {
        SCOPED_TRACE(text);
        rvtest::BoardScenario& s = scenario(Rows(10, "111111111"));
        // Cleared for each text, so the count of one below belongs to this load alone.
        log().clear();
        player().setLevelBoardString(text);
        s.board().fsm->changeState("fsmFillTiles");
        EXPECT_EQ(log().count("SavedBoardText: the saved board is damaged"), 1);
        // A few tries of the repair at most, not one for each missing tile.
        EXPECT_LT(log().count("No possible move on game start"), 20);
        // Ten rows of nine slots make 90 cells, each of which must show a digit from 1 to 8.
        EXPECT_EQ(candiesIn(s.tiles()), 90);
    }
}

} // namespace
