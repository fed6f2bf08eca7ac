/*
 * Checks the panel that shows a level's objective: the counts, ticks, plates and bars it draws,
 * the result it returns, and the static rules for stars and for the libra difference. A typical
 * test writes the level into the shared parameters and player, builds a panel, then changes the
 * player's progress or the panel's own counters and calls showTarget(). That call both redraws the
 * panel and returns whether the objective is met, so it has to follow each change that a test
 * wants to see. Bar fills are animated, and the tests let 0.6 seconds pass before they read a
 * fill's scale.
 */
#include "board/GBLevelReq.h"

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/SceneTest.h"
#include "engine/DrawNode.h"
#include "engine/LabelBMFont.h"
#include "engine/ProgressTimer.h"
#include "level/GameParams.h"
#include "player/Player.h"
#include <limits>

#include "FQFramework.x9/util/FQStorage.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "leveldoc/LevelBatch.h"
#include "leveldoc/LevelSprite.h"

namespace {

class GBLevelReqTest : public rvtest::SceneTest {
protected:
    // Looks the singleton up on every call instead of keeping a reference, because one test
    // destroys the GameParams instance between panels and a kept reference would dangle.
    GameParams& params() { return *GameParams::sharedManager(); }
    Player& player() { return *Player::sharedPlayer(); }

    // A panel for a level of `kind`, running in a scene.
    GBLevelReq& panelFor(int mode, int kind) {
        // create() takes no arguments, so the level has to be in the shared objects before the
        // panel is built.
        params().gameMode = mode;
        params().levelKind = kind;
        player().gameMode = mode;
        GBLevelReq* panel = GBLevelReq::create();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference, hence EXPECT here.
        EXPECT_NE(panel, nullptr);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(panel);
        run(scene);
        return *panel;
    }

    static void expectShowsCount(eng::LabelBMFont* label, const std::string& text) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->string(), text);
        EXPECT_TRUE(label->isVisible());
    }
};

// The counts keep their places over their icons; a plate between the two, fitted to the count's
// text, keeps the number readable, and goes when the count goes.
struct CountPlace {
    // The position is in design points, which expectPlaced() converts with FQdistWH; the scale is
    // the value before FQFontScaleBM.
    int kind;
    float fontScale;
    eng::Vec2 anchor, at;
};

void expectPlaced(const eng::Node* node, eng::Vec2 designPoint) {
    ASSERT_NE(node, nullptr);
    const eng::Vec2 wanted = FQdistWH(designPoint.x, designPoint.y);
    // The breathing has moved an icon a little in the first frame.
    EXPECT_NEAR(node->position().x, wanted.x, 0.5f);
    EXPECT_NEAR(node->position().y, wanted.y, 0.5f);
}

// The same parent is required first, since z-orders rank siblings only and the two bounding boxes
// can be compared only in one coordinate space.
void expectBacked(const eng::Node* backing, const eng::LabelBMFont* label, int iconZ) {
    ASSERT_NE(backing, nullptr);
    ASSERT_EQ(backing->parent(), label->parent());
    EXPECT_GT(backing->zOrder(), iconZ);
    EXPECT_LT(backing->zOrder(), label->zOrder());
    EXPECT_EQ(backing->isVisible(), label->isVisible());
    // For a hidden count only the order and the matching visibility matter; the plate's size is
    // left unchecked.
    if (!label->isVisible()) return;
    const eng::Rect plate = backing->boundingBox(), text = label->boundingBox();
    // The plate has to enclose the text from side to side, while in height it only has to cover
    // the text's centre.
    EXPECT_LE(plate.minX(), text.minX());
    EXPECT_GE(plate.maxX(), text.maxX());
    EXPECT_TRUE(plate.containsPoint({text.midX(), text.midY()}));
    // Sized to the text, not a band across the panel.
    EXPECT_LT(plate.size.width, text.size.width * 1.5f);
}

