// The play scene around the moves: its document and presentation, the level timer, the bonus,
// pause, tilt, the back key and the settings exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "../scenes/ScreenTest.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "common/BoardScenario.h"
#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "engine/AudioEngine.h"
#include "engine/LabelBMFont.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "level/GameParams.h"
#include "player/Player.h"
#include "scenes/MainMenu.h"

namespace {

using Rows = std::vector<std::string>;

// Unique names that the play scene's document "gp" must contain; the board finds its sprites and
// labels through them.
const std::vector<std::string> kPlayNames = {"gp_btnPause", "levelLabel",      "gp_coinsIcon", "gp_coins",
                                             "topCover",    "gp_btnItem",      "gp_levelup",   "test_show",
                                             "test_rewind", "test_previous",   "test_ok",      "test_cancel",
                                             "test_next",   "test_fastforward"};

// Offers two ways to a board. start() builds the real play scene from the player's record and runs
// it, while scenario() sets up a board with a given layout that can be put straight into any
// state. Both point board_ at the newest board, and the helpers that look up names read from that
// one.
class GameBoardPlayTest : public rvtest::ScreenTest {
protected:
    GameBoard* start(GAME_MODE mode, int level) {
        player().gameMode = mode;
        // Setting the level starts the record's level afresh, stored board included.
        if (player().gameLevel() != level) player().setGameLevel(level);
        eng::Scene* scene = GameBoard::sceneWithGameMode(mode);
        // The cast is unchecked and relies on the board being the first child of the scene.
        board_ = static_cast<GameBoard*>(scene->children().front());
        run(scene);
        return board_;
    }
    // A missing sprite and a sprite that is no label both give "(no label)", so the test fails
    // with a readable text mismatch and does not crash.
    std::string labelText(const std::string& name) const {
        auto* label = dynamic_cast<FQLabelBMFont*>(board_->loader->spriteWithUniqueName(name));
        return label ? label->text() : "(no label)";
    }
    // The scene hides these sprites by moving them far off the screen, so the test looks at the
    // position and not at the visible flag. An unknown name gives false.
    bool parked(const std::string& name) const {
        const lh::LevelSprite* sprite = board_->loader->spriteWithUniqueName(name);
        return sprite && sprite->position().x < -1000 && sprite->position().y < -1000;
    }
    // The reading is only queued here; the step that follows delivers it to the board.
    void tilt(float x, float y) {
        eng::Acceleration reading;
        reading.x = x;
        reading.y = y;
        director().deviceInput().queueAcceleration(reading);
        step();
    }
    // The dialog must already be open, so callers let about 0.6 seconds pass after start() first.
    void closeObjectiveDialog(const GameBoard& board) {
        LevelReqDialog* objective = rvtest::dialogOn<LevelReqDialog>(board);
        ASSERT_NE(objective, nullptr);
        // The dialog's entrance has to finish before its button is pressed.
        stepSeconds(FQDialog::kStyleInDuration);
        press(objective->loader, "lr_btnPlay");
    }
    void pressBack() {
        director().deviceInput().queueBackKey();
        step();
    }
    rvtest::BoardScenario& scenario(const Rows& layout, GAME_MODE mode = GAME_MODE_PUZZLE,
                                    int kind = LEVEL_KIND_SCORE) {
        // The new scenario is built before the old one is destroyed by the assignment. References
        // taken from an earlier call dangle after this line.
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout, mode, kind);
        board_ = &scenario_->board();
        return *scenario_;
    }

