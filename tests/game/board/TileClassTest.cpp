// One tile: its colour, pictures, showing after a delay, its looks, and how each delete animation
// sounds and how long the tile stays in its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FQFramework.x9/util/FQMath.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/ParticleSystem.h"

namespace {

using Rows = std::vector<std::string>;

// Each test works on a BoardScenario of its own, because gtest makes a new fixture object for
// every TEST_F. Within one test the board is shared by all cases of a loop, so loops here clear or
// outwait what the case before left.
class TileClassTest : public rvtest::SceneTest {
protected:
    // The scenario is built here and not in a constructor, so that the set-up of SceneTest has run
    // before the board is made.
    void SetUp() override {
        SceneTest::SetUp();
        scenario_ = std::make_unique<rvtest::BoardScenario>(Rows{"111", "111", "111"});
    }
    rvtest::BoardScenario& s() { return *scenario_; }
    // Writes the text as the first of three cells in a single row and hands back the tile that now
    // stands at column 0, row 0. The text is a kind letter with a colour digit, or a digit alone,
    // as in "B4" or "4".
    TileClass* put(const std::string& cell) {
        s().putTiles({cell + " . ."});
        return s().tile(0, 0);
    }
    // The whole request must match, so the file name is needed in full. The search covers
    // everything requested since the list was last cleared, and tells nothing about when the sound
    // came.
    bool played(const std::string& file) const {
        const auto& all = eng::AudioEngine::getInstance()->requests();
        return std::find(all.begin(), all.end(), "playEffect " + file) != all.end();
    }
    // Only direct children of the board are looked at, and nodes that are not level sprites are
    // passed over. The count is absolute, so pictures left from an earlier effect are counted too.
    int childrenOfEffectLayerNamed(const std::string& picture) {
        int n = 0;
        for (eng::Node* child : s().board().children())
            if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child);
                sprite && sprite->pictureName() == picture)
                ++n;
        return n;
    }

    // Counts every particle system standing directly on the board, whoever made it. A test that
    // wants those of one deletion has to subtract the count taken before it.
    int particleSystems() {
        const auto& children = s().board().children();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](eng::Node* child) {
            return dynamic_cast<eng::ParticleSystem*>(child) != nullptr;
        }));
    }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(TileClassTest, PicturesOfEachKind) {
    struct Case {
        const char* cell;
        const char* main;
        const char* highlight;
        bool sticker, overlay;
    };
    // The kind decides the pictures as much as the colour does. "L4" shows gp_box but lights up as
    // gp_sticker4HL, "B4" keeps the plain candy's two pictures and adds a sticker, and "V4" uses
    // one picture for both and adds an overlay.
    const Case cases[] = {
        {"4", "gp_candy4_100", "gp_candy4_100HL", false, false},
        {"L4", "gp_box", "gp_sticker4HL", false, false},
        {"B4", "gp_candy4_100", "gp_candy4_100HL", true, false},
        {"V4", "gp_candy4V", "gp_candy4V", false, true},
        {"H4", "gp_candy4H", "gp_candy4H", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        TileClass* tile = put(c.cell);
        ASSERT_NE(tile->main, nullptr);
        EXPECT_EQ(tile->main->pictureName(), c.main);
        EXPECT_TRUE(tile->main->isVisible());
        ASSERT_NE(tile->highlight, nullptr);
        EXPECT_EQ(tile->highlight->pictureName(), c.highlight);
        // The highlight exists from the start but is hidden until a visual effect needs it.
        EXPECT_FALSE(tile->highlight->isVisible());
        EXPECT_EQ(tile->sticker != nullptr, c.sticker);
        EXPECT_EQ(tile->overlay != nullptr, c.overlay);
        EXPECT_EQ(tile->opacity(), 0) << "only the pictures show";
        EXPECT_FALSE(tile->moving);
    }
}

TEST_F(TileClassTest, TheLargeCandysCellsShareOneColourAndOnlyOneShowsIt) {
    // The list index is the row number, so "G6" lands at (0, 1). The cells (0, 0) and (1, 0) are
    // written as dots and still hold tiles afterwards, which take colour 6 from the large candy.
    s().putTiles({". . .", "G6 g ."});
    EXPECT_EQ(s().tile(0, 1)->main->pictureName(), "gp_candy6_200");
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{1, 0}}) {
        EXPECT_EQ(s().tile(x, y)->colour, 6);
        EXPECT_FALSE(s().tile(x, y)->main->isVisible());
    }
    // The order of these two calls matters. With -1 the large tile picks a colour itself, and the
    // top right tile, also given -1, has to come out with the colour of the large one made just
    // before it.
    TileClass* random =
        TileClass::initWithType(TILE_TYPE_LARGE, -1, TILE_CREATE_EFFECT_NONE, 0, nullptr, nullptr);
    TileClass* follower =
        TileClass::initWithType(TILE_TYPE_LARGE_TOP_RIGHT, -1, TILE_CREATE_EFFECT_NONE, 0, nullptr, nullptr);
    EXPECT_GE(random->colour, 1);
    EXPECT_EQ(follower->colour, random->colour);
}