TEST_F(GBLevelReqTest, CountsKeepTheirPlacesOverTheirIconsOnAPlate) {
    const CountPlace places[] = {
        {LEVEL_KIND_TIME, 0.5f, {0.5f, 0.5f}, {-2, 4}},
        {LEVEL_KIND_LOCK, 0.6f, {0.55f, 0.5f}, {-2, 3}},
        {LEVEL_KIND_STONE, 0.6f, {0.55f, 0.5f}, {-2, 3}},
    };
    for (const CountPlace& place : places) {
        SCOPED_TRACE(place.kind);
        GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, place.kind);
        // Setting both counters lets one loop body serve the lock and the stone level.
        panel.locksLeft = panel.stonesLeft = 90;
        panel.showTarget();
        eng::LabelBMFont* label = panel.targetLabel;
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_FALSE(label->string().empty());
        EXPECT_FLOAT_EQ(label->scale(), FQFontScaleBM(place.fontScale));
        EXPECT_EQ(label->anchorPoint(), place.anchor);
        expectPlaced(label, place.at);
        EXPECT_EQ(label->zOrder(), 20);
        expectPlaced(panel.doneTick, {-1, 4});
        // The icon is found by its z-order of 10 among the batch's children, and there must be
        // exactly one. With the label at 20, the plate has to lie strictly between 10 and 20.
        int icons = 0;
        for (const eng::Node* child : panel.batch->children()) {
            if (child->zOrder() != 10) continue;
            expectPlaced(child, {-1, 4});
            ++icons;
        }
        EXPECT_EQ(icons, 1);
        expectBacked(panel.targetBacking, label, 10);

        if (place.kind == LEVEL_KIND_TIME) continue; // its count never hides
        // At zero the number disappears, and expectBacked() then checks that its plate went with
        // it.
        panel.locksLeft = panel.stonesLeft = 0;
        panel.showTarget();
        EXPECT_FALSE(label->isVisible());
        expectBacked(panel.targetBacking, label, 10);
    }

    // Clearing the whole array first leaves 2, 5 and 7 as the only required colours.
    params().levelTileReq = {};
    for (int colour : {2, 5, 7})
        params().levelTileReq[colour] = 30;
    // Colour 5 reaches its 30 of 30 before the panel exists, so its count must be hidden after the
    // first showTarget().
    player().saveLevelTileProgress(5, 30);
    GBLevelReq& fillUp = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_COUNT);
    fillUp.showTarget();
    ASSERT_EQ(fillUp.requiredColours.size(), 3u);
    for (size_t i = 0; i < fillUp.requiredColours.size(); ++i) {
        SCOPED_TRACE(i);
        const GBLevelReq::RequiredColour& required = fillUp.requiredColours[i];
        // The columns are 37.5 design points apart, which puts colours 2, 5 and 7 at x 0, 37.5 and
        // 75.
        const float x = 37.5f * static_cast<float>(i);
        expectPlaced(required.icon, {x, 8});
        expectPlaced(required.tick, {x, 8});
        expectPlaced(required.countLabel, {x, 8});
        EXPECT_FLOAT_EQ(required.countLabel->scale(), FQFontScaleBM(0.6f));
        EXPECT_EQ(required.countLabel->anchorPoint(), eng::Vec2(0.55f, 0.55f));
        EXPECT_EQ(required.countLabel->isVisible(), required.colour != 5);
        expectBacked(required.countBacking, required.countLabel, required.icon->zOrder());
    }
}

TEST_F(GBLevelReqTest, FillUpIsMetWhenEveryRequiredColourIsReached) {
    params().levelTileReq = {};
    for (int colour : {2, 5, 7})
        params().levelTileReq[colour] = 30;
    GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_COUNT);
    ASSERT_EQ(panel.requiredColours.size(), 3u);
    // Required colours are listed in ascending order with the others left out, so colour 7 is at
    // index 2.
    EXPECT_EQ(panel.requiredColours[2].colour, 7);

    // Colour 2 overshoots its 30 by ten and must show 0, not -10. Colour 5 lands exactly on its
    // target, and colour 7 is one short, which alone keeps the objective unmet.
    player().saveLevelTileProgress(2, 40);
    player().saveLevelTileProgress(5, 30);
    player().saveLevelTileProgress(7, 29);
    EXPECT_FALSE(panel.showTarget());
    const GBLevelReq::RequiredColour& done = panel.requiredColours[0];
    EXPECT_EQ(done.countLabel->string(), "0");
    EXPECT_FALSE(done.countLabel->isVisible());
    EXPECT_TRUE(done.tick->isVisible());
    // A reached colour's icon must have stopped breathing, so no action may be left running on it.
    EXPECT_EQ(done.icon->runningActionCount(), 0u);
    expectShowsCount(panel.requiredColours[2].countLabel, "1");
    EXPECT_FALSE(panel.requiredColours[2].tick->isVisible());
    EXPECT_GT(panel.requiredColours[2].icon->runningActionCount(), 0u); // still breathing

    // The fills move to their new scale over time. Colour 2 at 40 of 30 stops at a full bar,
    // colour 7 ends at 29/30.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(done.fill->scaleX(), FQscaleX(1));
    EXPECT_FLOAT_EQ(panel.requiredColours[2].fill->scaleX(), FQscaleX(29.0f / 30));

    // Progress is added to what is saved: 29 + 1 makes the 30 needed. If the call replaced the
    // value, colour 7 would stand at 1.
    player().saveLevelTileProgress(7, 1);
    EXPECT_TRUE(panel.showTarget());
}

