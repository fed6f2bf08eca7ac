// Whole levels of the play scene through the host's input path: the buttons of its dialogs are
// tapped where they are drawn and the moves are real drags, made by the autoplayer. With
// RV_SCREENSHOTS set to a directory the frames looked at are drawn offscreen and saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "FQFramework.x9/util/FQMath.h"
#include "StateRecorder.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/LevelWatch.h"
#include "board/GameBoard.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "engine/SdlRenderer.h"
#include "level/GameParams.h"
#include "player/Player.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StarAwardScene.h"

namespace {

// State names handed to the recorder in start(). They must match the names the state machine
// reports, since the logs expected by the tests and inState() compare the same strings. The order
// here has no bearing on the order in the logs.
const std::vector<std::string> kAllStates = {"fsmInit",
                                             "fsmGameInProgress",
                                             "fsmShowReady",
                                             "fsmFillTiles",
                                             "fsmDropTiles",
                                             "fsmWaitForTouch",
                                             "fsmMatchAndScore",
                                             "fsmBonusChooseFavoriteCandy",
                                             "fsmBonusExplodeFavoriteCandy",
                                             "fsmBonusExplodeBombTile",
                                             "fsmNoMove",
                                             "fsmBoardRegenerate",
                                             "fsmGameEnd",
                                             "fsmLevelUp",
                                             "fsmLevelUpPopCandies",
                                             "fsmLevelUpStatistic",
                                             "fsmNoMoveWithoutCoins",
                                             "fsmMissionFail",
                                             "fsmShowMissionFailDialog"};

// The entered states with every run of repeated passes written once: "a b a b c" becomes "a b c",
// so the log of a level does not hang on how many cascades its random fill makes.
std::vector<std::string> withoutRepeats(std::vector<std::string> names) {
    // Each change erases one copy and starts over from length 1, so the shortest repeats fold
    // first and a fold can bring longer repeats together. Every change removes at least one name,
    // so the loop ends; an empty or single-name log passes through untouched.
    for (bool changed = true; changed;) {
        changed = false;
        // Four names is the longest pass that is folded; a longer cycle that repeats stays in the
        // log in full.
        for (std::size_t length = 1; length <= 4 && !changed; ++length) {
            // The bound keeps both neighbouring runs inside the list. For "a b a b c", length 1
            // finds no equal neighbours; length 2 at i = 0 compares "a b" with "a b" and erases
            // the second, leaving "a b c".
            for (std::size_t i = 0; i + 2 * length <= names.size() && !changed; ++i) {
                if (!std::equal(names.begin() + i, names.begin() + i + length, names.begin() + i + length))
                    continue;
                names.erase(names.begin() + i + length, names.begin() + i + 2 * length);
                changed = true;
            }
        }
    }
    return names;
}

// Drives a level through start(), the objective dialog's button and then playUntil(). inState()
// and dialog() read through board_, so start() has to come before them. Calling start() again
// points the fixture at a new board with a fresh recorder.
class PlaySceneTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Without the variable no renderer is made here, renderer_ stays null and the tests run
        // the same steps with shot() doing nothing.
        if (const char* dir = std::getenv("RV_SCREENSHOTS")) {
            shots_ = dir;
            auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
            ASSERT_TRUE(renderer);
            // The plain pointer is taken before the move, because the local unique_ptr is empty
            // afterwards and the director owns the renderer from then on.
            renderer_ = renderer.get();
            director().setRenderer(std::move(renderer));
        }
        // A fixed seed for each test, so the random draws made through FQMath start from the same
        // point on every run.
        FQMath::setSeed(5);
    }

    // A play scene at `level` of `mode`; the board waits for its first tick.
    GameBoard* start(GAME_MODE mode, int level) {
        // Mode and level go into the shared player before the scene is created, so the board is
        // built with them already in place.
        Player* player = Player::sharedPlayer();
        player->gameMode = mode;
        player->setGameLevel(level);
        eng::Scene* scene = GameBoard::sceneWithGameMode(mode);
        // The cast is unchecked: it relies on the board being the first child of the scene that
        // sceneWithGameMode() builds.
        board_ = static_cast<GameBoard*>(scene->children().front());
        run(scene);
        recorder_ = std::make_unique<rvtest::StateRecorder>(*board_->fsm, kAllStates);
        return board_;
    }
    // The first Puzzle level from `from` on of the kind.
    static int puzzleLevelOfKind(int kind, int from = 1) {
        // Looks levels up by loading each into the shared GameParams, which is therefore left at
        // the last level tried. With from = 61 the levels 61 to 260 are tried.
        GameParams* params = GameParams::sharedManager();
        for (int level = from; level < from + 200; ++level) {
            params->setGameMode(GAME_MODE_PUZZLE, level);
            if (params->levelKind == kind) return level;
        }
        // No level of that kind in the 200 tried. Zero fails the ASSERT_GT that each caller makes
        // on the result, so the test stops before starting a level.
        return 0;
    }

    void shot(const std::string& name) {
        if (renderer_) renderer_->saveFrame(shots_ + "/" + name + ".png");
    }
    // Taps a button of the dialog at its place on the screen, once its entrance is over.
    void tapButton(FQDialog* dialog, const std::string& name) {
        ASSERT_NE(dialog, nullptr) << name;
        // A tenth of a second beyond the entrance's duration, so the button is tapped at its
        // resting place and not at one it is still moving through.
        stepSeconds(FQDialog::kStyleInDuration + 0.1f);
        ASSERT_NE(dialog->loader, nullptr) << name;
        const lh::LevelSprite* button = dialog->loader->spriteWithUniqueName(name);
        ASSERT_NE(button, nullptr) << name;
        // The sprite's position is relative to its parent, so the parent does the conversion to
        // the world point that gets tapped.
        tap(button->parent()->convertToWorldSpace(button->position()));
    }
    // Steps with the autoplayer making the moves until `done`; false when it never is.
    bool playUntil(const std::function<bool()>& done, float seconds = 60) {
        // Feeds the bot's input events into the touch dispatcher's queue, so its drags reach the
        // game as touches. A new bot is made on each call; nothing it remembers carries over from
        // one call to the next.
        Autoplayer bot([this](const InputEvent& event) {
            const eng::Vec2 at(event.x, event.y);
            using Phase = eng::TouchDispatcher::Phase;
            // Any kind other than began or moved counts as the end of the touch.
            const Phase phase = event.kind == InputEvent::Kind::TouchBegan   ? Phase::Began
                                : event.kind == InputEvent::Kind::TouchMoved ? Phase::Moved
                                                                             : Phase::Ended;
            director().touchDispatcher().queue(phase, event.finger, at);
        });
        // The limit counts 60 frames to a second, so 3 seconds allow 180 steps. The condition is
        // tested before each step, so one that already holds returns at once without moving the
        // game. The bot acts before the step.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            bot.update(director().runningScene());
            step();
        }
        // The loop tests before stepping, so the outcome of the last step still has to be looked
        // at here.
        return done();
    }
    bool inState(const std::string& name) const { return board_->fsm->getCurrentStateName() == name; }
    template <class D> D* dialog() const { return rvtest::dialogOn<D>(*board_); }
    // Looks at the type of the running scene's direct children, since the game's screens are
    // children of a plain scene. With no running scene the list is empty and the answer is false.
    template <class S> bool sceneIs() {
        eng::Scene* scene = director().runningScene();
        for (eng::Node* child : scene ? scene->children() : std::vector<eng::Node*>{})
            if (dynamic_cast<S*>(child)) return true;
        return false;
    }

    // Not owned: a test that needs the board after its scene is replaced has to hold its own
    // reference.
    GameBoard* board_ = nullptr;
    std::unique_ptr<rvtest::StateRecorder> recorder_;
    std::string shots_;
    // Owned by the director; null unless screenshots were asked for.
    eng::SdlRenderer* renderer_ = nullptr;
};