    // Not owned: the board belongs to its scene or to scenario_, and the next start() or
    // scenario() call redirects this pointer.
    GameBoard* board_ = nullptr;
    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(GameBoardPlayTest, TheDocumentHoldsEveryNameThePlaySceneUses) {
    // Comparing with an empty list, instead of checking for emptiness, makes a failure print the
    // missing names.
    EXPECT_EQ(missingNames("gp", kPlayNames), std::vector<std::string>{});
}

TEST_F(GameBoardPlayTest, ADocumentWithoutTheLabelsLogsEachNameAndPlaysOn) {
    // The replacement is well formed and has its main layer, so loading succeeds and only the
    // lookups by name fail. It has to be in place before start() loads the document.
    shadowDocument(
        "gp",
        R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": []}]})");
    start(GAME_MODE_CLASSIC, 1);
    stepSeconds(0.6f);
    EXPECT_EQ(board_->fsm->getCurrentStateName(), "fsmShowReady");
    for (const char* name : {"levelLabel", "gp_coins", "topCover"})
        EXPECT_TRUE(log().contains(std::string("gp: uniqueName ") + name + " not found")) << name;
    // The label pointer stays null in this case, so code that updates the lives has to cope with
    // that.
    EXPECT_EQ(board_->livesLabel, nullptr);
}

TEST_F(GameBoardPlayTest, TheLevelLabelNamesStageAndLevelInPuzzleAndTheLevelElsewhere) {
    // A puzzle stage has 60 levels. Level 61 gives stage (61 - 1) / 60 + 1 = 2 and level (61 - 1)
    // % 60 + 1 = 1, while 60 is still the last level of stage 1. A stored level of 0 is shown as
    // 1.
    struct Case {
        GAME_MODE mode;
        int storedLevel;
        const char* text;
    };
    const Case cases[] = {{GAME_MODE_PUZZLE, 61, "Lv 2-1"},
                          {GAME_MODE_PUZZLE, 60, "Lv 1-60"},
                          {GAME_MODE_PUZZLE, 1, "Lv 1-1"},
                          {GAME_MODE_CLASSIC, 0, "Lv 1"},
                          {GAME_MODE_LIBRA, 7, "Lv 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        start(c.mode, c.storedLevel);
        stepSeconds(0.6f);
        EXPECT_EQ(labelText("levelLabel"), c.text);
        EXPECT_EQ(labelText("gp_coins"), std::to_string(player().totalLives));
    }
    // The last case was level 7 in libra mode; showing the level must not have moved the stored
    // one.
    EXPECT_EQ(player().gameLevel(), 7);
}

TEST_F(GameBoardPlayTest, LibraHidesTheLivesAndTheOtherModesShowThem) {
    start(GAME_MODE_LIBRA, 1);
    EXPECT_TRUE(parked("gp_coins"));
    EXPECT_TRUE(parked("gp_coinsIcon"));
    // Starting again replaces the board, so the checks below look at the Classic one.
    start(GAME_MODE_CLASSIC, 1);
    EXPECT_FALSE(parked("gp_coins"));
    EXPECT_TRUE(parked("test_ok")) << "the test buttons but one are hidden";
    EXPECT_FALSE(parked("test_show"));
}

TEST_F(GameBoardPlayTest, OnTheTallDesignTheTopBarMeetsTheTopWithThePanelOnItsCover) {
    // Both layout settings come before start() so that the whole scene is built under them.
    placeDocumentsAsLaunched();
    useTallDesign();
    start(GAME_MODE_CLASSIC, 1);
    stepSeconds(0.6f);
    // Goes through the parent to screen coordinates, because a sprite's own position leaves out
    // the shift of the document. A missing sprite gives -1, which matches none of the expected
    // heights.
    auto screenY = [&](const char* name) {
        const lh::LevelSprite* sprite = board_->loader->spriteWithUniqueName(name);
        return sprite ? sprite->parent()->convertToWorldSpace(sprite->position()).y : -1.0f;
    };
    // The 480-high document sits in the middle of the screen, the top bar 44 points higher still.
    EXPECT_FLOAT_EQ(screenY("gp_btnPause"), 455 + 88);
    EXPECT_FLOAT_EQ(screenY("topCover"), 443 + 88);
    // Works out to 35.6: the 44 points of the centred document are added to 18, then 0.6 of them
    // are taken off again.
    EXPECT_NEAR(screenY("test_show"), 18 + 44 - 44 * 0.6f, 0.001f);
    EXPECT_FLOAT_EQ(screenY("gp_levelup"), 284) << "the screen's middle";
    // The sprite's own position holds only the bar's lift of 44. The other 44 come from centring
    // the 480-high document on a 568-high screen, (568 - 480) / 2.
    EXPECT_FLOAT_EQ(board_->loader->spriteWithUniqueName("gp_btnPause")->position().y, 455 + 44)
        << "the lift of the top bar itself";
    const lh::LevelSprite* cover = board_->loader->spriteWithUniqueName("topCover");
    const eng::Rect box = cover->boundingBox();
    const float coverBottom = cover->parent()->convertToWorldSpace(box.origin).y;
    EXPECT_NEAR(coverBottom + box.size.height, 568, 1) << "no strip of background above the cover";
    const eng::Node* stars = nullptr;
    // The stars are recognised by their type among the board's direct children.
    for (const eng::Node* child : board_->children())
        if (dynamic_cast<const eng::ParticleSystem*>(child)) stars = child;
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->position().y, 443 + 88 - 15) << "the stars float below the cover where it is seen";
    ASSERT_NE(board_->levelReq, nullptr);
    EXPECT_GT(board_->levelReq->position().y, coverBottom) << "the objective panel lies on the cover";

    const lh::LevelSprite* pause = board_->loader->spriteWithUniqueName("gp_btnPause");
    // The pause button has to wait until the objective dialog is gone and the level is under way.
    closeObjectiveDialog(*board_);
    stepSeconds(0.5f);
    // A real tap at the sprite's place on the screen, and not a direct call to the button handler,
    // so the touch area is tested too.
    tapNode(pause);
    step(30);
    EXPECT_TRUE(board_->settingsOpen) << "the lifted button takes touches where it is seen";
}

// Levels share a picture in pairs: level 3 gives (3 - 1) / 2 + 1 = 2. Level 9 starts the fifth
// pair and wraps round to picture 1.
TEST_F(GameBoardPlayTest, BackgroundsChangeEveryTwoLevelsWithACrossFade) {
    start(GAME_MODE_CLASSIC, 3);
    // 0.6 seconds bring the scene to its ready state, and 3 more let the first fade end, so the
    // next change starts from a settled background.
    stepSeconds(0.6f + 3);
    auto* textures = eng::TextureCache::getInstance();
    ASSERT_NE(board_->background, nullptr);
    EXPECT_EQ(board_->background->texture(), textures->addImage("gp_bg2.png")) << "level 3 shows number 2";
    // The board drops the old sprite at the end of the fade. This reference keeps it alive so that
    // its opacity and parent can still be read.
    const eng::RefPtr<eng::Sprite> old(board_->background);
    board_->changeBackgroundForLevel(9);
    EXPECT_EQ(board_->background->texture(), textures->addImage("gp_bg1.png"));
    EXPECT_EQ(board_->background->opacity(), 0);
    stepSeconds(1.5f);
    // Halfway through the 3-second fade both pictures are near half of 255. The tolerance of 10
    // allows for where the frames fall.
    EXPECT_NEAR(board_->background->opacity(), 127, 10);
    EXPECT_NEAR(old->opacity(), 128, 10);
    stepSeconds(1.6f);
    EXPECT_EQ(board_->background->opacity(), 255);
    EXPECT_EQ(old->parent(), nullptr) << "the old one fades out and goes";

    // No level, no new picture: the fading one is not kept as the background to tilt.
    board_->changeBackgroundForLevel(0);
    EXPECT_EQ(board_->background, nullptr);
    stepSeconds(3.1f);
    // With the background null, the tilt handler must do without one.
    tilt(1, 0);
}

TEST_F(GameBoardPlayTest, AnLShapedBoardIsClippedByTwoRectanglesAndFramedAroundItsSlots) {
    // Column 0 whole, the bottom row whole: five slots.
    rvtest::BoardScenario& s = scenario({"100", "100", "111"});
    GameBoard& b = s.board();
    ASSERT_NE(b.clipNode, nullptr);
    // One rectangle covers the column and one the bottom row. A single rectangle round both would
    // also show the four empty places of the L.
    EXPECT_EQ(b.clipNode->maskRectCount(), 2);
    EXPECT_EQ(b.clipNode->zOrder(), GameBoard::kClipNodeZ);
    int plates = 0;
    // The plates share their layer with the tiles, so the z-order is what tells them apart.
    for (eng::Node* child : b.tileLayer->children())
        if (child->zOrder() == GameBoard::kPlateZ) {
            ++plates;
            EXPECT_EQ(child->opacity(), 220);
            EXPECT_EQ(child->color(), eng::Color3B(130, 130, 130));
        }
    EXPECT_EQ(plates, 5);
    // The outline follows from the slots: five squares have 20 sides, and the four places where
    // two of them touch take away 8, which leaves 12 open sides. An L has six corners, and one of
    // them points inwards.
    ASSERT_NE(b.borderNode, nullptr);
    EXPECT_EQ(b.borderNode->zOrder(), GameBoard::kBorderZ);
    EXPECT_EQ(b.borderNode->position(), b.clipNode->position());
    // Five outer corners, one inner corner at the bend, and an edge for each of the twelve open
    // sides.
    EXPECT_EQ(b.borderNode->childrenCount(), 5u + 1u + 12u);
    for (eng::Node* piece : b.borderNode->children())
        EXPECT_EQ(piece->color(), eng::Color3B(150, 150, 150));
}

TEST_F(GameBoardPlayTest, TheLayerDrawsBackgroundStarsPanelBoardBorderPopUpsAndDialogsInThatOrder) {
    rvtest::BoardScenario& s = scenario({"11", "11"});
    s.putTiles({"1 2", "3 4"});
    GameBoard& b = s.board();
    // The pop-ups and the dialog do not exist on a resting board and have to be made before the
    // z-orders are collected. The last argument of 0 shows the pop-ups without delay.
    b.showPopUpScore({100, 100}, 30, 1, 0);
    b.showPopUpWord("Nice", {100, 100}, "", 0);
    b.FQButtonClickedForUniqueName("gp_btnPause");
    // Collects the z-order of every direct child that fits. Comparing the whole list therefore
    // also proves how many there are, such as one background and two pop-up labels.
    auto zOf = [&](auto isIt) {
        std::vector<int> found;
        for (const eng::Node* child : b.children())
            if (isIt(child)) found.push_back(child->zOrder());
        return found;
    };
    EXPECT_EQ(zOf([&](const eng::Node* n) { return n == b.background; }), std::vector<int>{-10});
    EXPECT_EQ(zOf([](const eng::Node* n) { return dynamic_cast<const eng::ParticleSystem*>(n) != nullptr; }),
              std::vector<int>{-9});
    EXPECT_EQ(zOf([&](const eng::Node* n) { return n == b.levelReq; }), std::vector<int>{0});
    EXPECT_EQ(zOf([&](const eng::Node* n) { return n == b.clipNode; }), std::vector<int>{10});
    EXPECT_EQ(zOf([&](const eng::Node* n) { return n == b.borderNode; }), std::vector<int>{50});
    EXPECT_EQ(zOf([](const eng::Node* n) { return dynamic_cast<const eng::LabelBMFont*>(n) != nullptr; }),
              (std::vector<int>{90, 90}));
    EXPECT_EQ(zOf([](const eng::Node* n) { return dynamic_cast<const GameSettingsDialog*>(n) != nullptr; }),
              std::vector<int>{200});
    std::vector<int> inTileLayer;
    for (const eng::Node* child : b.tileLayer->children())
        inTileLayer.push_back(child->zOrder());
    // Only the numbers of plates and tiles on each level matter here, not the order in which they
    // were added.
    std::sort(inTileLayer.begin(), inTileLayer.end());
    EXPECT_EQ(inTileLayer, (std::vector<int>{20, 20, 20, 20, 40, 40, 40, 40})) << "plates under the tiles";
}

TEST_F(GameBoardPlayTest, ScorePopUpsGrowWithTheirPointsUpTo250) {
    rvtest::BoardScenario& s = scenario({"111"});
    struct Case {
        int points;
        float scale;
    };
    // The scale rises from 1.1 by 0.7 over 250 points and then stays. 249 points give about 1.797,
    // 250 give 1.8, and 3000 give no more than that.
    for (const Case& c : {Case{10, 1.1f + 10 * 0.7f / 250}, Case{249, 1.1f + 249 * 0.7f / 250},
                          Case{250, 1.8f}, Case{3000, 1.8f}}) {
        rvtest::clearPopUps(s.board());
        s.board().showPopUpScore({100, 100}, c.points, 2, 0.3f);
        // Copies the list of children; the newest pop-up is the last of them.
        const auto labels = s.board().children();
        const auto* label = dynamic_cast<const eng::LabelBMFont*>(labels.back());
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->scaleX(), c.scale) << c.points;
        EXPECT_FALSE(label->isVisible()) << "hidden for its delay";
    }
    // Just past the 0.3-second delay the label must be showing.
    s.stepSeconds(0.35f);
    EXPECT_TRUE(rvtest::popUpsOn(s.board()).back().shown);
    s.stepSeconds(1.2f);
    EXPECT_TRUE(rvtest::popUpsOn(s.board()).empty()) << "each removes itself";
}