TEST_F(GBLevelReqTest, TheLibraIsMetOnlyWhileTheDifferenceIsZero) {
    // Bit n of a mask puts colour n on that plate, so the left plate gets two candies and the
    // right plate one.
    params().libraLeftMask = 1u << 1 | 1u << 2;
    params().libraRightMask = 1u << 6;
    GBLevelReq& panel = panelFor(GAME_MODE_LIBRA, LEVEL_KIND_LIBRA);
    EXPECT_EQ(panel.leftPlate->children().size(), 2u);
    EXPECT_EQ(panel.rightPlate->children().size(), 1u);

    // The label shows the size of the difference without its sign, and the sign picks the plate:
    // negative puts it over the right one, positive over the left one.
    player().setLibraDiff(-3);
    EXPECT_FALSE(panel.showTarget());
    expectShowsCount(panel.targetLabel, "3");
    EXPECT_FLOAT_EQ(panel.targetLabel->position().x, panel.rightPlate->position().x);
    // Zero counts only while it lasts. The next difference of 4 makes the objective unmet again,
    // unlike the lock level, which stays met.
    player().setLibraDiff(0);
    EXPECT_TRUE(panel.showTarget());
    EXPECT_FALSE(panel.targetLabel->isVisible());
    player().setLibraDiff(4);
    EXPECT_FALSE(panel.showTarget());
    EXPECT_FLOAT_EQ(panel.targetLabel->position().x, panel.leftPlate->position().x);

    // The fill runs to the balance, and the arrow to the end of the fill.
    player().setLibraDiff(20);
    panel.showTarget();
    stepSeconds(0.6f);
    const float scaleX = panel.libraBarFill->scaleX();
    EXPECT_FLOAT_EQ(scaleX, (0.88f + 0.08f) * panel.libraBarBaseScale);
    // The arrow's x is the fill's own x plus its scaled width, so arrow and fill have to finish
    // their movement together.
    EXPECT_FLOAT_EQ(panel.libraArrow->position().x,
                    panel.libraBarFill->position().x + panel.libraBarFill->contentSize().width * scaleX);
}