// Covers the whole winning path, with a detour through the settings, up to the change of scene.
// The score is set by hand, so the win does not depend on how well the bot plays.
TEST_F(PlaySceneTest, AWonPuzzleLevelFromItsObjectiveDialogToTheStarAward) {
    const int level = puzzleLevelOfKind(LEVEL_KIND_TIME);
    ASSERT_GT(level, 0);
    start(GAME_MODE_PUZZLE, level);
    stepSeconds(0.6f);
    ASSERT_TRUE(inState("fsmShowReady"));
    stepSeconds(1);
    shot("objective-dialog");
    tapButton(dialog<LevelReqDialog>(), "lr_btnPlay");
    ASSERT_TRUE(playUntil([&] { return inState("fsmWaitForTouch"); }));
    shot("level-in-play");
    // The pause button opens the settings over the board; their back button returns to play.
    const lh::LevelSprite* pause = board_->loader->spriteWithUniqueName("gp_btnPause");
    ASSERT_NE(pause, nullptr);
    tap(pause->parent()->convertToWorldSpace(pause->position()));
    stepSeconds(0.5f);
    GameSettingsDialog* settings = dialog<GameSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(board_->settingsOpen);
    shot("settings-dialog");
    tapButton(settings, "st_btnBack");
    stepSeconds(0.6f);
    EXPECT_FALSE(board_->settingsOpen);
    // Closing the settings must also set the game going again, or the bot's moves below would have
    // nothing to act on.
    EXPECT_TRUE(board_->gameActive);
    // Ten points short of the target: the first scoring move wins.
    Player::sharedPlayer()->setLevelScore(GameParams::sharedManager()->levelScoreReq() - 10);
    // The bonus begins only after the winning move has been scored, so waiting for this state also
    // shows that the target was reached.
    ASSERT_TRUE(playUntil([&] { return inState("fsmBonusChooseFavoriteCandy"); }));
    EXPECT_TRUE(board_->bonusActive);
    stepSeconds(2.1f);
    shot("favourite-candy-dialog");
    tapButton(dialog<ChooseCandyDialog>(), "dl_candy3");
    stepSeconds(1.2f);
    EXPECT_EQ(board_->favouriteColour, 3);
    shot("bonus");
    // Holds the board across the change to the star award's scene, so board_ still points at a
    // live object for the rest of the test.
    eng::RefPtr<GameBoard> keep(board_);
    ASSERT_TRUE(playUntil([&] { return inState("fsmLevelUpPopCandies"); }));
    stepSeconds(2.2f);
    shot("level-end");
    ASSERT_TRUE(playUntil([&] { return sceneIs<StarAwardScene>(); }, 5));

    // The same list fits any number of moves. Two moves log drop, wait, match, drop, wait, match,
    // drop, wait; length 3 folds that to drop, wait, match, drop, wait. The last two names stay
    // because they are not a full repeat.
    const std::vector<std::string> expected = {"fsmGameInProgress",
                                               "fsmShowReady",
                                               "fsmFillTiles",
                                               "fsmDropTiles",
                                               "fsmWaitForTouch",
                                               "fsmMatchAndScore",
                                               "fsmDropTiles",
                                               "fsmWaitForTouch",
                                               "fsmBonusChooseFavoriteCandy",
                                               "fsmBonusExplodeFavoriteCandy",
                                               "fsmMatchAndScore",
                                               "fsmDropTiles",
                                               "fsmBonusExplodeFavoriteCandy",
                                               "fsmBonusExplodeBombTile",
                                               "fsmGameEnd",
                                               "fsmLevelUp",
                                               "fsmLevelUpPopCandies",
                                               "fsmLevelUpStatistic"};
    EXPECT_EQ(withoutRepeats(recorder_->entered()), expected);
    EXPECT_EQ(Player::sharedPlayer()->gameLevel(), level) << "the star award offers the next level";
}