TEST_F(GameBoardPlayTest, AComplimentShowsOneWordOfItsGradeOnce) {
    rvtest::BoardScenario& s = scenario({"111"});
    // The grade waits on the board until showCompliment() uses it up and sets it back to none. A
    // second call then adds nothing, and the count stays at the one word from before.
    s.board().setCompliment(COMPLIMENT_WORD_YUMMY);
    s.board().showCompliment();
    EXPECT_EQ(rvtest::popUpWordsOn(s.board()), std::vector<std::string>{"Yummy"});
    EXPECT_EQ(s.board().compliment, COMPLIMENT_WORD_NONE);
    s.board().showCompliment();
    EXPECT_EQ(rvtest::popUpWordsOn(s.board()).size(), 1u) << "no grade, no word";
    // The list of requested sounds is read only after a frame has passed.
    s.step();
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    EXPECT_NE(
        std::find_if(asked.begin(), asked.end(),
                     [](const std::string& r) { return r.find("voiceYummy.mp3") != std::string::npos; }),
        asked.end());
}

TEST_F(GameBoardPlayTest, ATimeLevelThatRunsOutWhileTilesFallFailsAtTheNextWholeSecond) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    s.params().gameMode = GAME_MODE_PUZZLE;
    const float limit = s.params().levelTimeLimit();
    ASSERT_GT(limit, 0);
    s.board().schedule(&GameBoard::updateLevelElapsedTime, 0.1f);
    // The timer ticks every 0.1 seconds, so from here the clock is about 0.15 short of the limit
    // after two ticks and 0.05 past it after four. That places the end of the time inside the fall
    // of the tiles.
    s.board().levelElapsedTime = limit - 0.35f;
    s.board().fsm->changeState("fsmDropTiles");
    s.stepSeconds(0.2f);
    // Asks for the enclosing state, because within 0.2 seconds the board may have moved from
    // falling to another state of the running level.
    EXPECT_TRUE(s.board().fsm->isStateActive("fsmGameInProgress"));
    ASSERT_TRUE(s.runUntilState("fsmMissionFail", 0.5f));
    EXPECT_GT(s.board().levelElapsedTime, limit);
    EXPECT_LT(s.board().levelElapsedTime, limit + 0.2f) << "at the first whole second past the limit";
    // The words appear one second after the failure, and the dialog four seconds after it, which
    // the 3.5 seconds below leave room for.
    s.stepSeconds(1.05f);
    EXPECT_EQ(rvtest::popUpWordsOn(s.board()), std::vector<std::string>{"Time is up"});
    ASSERT_TRUE(s.runUntilState("fsmShowMissionFailDialog", 3.5f));
    // The time is saved in whole seconds with the fraction cut off.
    EXPECT_EQ(player().levelTime, static_cast<int64_t>(s.board().levelElapsedTime));
}

