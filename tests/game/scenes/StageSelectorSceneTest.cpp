/*
 * Opens the stage selector on a prepared player record and checks the rows of its list, the look
 * of the stage candies and where taps lead. The stars are saved first, then the scene is opened,
 * and the cells are reached through the data source of the table sprite in the scene's document.
 * From there the tests read rows by index and sprites by unique name. The list holds the stage
 * rows, then a row with the message, then an empty one, so many indices are counted back from the
 * end.
 */
#include <gtest/gtest.h>

#include <map>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "ScreenTest.h"
#include "engine/LabelBMFont.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorCells.h"
#include "scenes/StageSelectorScene.h"

namespace {

class StageSelectorTest : public rvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        placeDocumentsAsLaunched();
    }
    // Builds a new scene on each call, so stars, design and random seed have to be set before it.
    // The result is null if the scene's first child is of another type.
    StageSelectorScene* open() {
        run(StageSelectorScene::sceneWithStage(1));
        return runningLayer<StageSelectorScene>();
    }
    // The table is itself a sprite of the document, and its data source is the object that makes
    // the rows. Null when either is missing or of another type, but `scene` must not be null.
    static StageSelectorCells* cellsOf(StageSelectorScene* scene) {
        auto* table = dynamic_cast<FQTableView*>(scene->loader->spriteWithUniqueName("ws_itemList"));
        return table ? dynamic_cast<StageSelectorCells*>(table->getDataSource()) : nullptr;
    }
    // The unique names of a row's children that have one, in child order.
    static std::vector<std::string> namesIn(const eng::Node* row) {
        std::vector<std::string> names;
        for (eng::Node* child : row->children())
            if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child); sprite && !sprite->uniqueName().empty())
                names.push_back(sprite->uniqueName());
        return names;
    }
    // Looks at direct children only and returns the first match, or null when the row has no
    // sprite of that name.
    static lh::LevelSprite* childNamed(const eng::Node* row, const std::string& name) {
        for (eng::Node* child : row->children())
            if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child); sprite && sprite->uniqueName() == name)
                return sprite;
        return nullptr;
    }
    // The first bitmap label directly under the node, or an empty string. Labels deeper down are
    // not found: a stage's number hangs on its candy, so ask the candy for it and not the row.
    static std::string textIn(const eng::Node* node) {
        for (eng::Node* child : node->children())
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) return label->string();
        return {};
    }
};

TEST_F(StageSelectorTest, BothDesignsHoldEveryNameTheSelectorUses) {
    // Comparing with an empty list, rather than testing a flag, makes a failure print the names
    // that are missing.
    for (const char* document : {"ws", "ws169"})
        EXPECT_EQ(missingNames(document, {"ws_bg", "ws_itemList", "ws_btnBack"}), std::vector<std::string>{})
            << document;
    for (const char* picture : {"ws_item", "ws_row1", "ws_row2", "ws_lock"})
        EXPECT_NE(lh::LevelLoader::dictionaryForSheetSprite(picture, "ws", "ws.pshs"), nullptr) << picture;
    // These eight pictures are the whole range of (stage & 7) + 1, the formula by which a stage
    // gets its candy.
    for (int colour = 1; colour <= 8; ++colour) {
        const std::string candy = FQString::stringWithFormat("gp_candy%d_100", colour);
        EXPECT_NE(lh::LevelLoader::dictionaryForSheetSprite(candy, "gp", "gp.pshs"), nullptr) << candy;
    }
}

TEST_F(StageSelectorTest, TheTallDesignLoadsItsOwnDocument) {
    // Has to come before open(), since the scene picks its document by the design when it is
    // built.
    useTallDesign();
    EXPECT_EQ(open()->levelName, "ws169");
}

struct StageListCase {
    const char* what;
    // Stage number to stars saved for it; a stage not listed has no stars.
    std::map<int, int> stageStars;
    std::vector<std::vector<std::string>> rows; // the unique names in each stage row
    float lockFraction;                         // across the last stage row
    const char* message;
};