TEST_F(TileClassTest, ADelayedTileStaysHiddenAndMovingUntilItShows) {
    // A delay of zero or below means no waiting: the picture is visible and the tile at rest
    // before any time has passed.
    for (float delay : {-1.0f, 0.0f}) {
        TileClass* tile = s().board().addTileAt(1, 1, TILE_TYPE_CANDY, 2, TILE_CREATE_EFFECT_NONE, delay);
        EXPECT_TRUE(tile->main->isVisible());
        EXPECT_FALSE(tile->moving);
        // Empties the board so that the next delay can use cell (1, 1) again.
        s().board().resetBoard();
    }
    TileClass* tile = s().board().addTileAt(1, 1, TILE_TYPE_CANDY, 2, TILE_CREATE_EFFECT_NONE, 0.3f);
    // The two waits stand on either side of the 0.3 s delay: after 0.28 s the tile is still
    // hidden, after 0.33 s it shows and no longer counts as moving.
    s().stepSeconds(0.28f);
    EXPECT_FALSE(tile->main->isVisible());
    EXPECT_TRUE(tile->moving);
    s().stepSeconds(0.05f);
    EXPECT_TRUE(tile->main->isVisible());
    EXPECT_FALSE(tile->moving);
}

TEST_F(TileClassTest, AFormingBombIsMovingUntilItsStickerLands) {
    TileClass* tile = s().board().addTileAt(1, 1, TILE_TYPE_BOMB, 2, TILE_CREATE_EFFECT_FORM, 0);
    EXPECT_TRUE(tile->moving);
    // The sticker starts at five times its size and shrinks to 1 as it lands.
    EXPECT_FLOAT_EQ(tile->sticker->scaleX(), 5);
    s().stepSeconds(0.55f);
    // At 0.55 s the sound has already been requested while the tile still counts as moving; 0.1 s
    // later it is at rest. The sound therefore does not mark the end of the forming.
    EXPECT_TRUE(tile->moving);
    EXPECT_TRUE(played("placeSticker.mp3"));
    s().stepSeconds(0.1f);
    EXPECT_FALSE(tile->moving);
    EXPECT_FLOAT_EQ(tile->sticker->scaleX(), 1);
}

TEST_F(TileClassTest, AFormingLineBombCutsFourStripsAndRestsAfter0_7s) {
    TileClass* tile = s().board().addTileAt(1, 1, TILE_TYPE_LINE_BOMB_H, 2, TILE_CREATE_EFFECT_FORM, 0);
    // Counted before any step, so the four strips must be children of the tile as soon as it is
    // added.
    EXPECT_EQ(std::count_if(tile->children().begin(), tile->children().end(),
                            [](eng::Node* child) {
                                auto* sprite = dynamic_cast<lh::LevelSprite*>(child);
                                return sprite && sprite->pictureName() == "gp_sliceStraight";
                            }),
              4);
    // Checked at 0.65 s and again at 0.75 s, which puts the end of the movement around 0.7 s.
    s().stepSeconds(0.65f);
    EXPECT_TRUE(tile->moving);
    EXPECT_TRUE(played("chop.mp3"));
    s().stepSeconds(0.1f);
    EXPECT_FALSE(tile->moving);
}