TEST_F(GameBoardPlayTest, ATimeLevelThatRunsOutDuringTheBonusDoesNotFail) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    s.params().gameMode = GAME_MODE_PUZZLE;
    s.putTiles({"1 2 1", "2 1 2", "1 2 1"});
    const float limit = s.params().levelTimeLimit();
    s.board().schedule(&GameBoard::updateLevelElapsedTime, 0.1f);
    // After 1.5 seconds the clock is about one second past the limit. The bonus opens its dialog
    // only after 2 seconds, so its state must still be the same.
    s.board().levelElapsedTime = limit - 0.5f;
    s.board().fsm->changeState("fsmBonusChooseFavoriteCandy");
    s.stepSeconds(1.5f);
    EXPECT_EQ(s.state(), "fsmBonusChooseFavoriteCandy");
    EXPECT_GT(s.board().levelElapsedTime, limit) << "the time still counts";
}

TEST_F(GameBoardPlayTest, ColourThreeExplodesEveryCandyOfItsColourOneByOneThenEveryBombThenTheLevelEnds) {
    rvtest::BoardScenario& s = scenario({"1111", "1111", "1111"});
    // Rows run from the top and x counts from the left. Colour 3 lies at (0,0), (2,0), (3,1) and
    // (0,2), the last one written L3, and the bomb B5 at (1,1) has another colour.
    s.putTiles({"3 1 3 2", "2 B5 1 3", "L3 2 5 1"});
    TileClass* bomb = s.tile(1, 1);
    // Holds the bomb alive after the board removes it, since the loop further down goes on reading
    // its group.
    eng::RefPtr<TileClass> keep(bomb);
    s.board().fsm->changeState("fsmBonusChooseFavoriteCandy");
    // The dialog opens after 2 seconds.
    s.stepSeconds(2.1f);
    // A name outside the offered candies must be ignored and leave the board in its waiting state.
    s.board().chooseCandyClicked("dl_candy9");
    EXPECT_EQ(s.state(), "fsmBonusChooseFavoriteCandy") << "no such candy";
    ChooseCandyDialog* choice = rvtest::dialogOn<ChooseCandyDialog>(s.board());
    ASSERT_NE(choice, nullptr);
    stepSeconds(FQDialog::kStyleInDuration);
    press(choice->loader, "dl_candy3");
    // Gives the press up to 120 frames to take effect, and stops at the first change of state so
    // that the groups are read before tiles start to go.
    for (int frame = 0; frame < 120 && s.state() == "fsmBonusChooseFavoriteCandy"; ++frame)
        s.step();
    ASSERT_EQ(s.state(), "fsmMatchAndScore");
    EXPECT_EQ(s.board().favouriteColour, 3);
    std::vector<int> groups;
    // A group is removed as one, so giving each tile its own number is what makes them explode
    // singly.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{3, 1}, std::pair{0, 2}})
        groups.push_back(s.tile(x, y)->group);
    EXPECT_EQ(groups, (std::vector<int>{1, 2, 3, 4})) << "a group each, row by row from the top";
    EXPECT_LE(s.tile(1, 1)->group, 0) << "bombs wait for their pass";
    // One tile a removal tick.
    int removed = 0;
    // Counts the chosen tiles that are gone or on their way out. From one interval to the next the
    // count may grow by one at most.
    for (int tick = 0; tick < 4; ++tick) {
        s.stepSeconds(GameBoard::kRemovalInterval);
        int going = 0;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{3, 1}, std::pair{0, 2}})
            going += !s.tile(x, y) || s.tile(x, y)->moving;
        EXPECT_LE(going, removed + 1);
        removed = going;
    }
    bool bombWentAfterTheColour = false;
    // Steps frame by frame up to 30 seconds and looks at the first frame in which the bomb's turn
    // has come.
    for (int frame = 0; frame < 60 * 30 && !s.board().fsm->isStateActive("fsmGameEnd"); ++frame) {
        // Either sign is enough: the board has entered the bomb state, or the bomb has been given
        // a group.
        if (s.state() == "fsmBonusExplodeBombTile" || bomb->group > 0) {
            // Tiles of the colour that are already moving count as gone, because their removal has
            // begun.
            bool colourLeft = false;
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 3; ++y)
                    if (const TileClass* t = s.tile(x, y); t && t->colour == 3 && !t->moving)
                        colourLeft = true;
            bombWentAfterTheColour = !colourLeft;
            break;
        }
        s.step();
    }
    EXPECT_TRUE(bombWentAfterTheColour);
    ASSERT_TRUE(s.runUntilState("fsmLevelUp", 30));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            // Every slot must be filled again. The candies that dropped in are checked too, so
            // neither colour 3 nor a bomb may be left anywhere.
            const TileClass* t = s.tile(x, y);
            ASSERT_NE(t, nullptr);
            EXPECT_NE(t->colour == 3 && t->type != TILE_TYPE_BOMB, true) << x << "," << y;
            EXPECT_NE(t->type, TILE_TYPE_BOMB) << x << "," << y;
        }
}