// A stage opens once the one before it has 150 stars, and the message counts what the newest open
// stage still lacks: 149 leaves 1, while 150 opens stage 2 and asks for 150 anew. The lock takes
// the place after the last open stage. A row has three places, at 0.2, 0.45 and 0.7 of its width
// in the first row; with three stages open the lock starts the second row, which runs from the
// right, at 0.8.
TEST_F(StageSelectorTest, TheListShowsTheOpenStagesThenTheLockThenTheStarsStillMissing) {
    const StageListCase cases[] = {
        {"a new player",
         {},
         {{"1", "Lock"}},
         0.45f,
         "Get 150 More Stars\nFrom Stage 1 to\nUnlock Next Stage"},
        {"one star below the threshold",
         {{1, 149}},
         {{"1", "Lock"}},
         0.45f,
         "Get 1 More Stars\nFrom Stage 1 to\nUnlock Next Stage"},
        {"exactly at the threshold",
         {{1, 150}},
         {{"1", "2", "Lock"}},
         0.7f,
         "Get 150 More Stars\nFrom Stage 2 to\nUnlock Next Stage"},
        {"three stages open",
         {{1, 160}, {2, 150}, {3, 10}},
         {{"1", "2", "3"}, {"Lock"}},
         0.8f,
         "Get 140 More Stars\nFrom Stage 3 to\nUnlock Next Stage"},
        {"negative stars count as none",
         {{1, -40}},
         {{"1", "Lock"}},
         0.45f,
         "Get 150 More Stars\nFrom Stage 1 to\nUnlock Next Stage"},
    };
    for (const StageListCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [stage, stars] : c.stageStars)
            player().saveStageStars(stage, stars);
        StageSelectorCells* cells = cellsOf(open());
        ASSERT_NE(cells, nullptr);
        const int stageRows = static_cast<int>(c.rows.size());
        // The two extra cells are the message and the empty row at the end.
        ASSERT_EQ(cells->noOfCells(), stageRows + 2);
        for (int r = 0; r < stageRows; ++r) {
            auto* row = static_cast<lh::LevelSprite*>(cells->cellAtIndex(r));
            EXPECT_EQ(row->uniqueName(), FQString::stringWithFormat("row%03d", r));
            EXPECT_EQ(namesIn(row), c.rows[r]);
        }
        const eng::Node* last = cells->cellAtIndex(stageRows - 1);
        const lh::LevelSprite* lock = childNamed(last, "Lock");
        ASSERT_NE(lock, nullptr);
        // The lock sits exactly on its place, unlike the candies, which are shifted a little at
        // random; hence the tight tolerance.
        EXPECT_NEAR(lock->position().x / last->contentSize().width, c.lockFraction, 1e-4f);
        EXPECT_NEAR(lock->position().y / last->contentSize().height, 0.4f, 1e-4f);
        EXPECT_EQ(textIn(cells->cellAtIndex(stageRows)), c.message);
        EXPECT_TRUE(cells->cellAtIndex(stageRows + 1)->children().empty());
        // The cases share one player, so each clears its stars again; otherwise stage 1's 160
        // stars would still open stage 2 in the case after it.
        for (auto [stage, stars] : c.stageStars)
            player().saveStageStars(stage, 0);
    }
}

TEST_F(StageSelectorTest, TheMessageLiesOnAPlateOfItsOwnThoughItReachesIntoTheRowBelow) {
    // The short design has to go first, because useTallDesign() stays in force for the rest of the
    // test.
    for (bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "568" : "480");
        if (tall) useTallDesign();
        StageSelectorCells* cells = cellsOf(open());
        ASSERT_NE(cells, nullptr);
        const eng::Node* message = cells->cellAtIndex(cells->noOfCells() - 2);
        // Children of one z-order are drawn in order: the plate must come first.
        const lh::LevelSprite* plate = nullptr;
        const eng::LabelBMFont* text = nullptr;
        for (eng::Node* child : message->children()) {
            if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child);
                sprite && sprite->pictureName() == "ws_message")
                plate = sprite;
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) text = label;
            // Stops at the first label, so a plate that comes after the text is never seen and the
            // check for it fails.
            if (text) break;
        }
        ASSERT_NE(plate, nullptr) << "no plate under the text";
        ASSERT_NE(text, nullptr);
        // Child order decides what is drawn on top only between equal z-orders, so the order found
        // above proves nothing without this.
        EXPECT_EQ(plate->zOrder(), text->zOrder());
        const eng::Rect plateBox = plate->boundingBox();
        const eng::Rect textBox = text->boundingBox();
        // Both boxes are in the message row's own space, where y grows upwards from its bottom
        // edge; below zero means inside the next row.
        EXPECT_LT(textBox.origin.y, 0) << "the text no longer reaches into the row below";
        EXPECT_GT(textBox.origin.x, plateBox.origin.x);
        EXPECT_GT(textBox.origin.y, plateBox.origin.y);
        EXPECT_LT(textBox.origin.x + textBox.size.width, plateBox.origin.x + plateBox.size.width);
        EXPECT_LT(textBox.origin.y + textBox.size.height, plateBox.origin.y + plateBox.size.height);
    }
}