TEST_F(TileClassTest, AHintRunsOnceAndCannotBeRestartedWhileItRuns) {
    TileClass* tile = put("3");
    tile->changeVisualEffect(TILE_VISUAL_EFFECT_HINT, 0);
    s().stepSeconds(1.5f);
    // The opacity in the middle of the hint serves as a mark: a restart would set the highlight
    // back, while an ignored call leaves this value as it is.
    const uint8_t midway = tile->highlight->opacity();
    tile->changeVisualEffect(TILE_VISUAL_EFFECT_HINT, 0);
    EXPECT_EQ(tile->highlight->opacity(), midway) << "the running hint goes on";
    // That makes 3.1 s since the first call, by which time the hint is over. Had the second call
    // restarted it, only 1.6 s of the new run would have passed.
    s().stepSeconds(1.6f);
    EXPECT_EQ(tile->visualEffect, TILE_VISUAL_EFFECT_NORMAL);
    EXPECT_FALSE(tile->highlight->isVisible());
    tile->changeVisualEffect(TILE_VISUAL_EFFECT_HINT, 0);
    EXPECT_EQ(tile->visualEffect, TILE_VISUAL_EFFECT_HINT) << "a new hint may start";
}

TEST_F(TileClassTest, LandingSquashesOnceAndReturnsToNormal) {
    TileClass* tile = put("3");
    const eng::Vec2 rest = tile->main->position();
    tile->setMovingToNoWithEffect();
    s().stepSeconds(0.1f);
    // The picture sinks below its resting place at 0.1 s. By 0.25 s it must be back exactly, not
    // nearly, or repeated landings would let it drift within its cell.
    EXPECT_LT(tile->main->position().y, rest.y);
    s().stepSeconds(0.15f);
    EXPECT_EQ(tile->main->position(), rest);
    EXPECT_FLOAT_EQ(tile->main->scaleX(), 1);
    EXPECT_EQ(tile->visualEffect, TILE_VISUAL_EFFECT_NORMAL);
}

// Each case checks sound, beams and particles after the first step, then looks at the cell shortly
// before and shortly after the expected time.
TEST_F(TileClassTest, EachDeleteAnimationSoundsAndHoldsTheCellForItsTime) {
    struct Case {
        const char* cell;
        TILE_DELETE_EFFECT effect;
        const char* sound;
        float seconds;
        int beams;
        int particles;
    };
    // The same effect differs by what it hits: a slice bomb holds "L2" for 2.0 s without beams,
    // but "0" and "V2" for 1.1 s with two beams. "BasicMatch-" is only the beginning of a file
    // name, which is why sounds are searched by part here and not with played().
    const Case cases[] = {
        {"L2", TILE_DELETE_EFFECT_SPLASH, "lockBreak.mp3", 2.0f, 0, 1},
        {"L2", TILE_DELETE_EFFECT_SLICE_BOMB, "lockBreak.mp3", 2.0f, 0, 1},
        {"0", TILE_DELETE_EFFECT_BURST_BUBBLE, "getSpecial.mp3", 0.6f, 0, 1},
        {"0", TILE_DELETE_EFFECT_SLICE_BOMB, "getSpecial.mp3", 1.1f, 2, 0},
        {"2", TILE_DELETE_EFFECT_SPLASH, "tileBomb.mp3", 0.5f, 0, 0},
        {"2", TILE_DELETE_EFFECT_SLICE, "tileBomb.mp3", 0.6f, 0, 1},
        {"V2", TILE_DELETE_EFFECT_SLICE_BOMB, "tileBomb.mp3", 1.1f, 2, 0},
        {"2", TILE_DELETE_EFFECT_BURST_BUBBLE, "BasicMatch-", 0.25f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + c.sound);
        TileClass* tile = put(c.cell);
        // Drops the sounds of earlier cases and of placing the tile, so that a match can only come
        // from this deletion.
        eng::AudioEngine::getInstance()->clearRequests();
        // Taken after the tile is placed and before it is destroyed, so the difference below
        // belongs to this deletion alone.
        const int particlesBefore = particleSystems();
        tile->destroyTileWithEffect(c.effect, 0);
        s().step(1);
        EXPECT_EQ(particleSystems() - particlesBefore, c.particles);
        const auto& all = eng::AudioEngine::getInstance()->requests();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [&](const std::string& r) { return r.find(c.sound) != std::string::npos; }));
        EXPECT_EQ(childrenOfEffectLayerNamed("gp_lbombColor"), c.beams);
        // For 0.6 s the tile must still be there after 0.55 s more and be gone after 0.65 s, each
        // counted from the first step. Until then it keeps its cell and counts as moving.
        s().stepSeconds(c.seconds - 0.05f);
        EXPECT_EQ(s().tile(0, 0), tile) << "still in its cell, marked moving";
        EXPECT_TRUE(tile->moving);
        s().stepSeconds(0.1f);
        EXPECT_EQ(s().tile(0, 0), nullptr);
        // Lets the remaining effects run out before the next case, since the beams are compared as
        // an absolute number.
        s().stepSeconds(1);
    }
}