TEST_F(GameBoardPlayTest, TheTimedStepsOfTheBonusAndTheLevelEndComeAfterTheirWaits) {
    using Done = std::function<bool(const rvtest::BoardScenario&)>;
    // The name is captured as a pointer, which is enough because the callers pass string literals.
    auto inState = [](const char* name) { return Done([name](const auto& s) { return s.state() == name; }); };
    // A state to enter, the shortest time before its effect, and the test for that effect.
    // fsmMissionFail is listed twice since it has two effects: the words after 1 second and the
    // dialog after 4.
    struct Case {
        const char* state;
        GAME_MODE mode;
        float wait;
        Done done;
        const char* what;
    };
    const Case cases[] = {
        {"fsmBonusChooseFavoriteCandy", GAME_MODE_PUZZLE, 2,
         [](const auto& s) { return rvtest::dialogOn<ChooseCandyDialog>(s.board()) != nullptr; },
         "the favourite-candy dialog"},
        {"fsmLevelUp", GAME_MODE_PUZZLE, 1, inState("fsmLevelUpPopCandies"), "the level recorded"},
        {"fsmLevelUpPopCandies", GAME_MODE_CLASSIC, 2.5f, inState("fsmLevelUpStatistic"), "the statistic"},
        {"fsmLevelUpStatistic", GAME_MODE_CLASSIC, 1.5f, inState("fsmShowReady"), "the next Classic level"},
        {"fsmMissionFail", GAME_MODE_PUZZLE, 1,
         [](const auto& s) {
             return rvtest::popUpWordsOn(s.board()) == std::vector<std::string>{"Time is up"};
         },
         "\"Time is up\""},
        {"fsmMissionFail", GAME_MODE_PUZZLE, 4, inState("fsmShowMissionFailDialog"), "the game-over dialog"},
        {"fsmNoMoveWithoutCoins", GAME_MODE_PUZZLE, 4, inState("fsmShowMissionFailDialog"),
         "the game-over dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ": " + c.what);
        rvtest::BoardScenario& s = scenario({"111", "111"}, c.mode);
        // Clears old pop-ups so that the words found later can only come from the state under
        // test.
        rvtest::clearPopUps(s.board());
        s.board().fsm->changeState(c.state);
        int frames = 0;
        // The cap of 6 seconds lies above the longest wait of 4, so a step that does not come ends
        // in a failed check and not in an endless loop.
        while (frames < 60 * 6 && !c.done(s)) {
            s.step();
            ++frames;
        }
        const float seconds = frames * rvtest::BoardScenario::kStep;
        // Checked from both sides: an effect that comes early fails as well as one that comes more
        // than three frames late.
        EXPECT_GE(seconds, c.wait);
        EXPECT_LE(seconds, c.wait + 3 * rvtest::BoardScenario::kStep);
    }
}

TEST_F(GameBoardPlayTest, ThePauseButtonOpensTheSettingsWhileALevelIsInProgressOnly) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111"});
    // The empty board fills: tiles are falling when the button is pressed.
    s.board().fsm->changeState("fsmDropTiles");
    s.stepSeconds(0.1f);
    // Makes sure the tiles are still falling, otherwise the tap would only test a board at rest.
    ASSERT_TRUE(s.board().isBoardMoving());
    const lh::LevelSprite* pause = s.board().loader->spriteWithUniqueName("gp_btnPause");
    ASSERT_NE(pause, nullptr);
    tapNode(pause);
    // The tap needs some frames to reach the button, and the loop ends as soon as the settings are
    // open.
    for (int frame = 0; frame < 30 && !s.board().settingsOpen; ++frame)
        step();
    EXPECT_TRUE(s.board().settingsOpen);
    GameSettingsDialog* settings = rvtest::dialogOn<GameSettingsDialog>(s.board());
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(s.board().gameActive) << "the dialog pauses the board";
    stepSeconds(FQDialog::kStyleInDuration);
    press(settings->loader, "st_btnBack");
    // Closing takes a moment, after which the board must be running again.
    step(2);
    EXPECT_FALSE(s.board().settingsOpen);
    EXPECT_TRUE(s.board().gameActive);

    // Once the level has failed, neither the button nor the back key may open the settings.
    s.board().fsm->changeState("fsmMissionFail");
    tapNode(pause);
    step(30);
    pressBack();
    EXPECT_FALSE(s.board().settingsOpen);
    EXPECT_EQ(rvtest::dialogOn<GameSettingsDialog>(s.board()), nullptr);
}

