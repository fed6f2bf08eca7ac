/*
 * Checks what the level dialog displays for each mode, level kind and star rule, and how its
 * button closes it. A case first puts the mode, the level and the parameters into the Player and
 * GameParams singletons, then opens a dialog and reads its labels and sprites back by name. The
 * order matters, because the dialog is expected to show what the singletons hold when it opens.
 * Loops over several cases take each dialog down before the next one opens.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "core/BoardTypes.h"
#include "dialogs/LevelReqDialog.h"
#include "engine/LabelBMFont.h"
#include "level/GameParams.h"
#include "player/Player.h"

namespace {

class LevelReqDialogTest : public rvtest::DialogTest {
protected:
    // The level as the play scene prepares it, then the kind and values a case asks for.
    void prepare(int mode, int level, int kind = 0) {
        Player* player = Player::sharedPlayer();
        player->gameMode = mode;
        player->setGameLevel(level);
        GameParams* params = GameParams::sharedManager();
        params->setGameMode(mode, level);
        // The kind goes in after setGameMode, so that the one asked for is the one left standing.
        // Kind 0 keeps whatever setGameMode chose for the level.
        if (kind) params->levelKind = kind;
    }
    std::string text(const LevelReqDialog* dialog, const std::string& name) {
        auto* label = sprite<FQLabelBMFont>(dialog, name);
        return label ? label->text() : "<none>";
    }
    // False for a missing sprite as well as for a hidden one, so an EXPECT_FALSE on it does not
    // tell the two apart.
    bool shown(const LevelReqDialog* dialog, const std::string& name) {
        lh::LevelSprite* s = sprite(dialog, name);
        return s && s->isVisible();
    }
};

// Puzzle stages hold 60 levels, and the cases sit on both sides of the borders: 60 is still 1-60,
// 61 begins stage 2, 120 ends it as 2-60. The other modes have no stages, so Classic 61 stays
// "Level 61".
TEST_F(LevelReqDialogTest, LevelNames) {
    const struct {
        int mode, level;
        const char* name;
    } cases[] = {
        {GAME_MODE_PUZZLE, 1, "Stage 1-1"},   {GAME_MODE_PUZZLE, 60, "Stage 1-60"},
        {GAME_MODE_PUZZLE, 61, "Stage 2-1"},  {GAME_MODE_PUZZLE, 120, "Stage 2-60"},
        {GAME_MODE_PUZZLE, 121, "Stage 3-1"}, {GAME_MODE_CLASSIC, 1, "Level 1"},
        {GAME_MODE_CLASSIC, 61, "Level 61"},  {GAME_MODE_LIBRA, 7, "Level 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelReqDialog::levelName(c.mode, c.level), c.name) << c.mode << " " << c.level;

    // The same name has to reach the label, not just come out of the static function.
    prepare(GAME_MODE_PUZZLE, 61);
    EXPECT_EQ(text(open<LevelReqDialog>(), "levelLabel"), "Stage 2-1");
}

// The three stone kinds share one title and icon, and the count kind borrows the score icon, so
// the picture alone does not identify a kind.
TEST_F(LevelReqDialogTest, EachKindHasItsTitleObjectiveAndIcon) {
    const struct {
        int kind;
        const char* title;
        const char* icon;
    } cases[] = {
        {LEVEL_KIND_SCORE, "Scoring", "gp_reqScore"},
        {LEVEL_KIND_TIME, "Time\nLimited", "gp_timer"},
        {LEVEL_KIND_SPECIAL, "Vuzazoza\nChallenge", "gp_reqSpecial"},
        {LEVEL_KIND_LOCK, "Box\nBreaking", "gp_reqBox"},
        {LEVEL_KIND_STONE, "Collect\nBiscuits", "gp_reqBiscuit"},
        {LEVEL_KIND_LOCK_STONE, "Collect\nBiscuits", "gp_reqBiscuit"},
        {LEVEL_KIND_STONE_FILL, "Collect\nBiscuits", "gp_reqBiscuit"},
        {LEVEL_KIND_COUNT, "Fill Up\nChallenge", "gp_reqScore"},
        {LEVEL_KIND_LIBRA, "Balance\nChallenge", "gp_libra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        prepare(GAME_MODE_PUZZLE, 1, c.kind);
        LevelReqDialog* dialog = open<LevelReqDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "gameModeLabel"), c.title);
        // The icon is looked for by its picture among the direct children. Asking for exactly one
        // catches a missing icon as well as a doubled one.
        std::vector<lh::LevelSprite*> icons;
        for (eng::Node* child : dialog->children())
            if (auto* s = dynamic_cast<lh::LevelSprite*>(child); s && s->pictureName() == c.icon)
                icons.push_back(s);
        ASSERT_EQ(icons.size(), 1u);
        // The placeholder sprite in the layout only marks the spot; the icon has to land exactly
        // on it.
        EXPECT_EQ(icons[0]->position(), sprite(dialog, "iconPlacehold")->position());
        EXPECT_FLOAT_EQ(icons[0]->scaleX(), FQscale(0.8f));
        dialog->removeFromParentAndCleanup(true);
    }
}

// For the 180 second limit the star lines break at 150 and 120 seconds. The move limits fit nine
// tenths rounded down: 17 gives 15 (from 15.3) and 10 gives 9. A score of exactly 12800 still
// belongs to the two star line, as the third one says "over".
TEST_F(LevelReqDialogTest, ObjectivesAndStarLinesInPuzzle) {
    GameParams* params = GameParams::sharedManager();
    const struct {
        int kind;
        int lockClearMoves;
        const char* objective;
        const char* stars[3]; // empty: the document's text
    } cases[] = {
        // The default time limit on the full board of level 1: the expected score in 180 s.
        {LEVEL_KIND_TIME,
         0,
         "Score 10300 in 180 seconds",
         {"Over 150 seconds", "Finish in 150 seconds", "Finish in 120 seconds"}},
        {LEVEL_KIND_COUNT,
         0,
         "Get required fruits",
         {"Over 150 seconds", "Finish in 150 seconds", "Finish in 120 seconds"}},
        {LEVEL_KIND_LOCK, 17, "Break all", {"Over 17 moves", "Finish in 17 moves", "Finish in 15 moves"}},
        {LEVEL_KIND_LOCK, 10, "Break all", {"Over 10 moves", "Finish in 10 moves", "Finish in 9 moves"}},
        {LEVEL_KIND_SCORE,
         0,
         "Meet the score",
         {"Score less than 10300", "Score 10300 - 12800", "Score over 12800"}},
        {LEVEL_KIND_STONE,
         0,
         "Collect all",
         {"Score less than 10300", "Score 10300 - 12800", "Score over 12800"}},
        {LEVEL_KIND_LIBRA,
         0,
         "Balance the libra",
         {"", "Base on libra balance\nTry not to reach the\nlimit on both sides", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objective + std::string(" ") + std::to_string(c.lockClearMoves));
        prepare(GAME_MODE_PUZZLE, 1, c.kind);
        // Written after prepare, so that setting up the level cannot replace these values.
        params->lockClearMoves = c.lockClearMoves;
        params->star2Score = 10300;
        params->star3Score = 12800;
        LevelReqDialog* dialog = open<LevelReqDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "objectiveLabel"), c.objective);
        for (int i = 0; i < 3; ++i) {
            const std::string name = "star" + std::to_string(i + 1) + "Label";
            // Looks at the first character only: an empty string skips the text comparison, while
            // the label still has to be visible.
            if (*c.stars[i]) {
                EXPECT_EQ(text(dialog, name), c.stars[i]) << name;
            }
            EXPECT_TRUE(shown(dialog, name)) << name;
        }
        // The libra kind hides the first two star pictures but keeps all three labels visible.
        const bool libra = c.kind == LEVEL_KIND_LIBRA;
        EXPECT_EQ(shown(dialog, "lr_1stars"), !libra);
        EXPECT_EQ(shown(dialog, "lr_2stars"), !libra);
        EXPECT_TRUE(shown(dialog, "lr_3stars"));
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(LevelReqDialogTest, TimeObjectiveIsHalfSizeAndSpecialCountsItsCandies) {
    prepare(GAME_MODE_PUZZLE, 1, LEVEL_KIND_TIME);
    LevelReqDialog* dialog = open<LevelReqDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* objective = sprite<FQLabelBMFont>(dialog, "objectiveLabel");
    ASSERT_NE(objective, nullptr);
    EXPECT_FLOAT_EQ(objective->scaleX(), FQFontScaleBM(0.5f));
    dialog->removeFromParentAndCleanup(true);

    prepare(GAME_MODE_PUZZLE, 1, LEVEL_KIND_SPECIAL);
    dialog = open<LevelReqDialog>();
    // The expected count is read from the parameters, so the case holds whatever number the level
    // asks for.
    EXPECT_EQ(text(dialog, "objectiveLabel"),
              "x " + std::to_string(GameParams::sharedManager()->levelSpecialReq()));
    EXPECT_GT(sprite<FQLabelBMFont>(dialog, "objectiveLabel")->scaleX(), FQFontScaleBM(0.5f))
        << "as laid out";
}

TEST_F(LevelReqDialogTest, OutsidePuzzleATargetReplacesTheStarLines) {
    const struct {
        int mode;
        const char* target;
    } cases[] = {{GAME_MODE_CLASSIC, "Target: 5000"}, {GAME_MODE_LIBRA, "Target: 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        prepare(c.mode, 1);
        LevelReqDialog* dialog = open<LevelReqDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "levelLabel"), "Level 1");
        for (const char* name :
             {"star1Label", "star2Label", "star3Label", "lr_1stars", "lr_2stars", "lr_3stars"})
            EXPECT_FALSE(shown(dialog, name)) << name;
        // The target label is found by its type. Exactly one direct child may be a plain
        // LabelBMFont, which also shows that no second target was added.
        std::vector<eng::LabelBMFont*> targets;
        for (eng::Node* child : dialog->children())
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) targets.push_back(label);
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0]->string(), c.target);
        EXPECT_EQ(targets[0]->fntFile(), "white.fnt");
        EXPECT_EQ(targets[0]->position(), FQccp(160, 140));
        EXPECT_FLOAT_EQ(targets[0]->scaleX(), FQFontScaleBM(0.6f));
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(LevelReqDialogTest, ItsButtonClosesItUpwardsAndHandsOverTheName) {
    prepare(GAME_MODE_PUZZLE, 1);
    LevelReqDialog* dialog = open<LevelReqDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(owner->pauses, 1);
    // Taken before the tap, as the resting place the movement is measured against.
    const float restY = dialog->position().y;
    tap(screenPoint(sprite(dialog, "lr_btnPlay")));
    // At 0.3 seconds the dialog is still on its way out and the owner has heard nothing; by 0.9
    // seconds in all it has been given the button's name, once.
    stepSeconds(0.3f);
    EXPECT_TRUE(owner->names.empty()) << "told after the style-out";
    EXPECT_GT(dialog->position().y, restY) << "it leaves towards the top";
    stepSeconds(0.6f);
    EXPECT_EQ(owner->names, std::vector<std::string>{"lr_btnPlay"});
    // One more frame passes before the dialog is expected to be gone and the owner resumed,
    // matching the single pause counted at opening.
    step();
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(owner->resumes, 1);
}

} // namespace