TEST_F(StageSelectorTest, OpenStagesCarryTheirNumberOnACandyOfTheirColour) {
    for (int stage = 1; stage <= 8; ++stage)
        player().saveStageStars(stage, 150);
    StageSelectorCells* cells = cellsOf(open());
    // Eight full stages open the ninth, which makes nine candies; the lock is not among the
    // buttons.
    ASSERT_EQ(cells->buttons().size(), 9u);
    for (const eng::RefPtr<lh::LevelSprite>& candy : cells->buttons()) {
        const int stage = std::stoi(candy->uniqueName());
        // The colours repeat every eight stages, starting from the second: stage 1 gets candy 2,
        // stage 7 candy 8, stage 8 candy 1 and stage 9 candy 2 again.
        EXPECT_EQ(candy->pictureName(), FQString::stringWithFormat("gp_candy%d_100", (stage & 7) + 1));
        EXPECT_EQ(textIn(candy.get()), std::to_string(stage));
        EXPECT_LE(std::abs(candy->rotation()), 3.0f);
    }
    // The path runs left to right, then right to left.
    const eng::Node* second = cells->cellAtIndex(1);
    // Stages 4 to 6 fill the second row, so the lower number has to lie further right.
    EXPECT_GT(childNamed(second, "4")->position().x, childNamed(second, "6")->position().x);
}

TEST_F(StageSelectorTest, ACandysPlayIsDrawnAcrossThenUpThenTurned) {
    FQMath::setSeed(7);
    StageSelectorCells* cells = cellsOf(open());
    ASSERT_EQ(cells->buttons().size(), 1u);
    // The same seed replays the draws made while the scene was built. A new player has a single
    // candy, so its three values come first, and they must be drawn here in the same order:
    // across, up, turn. One more draw ahead of them in the scene would shift them all.
    FQMath::setSeed(7);
    const float across = FQMath::RandomFloatStartAtendAt(-0.02f, 0.02f);
    const float up = FQMath::RandomFloatStartAtendAt(-0.05f, 0.05f);
    const float turn = FQMath::RandomFloatStartAtendAt(-3, 3);
    const eng::Node* row = cells->cellAtIndex(0);
    const lh::LevelSprite* candy = cells->buttons().front().get();
    // 0.2 and 0.4 are the first place of a row, as fractions of its width and height, before the
    // random shift.
    EXPECT_NEAR(candy->position().x / row->contentSize().width, 0.2f + across, 1e-5f);
    EXPECT_NEAR(candy->position().y / row->contentSize().height, 0.4f + up, 1e-5f);
    EXPECT_FLOAT_EQ(candy->rotation(), turn);
}

TEST_F(StageSelectorTest, StagesPastTheLevelDataOpenByTheirStarsLikeAnyOther) {
    // The play scene plays levels past 600 too: stage 11 full opens stage 12. Totals above what a
    // stage can hold count as full.
    for (int stage = 1; stage <= 11; ++stage)
        player().saveStageStars(stage, stage == 11 ? 5000 : 150);
    // Stage 12 is open but short of the threshold, so it stays the newest, and the message asks
    // for 150 - 30 = 120.
    player().saveStageStars(12, 30);
    StageSelectorCells* cells = cellsOf(open());
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->newestOpenStage(), 12);
    EXPECT_EQ(cells->buttons().size(), 12u);
    EXPECT_EQ(textIn(cells->cellAtIndex(cells->noOfCells() - 2)),
              "Get 120 More Stars\nFrom Stage 12 to\nUnlock Next Stage");
}

TEST_F(StageSelectorTest, ATappedStageOpensItsLevelSelectorAfterFourTenthsOfASecond) {
    player().saveStageStars(1, 150);
    StageSelectorScene* scene = open();
    step();
    const eng::Node* candy = childNamed(cellsOf(scene)->cellAtIndex(0), "2");
    tapNode(candy);
    // The choice is recorded and the candy darkened at once; only the change of scene waits.
    EXPECT_EQ(scene->selectedStage(), 2);
    EXPECT_TRUE(log().contains("Scene Clicked index 0 sprite 2 cell row000 table ws_itemList"));
    EXPECT_EQ(candy->color(), eng::Color3B(166, 166, 166));
    // Checks at 0.3 s and 0.45 s after the tap, one on each side of the 0.4 s delay.
    stepSeconds(0.3f);
    EXPECT_EQ(runningLayer<StageSelectorScene>(), scene);
    stepSeconds(0.15f);
    LevelSelectorScene* levels = runningLayer<LevelSelectorScene>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->currentStage(), 2);
}

TEST_F(StageSelectorTest, TheLockIsNoButtonAndBackGoesToTheTitle) {
    StageSelectorScene* scene = open();
    step();
    tapNode(childNamed(cellsOf(scene)->cellAtIndex(0), "Lock"));
    // Longer than the 0.4 s a stage needs to open, so a lock that reacted like a candy would have
    // changed the scene by now.
    stepSeconds(0.5f);
    EXPECT_EQ(runningLayer<StageSelectorScene>(), scene);
    press(scene->loader.get(), "ws_btnBack");
    step();
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
}

} // namespace