TEST_F(GameBoardPlayTest, TheBackKeyOpensTheSettingsAndASecondPressLeavesKeepingTheClassicBoard) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111"}, GAME_MODE_CLASSIC);
    s.putTiles({"1 2 1", "2 1 2", "1 2 1"});
    pressBack();
    ASSERT_TRUE(s.board().settingsOpen);
    EXPECT_NE(rvtest::dialogOn<GameSettingsDialog>(s.board()), nullptr);
    pressBack();
    // One more frame lets the change to the main menu take place.
    step();
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
    EXPECT_FALSE(player().levelBoardString().empty()) << "the board is stored on this path too";
}

TEST_F(GameBoardPlayTest, TheSettingsExitStoresAClassicBoardThatTheNextClassicStartResumes) {
    GameBoard* board = start(GAME_MODE_CLASSIC, 1);
    stepSeconds(0.6f);
    closeObjectiveDialog(*board);
    // Waits up to 30 seconds for the board to come to rest. While tiles are falling the serialized
    // board would still be changing.
    for (int frame = 0; frame < 60 * 30 && board->fsm->getCurrentStateName() != "fsmWaitForTouch"; ++frame)
        step();
    ASSERT_EQ(board->fsm->getCurrentStateName(), "fsmWaitForTouch");
    // Taken before the dialog opens, as the reference for both the stored and the resumed board.
    const std::string stored = board->serializeToString();
    board->FQButtonClickedForUniqueName("gp_btnPause");
    GameSettingsDialog* settings = rvtest::dialogOn<GameSettingsDialog>(*board);
    ASSERT_NE(settings, nullptr);
    stepSeconds(0.6f);
    press(settings->loader, "st_btnSaveAndExit");
    stepSeconds(1);
    ASSERT_NE(runningLayer<MainMenu>(), nullptr);
    EXPECT_EQ(player().levelBoardString(), stored);

    // The stored level is already 1, so start() does not set it again. Setting it would begin the
    // level afresh and throw the stored board away.
    GameBoard* next = start(GAME_MODE_CLASSIC, 1);
    stepSeconds(0.6f);
    closeObjectiveDialog(*next);
    stepSeconds(0.6f);
    EXPECT_EQ(next->serializeToString(), stored);
}

TEST_F(GameBoardPlayTest, TiltMovesTheBackgroundUnlessPowerSavingIsOn) {
    start(GAME_MODE_CLASSIC, 1);
    const eng::Vec2 base = board_->backgroundBase;
    tilt(1, 0);
    // One reading moves the tilt a quarter of the way to the new value, from 0 to 0.25. The
    // background goes the other way by 15 points per unit of tilt, here 3.75.
    EXPECT_FLOAT_EQ(board_->background->position().x, base.x - 0.25f * 15);
    EXPECT_FLOAT_EQ(board_->tilt.x, 0.25f);

    // Set before the next start() so that the new board is built with power saving on.
    player().isPowerSaving = true;
    start(GAME_MODE_CLASSIC, 1);
    tilt(1, 1);
    EXPECT_FALSE(board_->isAccelerometerEnabled());
    // With the accelerometer off the queued reading must have no effect, and the background stays
    // exactly at its base.
    EXPECT_EQ(board_->background->position(), board_->backgroundBase);
}

} // namespace