// Removing a colour of the left plate lowers the difference by one, a colour of the right plate
// raises it, and the result stays within -20 to 20. The limit applies to each step: with colour 3
// on both plates, -20 stays at -20 on the way down and then rises to -19. Colours -1 and 40 have
// to be turned away before any shift, since shifting a 32-bit mask by such an amount is undefined.
TEST_F(GBLevelReqTest, RemovedTilesMoveTheLibraWithinItsLimits) {
    const uint32_t left = 1u << 1 | 1u << 3;
    const uint32_t right = 1u << 2 | 1u << 3;
    struct Case {
        int diff;
        int colour;
        int after;
    } cases[] = {
        {0, 1, -1},  {0, 2, 1},     {0, 3, 0}, // on both plates: down, then up again
        {0, 4, 0},   {-20, 1, -20}, {20, 2, 20}, {-20, 3, -19},
        {20, 3, 20}, {5, 0, 5},     {5, -1, 5},  {5, 40, 5}, // special candy and nonsense change nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(GBLevelReq::libraDiffAfterRemoving(c.diff, c.colour, left, right), c.after)
            << c.diff << " colour " << c.colour;
}

// Each kind is judged by its own measure. Lock levels use the moves: with 17 set, 15 earn three
// stars, 16 and 17 two, 18 one. Time and count levels use the seconds, and 150 still earns two
// stars in a time level. Libra levels use the hits and ignore even 999 seconds. The special and
// stone kinds use the score, where reaching a threshold exactly is enough: 13000 gives three
// stars, 12999 two.
TEST_F(GBLevelReqTest, StarsByLevelKind) {
    GameParams& p = params();
    p.lockClearMoves = 17;
    p.star2Score = 8000;
    p.star3Score = 13000;
    struct Case {
        int kind;
        float seconds;
        int moves;
        int score;
        int hits;
        int stars;
    } cases[] = {
        {LEVEL_KIND_LOCK, 0, 15, 0, 0, 3},         {LEVEL_KIND_LOCK, 0, 16, 0, 0, 2},
        {LEVEL_KIND_LOCK, 0, 17, 0, 0, 2},         {LEVEL_KIND_LOCK, 0, 18, 0, 0, 1},
        {LEVEL_KIND_TIME, 120.0f, 0, 0, 0, 3},     {LEVEL_KIND_TIME, 150.0f, 0, 0, 0, 2},
        {LEVEL_KIND_TIME, 150.5f, 0, 0, 0, 1},     {LEVEL_KIND_COUNT, 121, 0, 0, 0, 2},
        {LEVEL_KIND_LIBRA, 999, 0, 0, 1, 3},       {LEVEL_KIND_LIBRA, 0, 0, 0, 2, 2},
        {LEVEL_KIND_LIBRA, 0, 0, 0, 3, 2},         {LEVEL_KIND_LIBRA, 0, 0, 0, 4, 1},
        {LEVEL_KIND_SPECIAL, 0, 0, 13000, 0, 3},   {LEVEL_KIND_STONE, 0, 0, 12999, 0, 2},
        {LEVEL_KIND_STONE_FILL, 0, 0, 8000, 0, 2}, {LEVEL_KIND_LOCK_STONE, 0, 0, 7999, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GBLevelReq::starsForLevel(c.kind, c.seconds, c.moves, c.score, c.hits, p), c.stars)
            << "kind " << c.kind << " seconds " << c.seconds << " moves " << c.moves << " score " << c.score
            << " hits " << c.hits;

    // Classic levels have both thresholds at 0.
    p.star2Score = p.star3Score = 0;
    // With both thresholds at 0 a score of 0 already reaches the upper one, so the result is three
    // stars.
    EXPECT_EQ(GBLevelReq::starsForLevel(LEVEL_KIND_SCORE, 500, 90, 0, 0, p), 3);
}

TEST_F(GBLevelReqTest, TheScoreBarIsFullAtSixFifthsOfTheThreeStarScore) {
    params().star2Score = 8000;
    params().star3Score = 13000;
    GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_STONE);
    EXPECT_EQ(panel.progressMarker, PROGRESS_MARKER_SCORE);
    // 13000 * 6 / 5 = 15600, so the three-star mark lies before the end of the bar.
    EXPECT_EQ(panel.largeBarMax, 15600);

    // The bar changes colour exactly at 8000 and at 13000, and 7999 still has the lowest colour. A
    // score of 20000 is beyond the bar's 15600, so the fill stops at 1.
    struct Case {
        int score;
        float fill;
        eng::Color3B colour;
    } cases[] = {
        {7999, 7999.0f / 15600, {255, 71, 50}},
        {8000, 8000.0f / 15600, {255, 158, 50}},
        {13000, 13000.0f / 15600, {255, 223, 50}},
        {20000, 1, {255, 223, 50}},
    };
    // With stones left the objective stays unmet at every score in the table; the score only moves
    // the bar.
    panel.stonesLeft = 4;
    for (const Case& c : cases) {
        player().setLevelScore(c.score);
        EXPECT_FALSE(panel.showTarget());
        stepSeconds(0.6f);
        EXPECT_FLOAT_EQ(panel.largeBarFill->scaleX(), FQscaleX(c.fill)) << c.score;
        const eng::Color3B colour = panel.largeBarFill->color();
        EXPECT_EQ(colour.r, c.colour.r) << c.score;
        EXPECT_EQ(colour.g, c.colour.g) << c.score;
    }
    expectShowsCount(panel.targetLabel, "4");
    EXPECT_EQ(panel.scoreLabel->string(), "20000");
    panel.stonesLeft = 0;
    EXPECT_TRUE(panel.showTarget());
    EXPECT_FALSE(panel.targetLabel->isVisible());
    EXPECT_TRUE(panel.doneTick->isVisible());
}

TEST_F(GBLevelReqTest, TheLockBarCountsMovesDownAndStaysMetOnceMet) {
    params().lockClearMoves = 17;
    GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_LOCK);
    // With 17 moves set the bar spans 20, so it is not yet empty when the moves pass 17.
    EXPECT_EQ(panel.largeBarMax, 20);
    struct Case {
        int moves;
        uint8_t green;
    } cases[] = {{15, 223}, {16, 158}, {17, 158}, {18, 71}};
    panel.locksLeft = 2;
    for (const Case& c : cases) {
        panel.movesUsed = c.moves;
        EXPECT_FALSE(panel.showTarget());
        // The colour is read without stepping a frame, so showTarget() has to set it at once,
        // while the fill's scale still needs time.
        EXPECT_EQ(panel.largeBarFill->color().g, c.green) << c.moves;
    }
    EXPECT_EQ(panel.scoreLabel->string(), "18 moves");
    stepSeconds(0.6f);
    // The bar shows what is left: 20 - 18 = 2 of 20.
    EXPECT_FLOAT_EQ(panel.largeBarFill->scaleX(), FQscaleX(2.0f / 20));

    panel.locksLeft = 0;
    EXPECT_TRUE(panel.showTarget());
    panel.locksLeft = 1; // a lock dropped in later does not undo the objective
    EXPECT_TRUE(panel.showTarget());
}