// Unlike Puzzle, Classic raises the level itself and stays in its scene, so board_ remains valid
// and one recorder logs the end of level 1 and the start of level 2.
TEST_F(PlaySceneTest, AWonClassicLevelGoesUpALevelInTheSameScene) {
    start(GAME_MODE_CLASSIC, 1);
    stepSeconds(0.6f);
    tapButton(dialog<LevelReqDialog>(), "lr_btnPlay");
    ASSERT_TRUE(playUntil([&] { return inState("fsmWaitForTouch"); }));
    Player::sharedPlayer()->setLevelScore(GameParams::sharedManager()->levelScoreReq() - 10);
    ASSERT_TRUE(playUntil([&] { return inState("fsmBonusChooseFavoriteCandy"); }));
    stepSeconds(2.1f);
    tapButton(dialog<ChooseCandyDialog>(), "dl_candy5");
    ASSERT_TRUE(playUntil([&] { return inState("fsmLevelUpStatistic"); }));
    stepSeconds(0.5f);
    shot("classic-level-up");
    // Compares the whole list, so any further pop-up on the board at this moment fails the test
    // too.
    EXPECT_EQ(rvtest::popUpWordsOn(*board_), std::vector<std::string>{"Level Up"});
    ASSERT_TRUE(playUntil([&] { return inState("fsmShowReady"); }, 3));
    EXPECT_TRUE(sceneIs<GameBoard>()) << "the same scene plays on";
    EXPECT_EQ(Player::sharedPlayer()->gameLevel(), 2);
    ASSERT_NE(dialog<LevelReqDialog>(), nullptr) << "the next level's objective";
    EXPECT_EQ(board_->tileLayer->childrenCount(), 0u) << "the old board is cleared";

    // The closing fsmGameInProgress and fsmShowReady belong to level 2. They are not folded into
    // the opening pair, because only runs that directly follow each other are.
    const std::vector<std::string> expected = {"fsmGameInProgress",
                                               "fsmShowReady",
                                               "fsmFillTiles",
                                               "fsmDropTiles",
                                               "fsmWaitForTouch",
                                               "fsmMatchAndScore",
                                               "fsmDropTiles",
                                               "fsmWaitForTouch",
                                               "fsmBonusChooseFavoriteCandy",
                                               "fsmBonusExplodeFavoriteCandy",
                                               "fsmMatchAndScore",
                                               "fsmDropTiles",
                                               "fsmBonusExplodeFavoriteCandy",
                                               "fsmBonusExplodeBombTile",
                                               "fsmGameEnd",
                                               "fsmLevelUp",
                                               "fsmLevelUpPopCandies",
                                               "fsmLevelUpStatistic",
                                               "fsmGameInProgress",
                                               "fsmShowReady"};
    EXPECT_EQ(withoutRepeats(recorder_->entered()), expected);
}

