/*
 * Opens the level selector for a stage and checks what the player sees and can press. Stars and
 * scores are written to the player record first, and opening the scene turns them into buttons,
 * labels and badges, which the helpers read back from the node tree. Presses then go through the
 * scene as touches, and the result is read from the stage number, the player record or the scene
 * that runs afterwards. One test compares the design documents themselves with the names that the
 * selector needs.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "ScreenTest.h"
#include "board/GameBoard.h"
#include "engine/AudioEngine.h"
#include "engine/LabelBMFont.h"
#include "scenes/LevelSelectorCells.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/StageSelectorScene.h"

namespace {

class LevelSelectorTest : public rvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Must come before a scene is opened, since it affects how documents are placed when they
        // load.
        placeDocumentsAsLaunched();
    }
    // The returned pointer belongs to the running scene, so it must not be followed once another
    // scene has replaced it.
    LevelSelectorScene* open(int stage) {
        run(LevelSelectorScene::sceneWithStage(stage));
        return runningLayer<LevelSelectorScene>();
    }
    // Reaches the cells through the data source of the table. It yields null if the sprite is
    // missing or is no table, so a caller that checks gets a plain failure.
    static LevelSelectorCells* cellsOf(LevelSelectorScene* scene) {
        auto* table = dynamic_cast<FQTableView*>(scene->loader->spriteWithUniqueName("lb_itemList"));
        return table ? dynamic_cast<LevelSelectorCells*>(table->getDataSource()) : nullptr;
    }
    // Buttons are named by the level number across all stages in three digits, so the first one of
    // stage 2 is "061".
    static lh::LevelSprite* buttonOf(LevelSelectorCells* cells, const std::string& name) {
        for (const eng::RefPtr<lh::LevelSprite>& button : cells->buttons())
            if (button->uniqueName() == name) return button.get();
        return nullptr;
    }
    static std::vector<std::string> textsIn(const eng::Node* node) {
        std::vector<std::string> texts;
        // Looks at direct children only, in their order, so the expected lists in the tests depend
        // on the order in which a button gets its labels.
        for (eng::Node* child : node->children())
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) texts.push_back(label->string());
        return texts;
    }
    static std::vector<std::string> picturesIn(const eng::Node* node) {
        std::vector<std::string> pictures;
        for (eng::Node* child : node->children())
            if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child))
                pictures.push_back(sprite->pictureName());
        return pictures;
    }
    static std::string labelText(LevelSelectorScene* scene, const std::string& name) {
        auto* label = dynamic_cast<FQLabelBMFont*>(scene->loader->spriteWithUniqueName(name));
        // Returns a readable text for a missing label, so the comparison fails with a message
        // instead of a crash.
        return label ? label->text() : "(no label)";
    }
};

TEST_F(LevelSelectorTest, BothDesignsHoldEveryNameTheSelectorUses) {
    const std::vector<std::string> names = {"lb_bg1",   "starIcon",     "stageLabel",
                                            "NumStars", "lb_itemList",  "lb_btnBack",
                                            "lb_btnFb", "lb_leftArrow", "lb_rightArrow"};
    for (const char* document : {"ls", "ls169"})
        EXPECT_EQ(missingNames(document, names), std::vector<std::string>{}) << document;
    std::vector<std::string> pictures = {"lb_item", "lb_1stars", "lb_2stars", "lb_3stars"};
    for (int i = 1; i <= 8; ++i)
        pictures.push_back("lb_lv" + std::to_string(i));
    for (int i = 1; i <= 6; ++i)
        pictures.push_back("lb_lbFinish" + std::to_string(i));
    // Pictures are chosen by a number at run time, so each of the eight open and six finished ones
    // has to be on the sheet.
    for (const std::string& picture : pictures)
        EXPECT_NE(lh::LevelLoader::dictionaryForSheetSprite(picture, "lb", "lb.pshs"), nullptr) << picture;
}

TEST_F(LevelSelectorTest, TheTallDesignLoadsItsOwnDocument) {
    // Has to be called before the scene opens, because the scene picks its document while it is
    // made.
    useTallDesign();
    EXPECT_EQ(open(1)->levelName, "ls169");
}

// Stage 2 holds levels 61 to 120, three buttons in each of 20 rows. Labels count within the stage,
// so level 62 reads "lv 2".
TEST_F(LevelSelectorTest, SixtyLevelsOfTheStageWithTheirStarsAndBestScores) {
    player().saveLevelStars(62, 2);
    player().saveLevelScore(62, 12345);
    player().saveLevelScore(63, 80);
    player().saveLevelStars(120, 3);
    LevelSelectorScene* scene = open(2);
    LevelSelectorCells* cells = cellsOf(scene);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->noOfCells(), 20);
    ASSERT_EQ(cells->buttons().size(), 60u);
    EXPECT_EQ(cells->buttons().front()->uniqueName(), "061");
    EXPECT_EQ(cells->buttons().back()->uniqueName(), "120");
    EXPECT_EQ(static_cast<lh::LevelSprite*>(cells->cellAtIndex(19))->uniqueName(), "row019");

    struct Expected {
        const char* name;
        const char* picturePrefix;
        std::vector<std::string> texts;
        std::vector<std::string> badges;
    };
    // Stars and score are independent. Level 63 has a score but no stars and keeps the open
    // picture, while level 120 has stars but no score and shows no number.
    const Expected expected[] = {
        {"061", "lb_lv", {"lv 1"}, {}},
        {"062", "lb_lbFinish", {"lv 2", "12,345"}, {"lb_2stars"}},
        {"063", "lb_lv", {"lv 3", "80"}, {}},
        {"120", "lb_lbFinish", {"lv 60"}, {"lb_3stars"}},
    };
    for (const Expected& e : expected) {
        lh::LevelSprite* button = buttonOf(cells, e.name);
        ASSERT_NE(button, nullptr) << e.name;
        // Only the start of the name is compared, since each kind of picture comes in several
        // numbered versions.
        EXPECT_TRUE(button->pictureName().starts_with(e.picturePrefix))
            << e.name << " " << button->pictureName();
        EXPECT_EQ(textsIn(button), e.texts) << e.name;
        EXPECT_EQ(picturesIn(button), e.badges) << e.name;
    }
    EXPECT_EQ(labelText(scene, "stageLabel"), "Stage 2");
    // The sum over the stage: 2 stars of level 62 and 3 of level 120.
    EXPECT_EQ(labelText(scene, "NumStars"), "5");
}

// The record may hold values beyond the range, so the display limits them: 9 stars show as 3, -4
// as no badge, and a score of -100 as no text. The sum counts the limited values, 3 + 0, not 9 -
// 4.
TEST_F(LevelSelectorTest, StarsOutOfRangeAreShownClamped) {
    player().saveLevelStars(1, 9);
    player().saveLevelStars(2, -4);
    player().saveLevelScore(3, -100);
    LevelSelectorScene* scene = open(1);
    LevelSelectorCells* cells = cellsOf(scene);
    EXPECT_EQ(picturesIn(buttonOf(cells, "001")), std::vector<std::string>{"lb_3stars"});
    EXPECT_TRUE(picturesIn(buttonOf(cells, "002")).empty());
    EXPECT_EQ(textsIn(buttonOf(cells, "003")), std::vector<std::string>{"lv 3"});
    EXPECT_EQ(labelText(scene, "NumStars"), "3");
    EXPECT_EQ(scene->getCurrentStageStars(), 3);
}

TEST_F(LevelSelectorTest, TheArrowsStepBetweenStagesButNotBelowTheFirst) {
    player().saveLevelStars(61, 1);
    // Level 601 is the first of stage 11, as ten stages of 60 levels come before it.
    player().saveLevelStars(601, 2);
    LevelSelectorScene* scene = open(1);
    step();
    // At stage 1 the left arrow must change neither the number nor the label.
    press(scene->loader.get(), "lb_leftArrow");
    EXPECT_EQ(scene->currentStage(), 1);
    EXPECT_EQ(labelText(scene, "stageLabel"), "Stage 1");
    press(scene->loader.get(), "lb_rightArrow");
    EXPECT_EQ(scene->currentStage(), 2);
    EXPECT_EQ(labelText(scene, "stageLabel"), "Stage 2");
    EXPECT_EQ(labelText(scene, "NumStars"), "1");
    // The cells are fetched again, since changing the stage has to bring in the buttons of the new
    // one.
    EXPECT_EQ(cellsOf(scene)->buttons().front()->uniqueName(), "061");
    // Nine presses, from stage 2 to stage 11.
    for (int stage = 3; stage <= 11; ++stage)
        press(scene->loader.get(), "lb_rightArrow");
    // Past the stages with level data the list keeps counting.
    EXPECT_EQ(scene->currentStage(), 11);
    EXPECT_EQ(labelText(scene, "NumStars"), "2");
    press(scene->loader.get(), "lb_leftArrow");
    EXPECT_EQ(scene->currentStage(), 10);
    EXPECT_EQ(labelText(scene, "stageLabel"), "Stage 10");
}

TEST_F(LevelSelectorTest, ATappedLevelStartsThePlaySceneFourTenthsOfASecondLater) {
    player().gameMode = GAME_MODE_PUZZLE;
    // A board left over from an earlier game. It has to be gone once the play scene runs, or the
    // tapped level would start from it.
    player().setLevelBoardString("saved board");
    LevelSelectorScene* scene = open(3);
    step();
    lh::LevelSprite* button = buttonOf(cellsOf(scene), "125");
    tapNode(button);
    // The level is stored with the tap itself, well before the scene changes.
    EXPECT_EQ(player().gameLevel(), 125);
    EXPECT_EQ(button->color(), eng::Color3B(166, 166, 166));
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "playEffect UIClick.mp3"), asked.end());
    // The two waits lie on either side of the delay: at 0.3 seconds the selector still runs, and
    // at 0.45 the board has taken over.
    stepSeconds(0.3f);
    EXPECT_EQ(runningLayer<LevelSelectorScene>(), scene);
    stepSeconds(0.15f);
    EXPECT_NE(runningLayer<GameBoard>(), nullptr);
    EXPECT_EQ(player().levelBoardString(), "");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "stopBackgroundMusic"), asked.end());
}

TEST_F(LevelSelectorTest, BackGoesToTheStageSelectorAndTheSocialButtonDoesNothing) {
    LevelSelectorScene* scene = open(2);
    step();
    press(scene->loader.get(), "lb_btnFb");
    EXPECT_EQ(runningLayer<LevelSelectorScene>(), scene);
    press(scene->loader.get(), "lb_btnBack");
    // The new scene is looked for only after another frame has passed.
    step();
    EXPECT_NE(runningLayer<StageSelectorScene>(), nullptr);
}

TEST_F(LevelSelectorTest, TheBackgroundFollowsTheTiltAndTheStarIconTurns) {
    LevelSelectorScene* scene = open(1);
    lh::LevelSprite* background = scene->loader->spriteWithUniqueName("lb_bg1");
    const eng::Vec2 rest = background->position();
    // A tilt of -1 moves the background the other way, 0.25 * 15 = 3.75 points to the right of its
    // rest after a single step.
    director().deviceInput().queueAcceleration({-1.0, 0.0, 0, 0});
    step();
    EXPECT_NEAR(background->position().x, rest.x + 0.25f * 15, 1e-4f);
    const float before = scene->loader->spriteWithUniqueName("starIcon")->rotation();
    stepSeconds(0.5f);
    // 45 degrees in half a second is a quarter turn per second. The tolerance of 2 degrees allows
    // for whole frames.
    EXPECT_NEAR(scene->loader->spriteWithUniqueName("starIcon")->rotation() - before, 45, 2);
}

} // namespace