TEST_F(TileClassTest, SplashesAndBeamsLeaveNothingBehindInTheEffectLayer) {
    // The count before any deletion is the measure at the end: every node the two effects add has
    // to be gone again.
    const size_t before = s().board().childrenCount();
    put("4")->destroyTileWithEffect(TILE_DELETE_EFFECT_SPLASH_LARGE, 0);
    s().step(1);
    EXPECT_EQ(childrenOfEffectLayerNamed("candy4Juice2"), 1);
    s().board()
        .addTileAt(1, 1, TILE_TYPE_LINE_BOMB_V, 3, TILE_CREATE_EFFECT_NONE, 0)
        ->destroyTileWithEffect(TILE_DELETE_EFFECT_SLICE_BOMB, 0);
    // One wait covers both deletions. It is longer than the 1.1 s a slice bomb holds a cell in the
    // table of the test above.
    s().stepSeconds(1.3f);
    EXPECT_EQ(childrenOfEffectLayerNamed("candy4Juice2"), 0);
    EXPECT_EQ(childrenOfEffectLayerNamed("gp_lbombColor"), 0);
    EXPECT_EQ(s().board().childrenCount(), before);
}

TEST_F(TileClassTest, ADyingOrFallingTileIgnoresDestruction) {
    TileClass* tile = put("2");
    // No time passes in this test, so the splash is still waiting out its 0.2 s when the second
    // request comes. That request has no effect and no delay and would empty the cell at once if
    // it were accepted.
    tile->destroyTileWithEffect(TILE_DELETE_EFFECT_SPLASH, 0.2f);
    tile->destroyTileWithEffect(TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(s().tile(0, 0), tile) << "the second request is ignored";
    EXPECT_EQ(tile->deleteEffect, TILE_DELETE_EFFECT_SPLASH);

    TileClass* falling = put("3");
    // Setting the flag by hand stands for a fall; no real movement is needed, as the flag alone
    // makes the tile refuse.
    falling->moving = true;
    falling->destroyTileWithEffect(TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(s().tile(0, 0), falling);
    EXPECT_EQ(falling->deleteEffect, TILE_DELETE_EFFECT_NONE);
    // The same request works as soon as the flag is cleared, which shows that nothing from the
    // refused one was kept.
    falling->moving = false;
    falling->destroyTileWithEffect(TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(s().tile(0, 0), nullptr) << "no effect: gone at once";
}

TEST_F(TileClassTest, ColoursHaveTheirTints) {
    EXPECT_EQ(TileClass::colorOfSubType(6), (eng::Color3B{0, 96, 193}));
    // Zero has no tint of its own and gives white.
    EXPECT_EQ(TileClass::colorOfSubType(0), eng::colors::white);
}

} // namespace