TEST_F(PlaySceneTest, ALostPuzzleLevelShowsTheGameOverDialogAndReturnsToItsStage) {
    // The start at 61 goes with the stage number expected at the end of this test; change the two
    // together.
    const int level = puzzleLevelOfKind(LEVEL_KIND_TIME, 61);
    ASSERT_GT(level, 60);
    start(GAME_MODE_PUZZLE, level);
    stepSeconds(0.6f);
    tapButton(dialog<LevelReqDialog>(), "lr_btnPlay");
    ASSERT_TRUE(playUntil([&] { return inState("fsmWaitForTouch"); }));
    // Half a second is left on the clock, so the time runs out within the 2 seconds allowed below.
    board_->levelElapsedTime = GameParams::sharedManager()->levelTimeLimit() - 0.5f;
    ASSERT_TRUE(playUntil([&] { return inState("fsmMissionFail"); }, 2));
    ASSERT_TRUE(playUntil([&] { return inState("fsmShowMissionFailDialog"); }, 5));
    stepSeconds(0.5f);
    shot("game-over-dialog");
    GameOverDialog* over = dialog<GameOverDialog>();
    // Has to stop the test on null, since the next line reads the dialog's loader before
    // tapButton() can check the pointer.
    ASSERT_NE(over, nullptr);
    tapButton(over, over->loader->spritesWithTag(1).front()->uniqueName());
    step(2);
    ASSERT_TRUE(sceneIs<LevelSelectorScene>());
    eng::Scene* scene = director().runningScene();
    EXPECT_EQ(static_cast<LevelSelectorScene*>(scene->children().front())->currentStage(), 2);
}

TEST_F(PlaySceneTest, ALevelOfEveryKindIsPlayedFromItsObjectiveDialogToItsEnd) {
    // Walks the kinds by number, so it relies on their values running without gaps from the first
    // to the last named here.
    for (int kind = LEVEL_KIND_TIME; kind <= LEVEL_KIND_LIBRA; ++kind) {
        SCOPED_TRACE(kind);
        const int level = puzzleLevelOfKind(kind);
        ASSERT_GT(level, 0);
        start(GAME_MODE_PUZZLE, level);
        stepSeconds(0.6f);
        tapButton(dialog<LevelReqDialog>(), "lr_btnPlay");
        // The bot moves; the bonus colour and the game-over button are tapped when they come.
        const bool ended = playUntil(
            [&] {
                // Tested first because the dialog lookups below go through board_, which belongs
                // to the level's scene and may be gone once another scene runs.
                if (sceneIs<StarAwardScene>() || sceneIs<LevelSelectorScene>()) return true;
                // A dialog that was answered is gone at the next frame.
                if (ChooseCandyDialog* choice = dialog<ChooseCandyDialog>(); choice && choice->guiEnabled)
                    tapButton(choice, "dl_candy1");
                // guiEnabled keeps an answered dialog from being tapped again while it is still on
                // the board. tapButton() steps the game itself, and those frames do not count
                // towards the limit of 600 seconds.
                if (GameOverDialog* over = dialog<GameOverDialog>(); over && over->guiEnabled)
                    tapButton(over, over->loader->spritesWithTag(1).front()->uniqueName());
                return false;
            },
            600);
        // The message is built only when the level did not end, so board_ is not read after its
        // scene has been replaced.
        EXPECT_TRUE(ended) << "stuck in " << board_->fsm->getCurrentStateName();
        // Puts an empty scene in place of a stuck level, so the remaining kinds are still tried.
        if (!ended) director().replaceScene(eng::Scene::create());
        step(2);
    }
}

} // namespace
