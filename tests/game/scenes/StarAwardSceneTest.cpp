/*
 * Checks the star award screen by opening it with a prepared player state, stepping it frame by
 * frame and reading back what it shows, plays and leads to. The fixture sets up a Puzzle level,
 * and each test changes the player before open(), which starts the scene and attaches a StateLog
 * to its state machine. runFor() then advances the frame count and the scene together, so logged
 * states can be timed in frames. Sound requests pile up over a test, so loops that count them
 * clear them after each pass.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/ui/FQScoreCounter.h"
#include "FQFramework.x9/util/FQStorage.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "ScreenTest.h"
#include "board/GameBoard.h"
#include "engine/AudioEngine.h"
#include "engine/LabelBMFont.h"
#include "level/GameParams.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/StageSelectorScene.h"
#include "scenes/StarAwardScene.h"

namespace {

// The path of the machine: each state it entered or left, in order, with the frame it was first
// seen in. A state that hands over from its enter handler is seen as it is left.
class StateLog : public eng::Ref {
public:
    explicit StateLog(FSM* fsm) : fsm_(fsm) {}
    // Only a change of name is logged, so repeated events in one state give one entry. A state
    // that comes back later, as fsmBonusProgressDialog does, gets a second one.
    void heard(float) {
        const std::string name = fsm_->getCurrentStateName();
        if (names.empty() || names.back() != name) {
            names.push_back(name);
            frames.push_back(frame);
        }
    }
    std::vector<std::string> names;
    std::vector<int> frames;
    int frame = 0;

private:
    FSM* fsm_;
};

// fsmBonusProgressDialog stands here twice, before and after the bonus gain. The same path is
// expected without bonus points and with an empty document.
const std::vector<std::string> kWholeRun = {"fsmInit",
                                            "fsmUpdateScore",
                                            "fsmUpdateBonusScore",
                                            "fsmBonusProgressDialog",
                                            "fsmUpdateBonusProgress",
                                            "fsmBonusGain",
                                            "fsmBonusGainCompleted",
                                            "fsmBonusProgressDialog",
                                            "fsmPopUpStar",
                                            "fsmShowEffect",
                                            "fsmShowButton"};

class StarAwardTest : public rvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        placeDocumentsAsLaunched();
        setLevel(GAME_MODE_PUZZLE, 65);
        player().statStars = 2;
        player().bonusScore = 1234;
        player().bonusPhaseScore = 300;
        player().previousLives = 3;
        player().totalLives = 3;
    }
    // The mode is held by both the player and GameParams, and the level by both the game level and
    // statLevel. Set them together so they agree when the scene opens.
    void setLevel(GAME_MODE mode, int level) {
        player().gameMode = mode;
        player().setGameLevel(level);
        player().statLevel = level;
        GameParams::sharedManager()->gameMode = mode;
    }
    StarAwardScene* open() {
        run(StarAwardScene::scene());
        StarAwardScene* scene = runningLayer<StarAwardScene>();
        states_ = new StateLog(scene->fsm());
        // Gives up the reference from new, leaving states_ as the holder. It has to follow the
        // assignment, or the log would be gone before it is used.
        states_->release();
        // The machine is already in its first state when the listener is added, so that state is
        // entered by hand as frame 0.
        states_->names.push_back(scene->fsm()->getCurrentStateName());
        states_->frames.push_back(0);
        scene->fsm()->addStateEventListener("*", states_.get(), &StateLog::heard);
        return scene;
    }
    void runFor(float seconds) {
        // Counts 60 steps to the second and drops any fraction: 12 s are 720 steps. The frame
        // number goes up before the step, so a state reached in the first step is logged at frame
        // 1.
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            ++states_->frame;
            step();
        }
    }
    // Uses the first entry of each name, which matters for a state that is logged twice. One
    // missing name shifts the result by about 1000 frames, far outside what a test accepts.
    int framesFromTo(const std::string& from, const std::string& to) const {
        auto at = [&](const std::string& name) {
            for (size_t i = 0; i < states_->names.size(); ++i)
                if (states_->names[i] == name) return states_->frames[i];
            return -1000;
        };
        return at(to) - at(from);
    }
    lh::LevelSprite* sprite(StarAwardScene* scene, const std::string& name) {
        return scene->loader->spriteWithUniqueName(name);
    }
    std::string labelText(StarAwardScene* scene, const std::string& name) {
        // The cast gives null for a missing sprite as well as for one that is no label, so both
        // read as "(no label)".
        auto* label = dynamic_cast<FQLabelBMFont*>(sprite(scene, name));
        return label ? label->text() : "(no label)";
    }
    // Labels added to the scene layer itself, such as the bonus-mode text.
    static std::vector<std::string> loneTexts(StarAwardScene* scene) {
        std::vector<std::string> texts;
        for (eng::Node* child : scene->children())
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) texts.push_back(label->string());
        return texts;
    }
    int requestsOf(const std::string& request) {
        const auto& asked = eng::AudioEngine::getInstance()->requests();
        return static_cast<int>(std::count(asked.begin(), asked.end(), request));
    }

    eng::RefPtr<StateLog> states_;
};

// Unique names are looked up in the document, while the pictures in the loop are looked up in the
// sprite sheet.
TEST_F(StarAwardTest, TheDocumentAndSheetHoldEveryNameTheSceneUses) {
    EXPECT_EQ(missingNames("sa", {"bg", "sa_lightRay", "levelupLabel", "score", "lblScore", "subScore",
                                  "sa_heart", "lives", "level", "topCover", "sa_star1", "sa_star2",
                                  "sa_star3", "sa_btnMm", "sa_btnRetry", "sa_btnNext"}),
              std::vector<std::string>{});
    for (const char* picture : {"sa_barDialog", "sa_barBelow2", "sa_barAbove2", "sa_barFrame2", "sa_barMark2",
                                "sa_heartOutline", "sa_heart", "sa_swizzetOutline", "sa_swizzet"})
        EXPECT_NE(lh::LevelLoader::dictionaryForSheetSprite(picture, "sa", "sa.pshs"), nullptr) << picture;
}

TEST_F(StarAwardTest, EachStarCountRunsTheWholeMachineInOrderAndPopsItsStars) {
    // Places are in design coordinates and go through FQccp() before they are compared. Row stars
    // - 1 of each table belongs to that star count; with three stars, sa_star1 is the middle one.
    struct Star {
        const char* name;
        eng::Vec2 at;
        float rotation;
    };
    const std::vector<std::vector<Star>> byCount = {
        {{"sa_star1", {160, 380}, 0}},
        {{"sa_star1", {100, 360}, -10}, {"sa_star2", {220, 360}, 10}},
        {{"sa_star1", {160, 380}, 0}, {"sa_star2", {72, 360}, -15}, {"sa_star3", {248, 360}, 15}},
    };
    // The stars not won, as hollow outlines at the places left free.
    const std::vector<std::vector<Star>> outlinesByCount = {
        {{"", {72, 360}, -15}, {"", {248, 360}, 15}},
        {{"", {160, 380}, 0}},
        {},
    };
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        player().statStars = stars;
        StarAwardScene* scene = open();
        runFor(12);
        EXPECT_EQ(states_->names, kWholeRun);
        const std::vector<Star>& popped = byCount[stars - 1];
        for (const Star& star : popped) {
            lh::LevelSprite* s = sprite(scene, star.name);
            EXPECT_TRUE(s->isVisible()) << star.name;
            EXPECT_NEAR(s->position().x, FQccp(star.at).x, 1e-3f) << star.name;
            EXPECT_NEAR(s->position().y, FQccp(star.at).y, 1e-3f) << star.name;
            EXPECT_FLOAT_EQ(s->rotation(), star.rotation) << star.name;
            EXPECT_NEAR(s->scaleX(), FQscale(1), 1e-4f) << star.name;
        }
        // Stars beyond the count stay hidden: with one star won, this checks sa_star2 and
        // sa_star3, and with three it checks nothing.
        for (size_t i = popped.size() + 1; i <= 3; ++i)
            EXPECT_FALSE(sprite(scene, "sa_star" + std::to_string(i))->isVisible());
        std::vector<Star> outlines;
        // Outlines are found by their picture among the siblings of sa_star1. They are compared by
        // index below, so the order in which the scene adds them must match the table.
        for (eng::Node* child : sprite(scene, "sa_star1")->parent()->children())
            if (auto* s = dynamic_cast<lh::LevelSprite*>(child); s && s->pictureName() == "sa_starOutline") {
                EXPECT_TRUE(s->isVisible());
                EXPECT_NEAR(s->scaleX(), FQscale(1), 1e-4f);
                EXPECT_LT(s->zOrder(), sprite(scene, "sa_star1")->zOrder());
                // This position is already converted, so only the expected side passes through
                // FQccp() below.
                outlines.push_back({"", s->position(), s->rotation()});
            }
        const std::vector<Star>& free = outlinesByCount[stars - 1];
        ASSERT_EQ(outlines.size(), free.size());
        for (size_t i = 0; i < free.size(); ++i) {
            EXPECT_NEAR(outlines[i].at.x, FQccp(free[i].at).x, 1e-3f);
            EXPECT_NEAR(outlines[i].at.y, FQccp(free[i].at).y, 1e-3f);
            EXPECT_FLOAT_EQ(outlines[i].rotation, free[i].rotation);
        }
        EXPECT_EQ(requestsOf("playEffect WinStar.mp3"), stars);
        for (const char* button : {"sa_btnMm", "sa_btnRetry", "sa_btnNext"})
            EXPECT_TRUE(sprite(scene, button)->isVisible()) << button;
        // Without this, the pass with two stars would count 1 + 2 = 3 sounds.
        eng::AudioEngine::getInstance()->clearRequests();
    }
}

// The subScore counter serves twice: it first aims at the level score, 1234, then shows the 300
// bonus points under the label "Bonus". Once those are added, the score reads 1234 + 300 = 1534
// and both the counter and its label are hidden.
TEST_F(StarAwardTest, TheScoreAndThenTheBonusPointsAreCountedIn) {
    StarAwardScene* scene = open();
    auto* score = dynamic_cast<FQScoreCounter*>(sprite(scene, "score"));
    auto* sub = dynamic_cast<FQScoreCounter*>(sprite(scene, "subScore"));
    EXPECT_EQ(sub->targetValue(), 1234);
    EXPECT_EQ(requestsOf("playBackgroundMusic sw3-levelEnd.mp3"), 1);
    // At 1.8 s the bonus points are on show but not yet added to the score.
    runFor(0.5f + 1.3f);
    EXPECT_EQ(score->shownValue(), 1234);
    EXPECT_EQ(labelText(scene, "lblScore"), "Bonus");
    EXPECT_EQ(sub->shownValue(), 300);
    runFor(2.0f);
    EXPECT_EQ(score->shownValue(), 1534);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(sprite(scene, "lblScore")->isVisible());
}

// Half a second is 30 frames, with one frame of leeway. The state is still passed through, even
// when the level score is 0 too.
TEST_F(StarAwardTest, WithoutBonusPhasePointsTheBonusStepEndsAfterHalfASecond) {
    for (int levelScore : {1234, 0}) {
        SCOPED_TRACE(levelScore);
        player().bonusScore = levelScore;
        player().bonusPhaseScore = 0;
        open();
        runFor(12);
        EXPECT_EQ(states_->names, kWholeRun);
        EXPECT_NEAR(framesFromTo("fsmUpdateBonusScore", "fsmBonusProgressDialog"), 30, 1);
    }
}

// Hearts are counted by their sound. With a bar of 60000 the fifths lie at 12000, 24000, 36000 and
// 48000, so going from 25000 to 50000 passes two. In the last row a fifth is 10920; the bar starts
// on the third and stops short of the fourth at 43680. totalLives stays 3 throughout, so the final
// label follows from previousLives and the hearts.
TEST_F(StarAwardTest, PassingFifthsOfTheBarFliesAHeartToTheLivesEach) {
    struct Case {
        int previousProgress, progress, previousLives;
        int heartsFlown;
        const char* livesShown;
        int barMax = 60000; // a heart at each 12000
    };
    const Case cases[] = {
        {0, 11999, 3, 0, "3"},     // just short of the first fifth
        {10000, 12000, 3, 1, "4"}, // exactly at a fifth
        {10000, 30000, 3, 2, "5"}, // two fifths at once
        {25000, 50000, 5, 2, "5"}, // the label stays at 5 lives
        {-500, 13000, 2, 1, "3"},  // a negative stored bar counts as empty
        // The third fifth of this bar, 32760, was reached before this level: no heart for it.
        {32760, 40000, 3, 0, "3", 54600},
    };
    FQStorage* storage = FQStorage::sharedManager();
    storage->setIntForKey(1, "GameParamMajorVer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // The bar length reaches the scene through storage, so it must be written before
        // loadGameParams(), and that must run before open().
        storage->setIntForKey(c.barMax, "CommonGMBonusProgressMax");
        GameParams::sharedManager()->loadGameParams();
        player().previousBonusProgress = c.previousProgress;
        player().bonusProgress = c.progress;
        player().previousLives = c.previousLives;
        StarAwardScene* scene = open();
        EXPECT_EQ(labelText(scene, "lives"), std::to_string(c.previousLives));
        runFor(12);
        EXPECT_EQ(requestsOf("playEffect liveAward.mp3"), c.heartsFlown);
        EXPECT_EQ(labelText(scene, "lives"), c.livesShown);
        EXPECT_FALSE(scene->feverShown());
        EXPECT_TRUE(loneTexts(scene).empty());
        eng::AudioEngine::getInstance()->clearRequests();
    }
}

// In bonus mode the stored progress is back at 0, yet the bar is still expected to fill from 40000
// to its end. The sound plays twice but the lives only go from 3 to 4, because the bonus icon
// shares the heart's sound without adding a life.
TEST_F(StarAwardTest, AFullBarShowsTheFeverTextAndTheMarchingCandiesTurnSpecial) {
    player().previousBonusProgress = 40000;
    player().bonusProgress = 0;
    player().bonusMode = true;
    StarAwardScene* scene = open();
    runFor(2.0f);
    // One coloured candy in any column is enough; empty places fail the cast and are skipped.
    bool colouredFirst = false;
    for (int column = 0; column < StarAwardScene::kFruitColumns; ++column)
        if (auto* candy =
                dynamic_cast<lh::LevelSprite*>(scene->fruitAt(column, StarAwardScene::kFruitPlaces - 1)))
            colouredFirst = colouredFirst || candy->pictureName() != "gp_candy0_100";
    EXPECT_TRUE(colouredFirst);
    runFor(10);
    EXPECT_TRUE(scene->feverShown());
    EXPECT_EQ(loneTexts(scene), std::vector<std::string>{"Swizzet Fever"});
    // The fifth at 80 % and the bonus icon.
    EXPECT_EQ(requestsOf("playEffect liveAward.mp3"), 2);
    EXPECT_EQ(labelText(scene, "lives"), "4");
    // Leaves time for candies that were in the last place before the fever to move on, since every
    // column must now show the special picture there.
    runFor(0.7f);
    for (int column = 0; column < StarAwardScene::kFruitColumns; ++column) {
        auto* candy =
            dynamic_cast<lh::LevelSprite*>(scene->fruitAt(column, StarAwardScene::kFruitPlaces - 1));
        ASSERT_NE(candy, nullptr);
        EXPECT_EQ(candy->pictureName(), "gp_candy0_100");
    }
}

// Candies move from higher places to lower ones: after 39 frames place 6 is filled and place 5
// still empty, and 36 frames later place 5 is filled too. The last 0.4 s let the candy settle
// before it is measured, at a height of about 214.3 and a scale of about 0.514.
TEST_F(StarAwardTest, TheMarchingCandiesComeNearerFromTheHorizon) {
    StarAwardScene* scene = open();
    runFor(0.65f);
    EXPECT_EQ(scene->fruitAt(4, 5), nullptr);
    ASSERT_NE(scene->fruitAt(4, 6), nullptr);
    runFor(0.6f);
    eng::Node* candy = scene->fruitAt(4, 5);
    ASSERT_NE(candy, nullptr);
    runFor(0.4f);
    // Column 4 runs straight down the middle; place 5 lies at 90 * 5 - 30 - 40 * 36 / 7.
    EXPECT_NEAR(candy->position().x, FQccp(160, 0).x, 1e-3f);
    EXPECT_NEAR(candy->position().y, FQccp(0, 450 - 30 - 40 * 36 / 7.0f).y, 1e-2f);
    EXPECT_NEAR(candy->scaleX(), 1.2f * 3 / 7, 1e-4f);
}

// A stage has 60 levels, so 65 is 2-5, while 60 is still the last of stage 1. Puzzle levels are
// held to 1..600, which turns 9999 into 10-60 and -3 into 1-1. Libra shows the bare number and
// hides the score.
TEST_F(StarAwardTest, TheLevelLabelNamesStageAndLevelAndIsClamped) {
    struct Case {
        GAME_MODE mode;
        int level;
        const char* shown;
    };
    const Case cases[] = {{GAME_MODE_PUZZLE, 65, "Level 2-5"},
                          {GAME_MODE_PUZZLE, 60, "Level 1-60"},
                          {GAME_MODE_PUZZLE, 9999, "Level 10-60"},
                          {GAME_MODE_PUZZLE, -3, "Level 1-1"},
                          {GAME_MODE_LIBRA, 7, "Level 7"},
                          // Libra counts on without end; only Puzzle has its 600 levels.
                          {GAME_MODE_LIBRA, 750, "Level 750"}};
    for (const Case& c : cases) {
        setLevel(c.mode, c.level);
        StarAwardScene* scene = open();
        EXPECT_EQ(labelText(scene, "level"), c.shown) << c.level;
        EXPECT_EQ(sprite(scene, "score")->isVisible(), c.mode != GAME_MODE_LIBRA) << c.level;
    }
}

// Next raises the level from 65 to 66, but at 60, the end of a stage, it leaves the level alone
// and opens the stage selector. The buttons come with the last state, hence the full run before
// the press.
TEST_F(StarAwardTest, TheButtonsGoBackRetryOrOnToTheNextLevel) {
    struct Case {
        int level;
        const char* button;
        int levelAfter;
        const char* goesTo;
    };
    const Case cases[] = {
        {65, "sa_btnRetry", 65, "play"},
        {65, "sa_btnNext", 66, "play"},
        {60, "sa_btnNext", 60, "stages"},
        {65, "sa_btnMm", 65, "levels of stage 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setLevel(GAME_MODE_PUZZLE, c.level);
        StarAwardScene* scene = open();
        runFor(12);
        press(scene->loader.get(), c.button);
        step();
        EXPECT_EQ(player().gameLevel(), c.levelAfter);
        // As a std::string it is compared by its text and not by its address.
        const std::string goesTo = c.goesTo;
        if (goesTo == "play") {
            EXPECT_NE(runningLayer<GameBoard>(), nullptr);
        } else if (goesTo == "stages") {
            EXPECT_NE(runningLayer<StageSelectorScene>(), nullptr);
        } else {
            LevelSelectorScene* levels = runningLayer<LevelSelectorScene>();
            ASSERT_NE(levels, nullptr);
            EXPECT_EQ(levels->currentStage(), 2);
        }
    }
}

// One step with a y acceleration of 1.0 shifts things by 0.25 * 15 = 3.75 design units, the
// background down and the score up. With power saving on, both must stay where they were.
TEST_F(StarAwardTest, TiltMovesTheBackgroundAgainstTheLabelsUnlessPowerSaving) {
    for (bool saving : {false, true}) {
        player().isPowerSaving = saving;
        StarAwardScene* scene = open();
        const eng::Vec2 bg = sprite(scene, "bg")->position();
        const eng::Vec2 score = sprite(scene, "score")->position();
        director().deviceInput().queueAcceleration({0.0, 1.0, 0, 0});
        step();
        const float moved = saving ? 0 : FQdistWH(0, 0.25f * 15).y;
        EXPECT_NEAR(sprite(scene, "bg")->position().y, bg.y - moved, 1e-4f);
        EXPECT_NEAR(sprite(scene, "score")->position().y, score.y + moved, 1e-4f);
    }
}

// The document holds nothing but an empty main layer. Bonus mode and a tilt are added so that the
// fever steps and the background movement also run without their sprites.
TEST_F(StarAwardTest, ADocumentWithoutItsSpritesIsLoggedAndStillRunsToTheEnd) {
    shadowDocument(
        "sa",
        R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": []}]})");
    player().bonusMode = true;
    open();
    director().deviceInput().queueAcceleration({1.0, 1.0, 0, 0});
    runFor(12);
    EXPECT_EQ(states_->names, kWholeRun);
    for (const char* name : {"bg", "score", "sa_star1", "sa_btnNext"})
        EXPECT_TRUE(log().contains(std::string("sa: uniqueName ") + name + " not found")) << name;
}

} // namespace