TEST_F(GBLevelReqTest, ATimeLevelCountsDownWholeSeconds) {
    GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    const float limit = params().levelTimeLimit();
    ASSERT_GT(limit, 100);
    ASSERT_NE(panel.timerRadial, nullptr);
    const int target = params().levelScoreReq();
    // A second that has begun still counts as left: after 90.5 of 180 seconds 89.5 remain and the
    // label reads 90. Past the limit it stays at 0 and does not go negative.
    struct Case {
        float elapsed;
        std::string left;
    } cases[] = {{0, "180"}, {0.9f, "180"}, {90.5f, "90"}, {179.9f, "1"}, {200, "0"}};
    for (const Case& c : cases) {
        panel.elapsedSeconds = c.elapsed;
        panel.showTarget();
        EXPECT_EQ(panel.targetLabel->string(), c.left) << c.elapsed;
        // The dial follows the exact time and not the rounded label; at 90.5 of 180 seconds it
        // stands near 49.7 percent.
        EXPECT_FLOAT_EQ(panel.timerRadial->percentage(), std::max(0.0f, (1 - c.elapsed / limit) * 100));
    }
    // The last case left the clock at 200 seconds, past the limit. The panel still reports the
    // objective met, since it judges the score alone.
    player().setLevelScore(target);
    EXPECT_TRUE(panel.showTarget());
    EXPECT_EQ(panel.scoreLabel->string(), std::to_string(target) + "/" + std::to_string(target));
}

// Converting NaN or a value beyond the int range to int is undefined in C++, so the limit has to
// be bounded before the label is made. NaN and -5 give 0, and 3e9 is held at 1000000000.
TEST_F(GBLevelReqTest, ADamagedTimeLimitCountsNothingUndefined) {
    struct Case {
        float limit;
        std::string left;
    } cases[] = {{std::numeric_limits<float>::quiet_NaN(), "0"}, {-5, "0"}, {3e9f, "1000000000"}};
    for (const Case& c : cases) {
        FQStorage::sharedManager()->setIntForKey(1, "GameParamMajorVer");
        FQStorage::sharedManager()->setFloatForKey(c.limit, "PuzzleTimeGMLevelTimeLimit");
        // The bad limit is put into storage, and dropping the instance makes the next
        // sharedManager() call build a new one that reads it.
        GameParams::destroyInstance();
        GBLevelReq& panel = panelFor(GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
        panel.elapsedSeconds = 10;
        panel.showTarget();
        EXPECT_EQ(panel.targetLabel->string(), c.left) << c.limit;
        // A comparison with NaN is false, so this also fails if the percentage itself becomes NaN.
        EXPECT_GE(panel.timerRadial->percentage(), 0) << c.limit;
    }
}

TEST_F(GBLevelReqTest, AClassicScoreLevelIsMetAtItsTarget) {
    GBLevelReq& panel = panelFor(GAME_MODE_CLASSIC, LEVEL_KIND_SCORE);
    EXPECT_EQ(panel.progressMarker, PROGRESS_MARKER_NONE);
    player().setLevelScore(4999);
    EXPECT_FALSE(panel.showTarget());
    EXPECT_EQ(panel.scoreLabel->string(), "4999/5000");
    // Reaching the target exactly is enough; 4999 is the last score that is not.
    player().setLevelScore(5000);
    EXPECT_TRUE(panel.showTarget());
}

TEST_F(GBLevelReqTest, WithoutItsSheetThereIsNoPanel) {
    // Replacing the search paths with the data directory alone keeps the sheet from being found.
    eng::FileUtils::getInstance()->setSearchPaths({dataDir()});
    params().levelKind = LEVEL_KIND_SCORE;
    // Calls create() directly because panelFor() dereferences the panel it gets, and here null is
    // the expected result.
    EXPECT_EQ(GBLevelReq::create(), nullptr);
    EXPECT_TRUE(log().contains("GBLevelReq: no sheet \"gp\" in \"gp.pshs\", no objective panel"));
}

} // namespace
