// The buddy: how long it stays, touches that close it or pass through, its phrases, and where
// each entry and exit style leaves the character after exactly its frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FQFramework.x9/effects/FQBuddy.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "common/SceneTest.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "leveldoc/LevelSprite.h"

namespace {

// A screen under the buddy that records the touches that reach it.
class Screen : public eng::Layer {
public:
    static Screen* create() {
        return eng::createAutoreleased(new Screen, [](Screen* s) { return s->init(); });
    }
    // Counts every touch that gets past the buddy above, so a count of 0 after a tap means the
    // buddy kept it.
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    // The buddy's call-back. Keeping each text in a list lets a test see both what was passed and
    // how often the call came.
    void closed(const std::string& text) { closings.push_back(text); }
    int touches = 0;
    std::vector<std::string> closings;
};

// Each test starts with a running scene that holds one Screen, and show() adds a buddy as a child
// of that screen. Time moves only when a test steps frames, so the tests can pin down entries,
// exits and lifetimes to the frame. A buddy that has finished takes itself off the screen, which
// onScreen() detects by its parent.
class FQBuddyTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        screen = Screen::create();
        screen->setTouchEnabled(true);
        scene->addChild(screen);
        run(scene);
    }
    FQBuddy* show(FQBuddySay say, float lifetime, bool touchCloses, bool passTouches,
                  FQBuddyStyleIn in = BUDDY_IN_APPEAR, FQBuddyStyleOut out = BUDDY_OUT_HIDE,
                  eng::Vec2 offset = {}) {
        // The call-back is handed over whatever touchCloses says, so a test can also check that it
        // was not called.
        FQBuddy* buddy = FQBuddy::initWithTarget(screen, FQBuddy::callback(&Screen::closed), say, 1, lifetime,
                                                 touchCloses, passTouches, offset, in, out);
        screen->addChild(buddy);
        // The reference outlives the buddy's own removal from the screen, so a test may still ask
        // for its parent or its running actions. It covers the latest buddy only: the next show()
        // replaces it.
        kept = buddy;
        return buddy;
    }
    // Where the document puts a sprite.
    eng::Vec2 documentPosition(const FQBuddy* buddy, const std::string& name) {
        // A depth-first search with its own stack of pointers into the loader's description, so
        // nothing is copied. The result is the node's own position, without those of its parents
        // added.
        std::vector<const lh::NodeDescription*> open;
        for (const lh::NodeDescription& layer : buddy->loader->description().layers)
            open.push_back(&layer);
        while (!open.empty()) {
            const lh::NodeDescription* node = open.back();
            open.pop_back();
            if (node->uniqueName == name) return node->position;
            for (const lh::NodeDescription& child : node->children)
                open.push_back(&child);
        }
        // ADD_FAILURE records the failure but does not stop the test, so a zero position is
        // returned for the caller to go on with.
        ADD_FAILURE() << name << " not in the document";
        return {};
    }
    bool onScreen(const FQBuddy* buddy) const { return buddy->parent() == screen; }

    Screen* screen = nullptr;
    eng::RefPtr<FQBuddy> kept;
};

TEST_F(FQBuddyTest, WithoutLifetimeOrTouchClosingItNeverLeaves) {
    FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, false, false);
    // A lifetime of 0 means no limit, so half a minute must change nothing.
    stepSeconds(30);
    tap({160, 240});
    // An exit takes 43 frames at 60 a second, about 0.7 s. Two seconds are enough for one wrongly
    // started by the tap to have finished and removed the buddy.
    stepSeconds(2);
    EXPECT_TRUE(onScreen(buddy));
    ASSERT_NE(buddy->character(), nullptr);
    EXPECT_TRUE(buddy->character()->isVisible());
    EXPECT_EQ(screen->touches, 0) << "without pass touches the buddy keeps them";
}

TEST_F(FQBuddyTest, ATouchClosesItWhenAskedAndTellsTheTarget) {
    FQBuddy* buddy = show(BUDDY_SAY_GOOD_LUCK, 0, true, false);
    stepSeconds(5);
    EXPECT_TRUE(onScreen(buddy));
    tap({10, 10});
    // Comparing with a list of one entry also checks that the call-back ran exactly once, and at
    // the tap itself, before another frame.
    EXPECT_EQ(screen->closings, std::vector<std::string>{""});
    EXPECT_EQ(screen->touches, 0);
    // One frame for the exit to start and 42 for it to run, after which the layer is gone and no
    // action may be left on it.
    step(1 + 42);
    EXPECT_FALSE(onScreen(buddy));
    EXPECT_EQ(buddy->runningActionCount(), 0u);
}

TEST_F(FQBuddyTest, ItLeavesWhenItsLifetimeRunsOut) {
    FQBuddy* buddy = show(BUDDY_SAY_WELL_DONE, 3, false, true);
    // The lifetime of 3 s is followed by an exit of 0.7 s, so the buddy goes at about 3.7 s. The
    // checks at 3.6 s and 3.8 s stand on either side of that.
    stepSeconds(3.6f);
    EXPECT_TRUE(onScreen(buddy));
    stepSeconds(0.2f);
    EXPECT_FALSE(onScreen(buddy));
    EXPECT_TRUE(screen->closings.empty()) << "only a touch calls back";
}

TEST_F(FQBuddyTest, WithPassTouchesTheScreenBelowStillGetsThem) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes);
        // The screen is shared by both rounds, so its count has to start again.
        screen->touches = 0;
        FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, closes, true);
        step();
        tap({160, 100});
        EXPECT_EQ(screen->touches, 1);
        EXPECT_TRUE(buddy->isTouchForMe({160, 100}));
        EXPECT_EQ(buddy->touchPriority(), FQBuddy::kTouchPriority);
        // With closes set, the tap has also begun an exit. Taking the buddy off by hand ends the
        // round in both cases and leaves nothing above the screen for the next tap.
        buddy->removeFromParent();
    }
    FQBuddy* quiet = show(BUDDY_SAY_GREETING, 0, false, false);
    EXPECT_FALSE(quiet->isTouchForMe({0, 0}));
}

TEST_F(FQBuddyTest, TheBubbleCarriesAPhraseOfTheListOrNothing) {
    // The number is a plain int so that the table can hold 5, which has no phrases. It is cast to
    // the enum only for show().
    struct Case {
        int say;
        std::vector<std::string> phrases;
    };
    const std::vector<Case> cases = {
        {BUDDY_SAY_GREETING, {"Welcome", "Nice to\nsee you", "Hey!", "Hi", "Good day", "Greeting"}},
        {BUDDY_SAY_TRY_AGAIN, {"Let's try\nagain", "That was a\nnew record"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.say);
        EXPECT_EQ(FQBuddy::phrasesFor(c.say), c.phrases);
        FQBuddy* buddy = show(static_cast<FQBuddySay>(c.say), 0, false, true);
        // Half a second lets the bubble finish popping up, so its scale can be compared with 1.
        stepSeconds(0.5f);
        ASSERT_NE(buddy->bubble(), nullptr);
        ASSERT_NE(buddy->character(), nullptr);
        EXPECT_TRUE(buddy->bubble()->isVisible());
        EXPECT_TRUE(buddy->character()->isVisible());
        EXPECT_FLOAT_EQ(buddy->bubble()->scaleX(), 1);
        if (c.phrases.empty()) {
            EXPECT_TRUE(buddy->bubble()->children().empty()) << "an empty bubble";
        } else {
            ASSERT_EQ(buddy->bubble()->children().size(), 1u);
            auto* label = dynamic_cast<eng::LabelBMFont*>(buddy->bubble()->children()[0]);
            ASSERT_NE(label, nullptr);
            // Which phrase is picked is left open: any entry of the list will do, so the test does
            // not depend on the draw.
            EXPECT_NE(std::find(c.phrases.begin(), c.phrases.end(), label->string()), c.phrases.end());
        }
        buddy->removeFromParent();
    }
}

TEST_F(FQBuddyTest, EachEntryEndsOnTheDocumentPlaceAfterItsFrames) {
    const eng::Vec2 offset(-20, 10);
    // On a tall screen too: the slides are distances, so they land where they began to count.
    for (const float height : {480.0f, 568.0f}) {
        // The shared instance is dropped before the screen changes, so the new height does not
        // meet one set up for the old.
        FQUtil::destroyInstance();
        // The frame is twice the design size both ways, for example 640 by 1136 for 320 by 568, so
        // ExactFit scales both axes by 2 and distorts nothing.
        director().setFrameSize({640, 2 * height});
        director().setDesignResolutionSize(320, height, eng::ResolutionPolicy::ExactFit);
        // Filled in by the first style of each height and compared with by the others, so
        // BUDDY_IN_APPEAR has to come first in the loop.
        eng::Vec2 home;
        for (int style = BUDDY_IN_APPEAR; style <= BUDDY_IN_FADE; ++style) {
            SCOPED_TRACE(std::to_string(height) + " high, style " + std::to_string(style));
            FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, false, true, static_cast<FQBuddyStyleIn>(style),
                                  BUDDY_OUT_HIDE, offset);
            lh::LevelSprite* character = buddy->character();
            ASSERT_NE(character, nullptr);
            // Read before any frame has run: show() has to leave the character at the start of its
            // entry already, or it would flash up at its final place.
            const eng::Vec2 start = character->position();
            // The loader stretches the document's places over a tall screen; the character that
            // just appears marks the place there.
            if (style == BUDDY_IN_APPEAR)
                home = height == 480 ? documentPosition(buddy, character->uniqueName()) + offset : start;
            // Coming from below starts 600 under the final place, coming from the right 400 beside
            // it. The other two styles start on the spot.
            const eng::Vec2 expectedStart = style == BUDDY_IN_FROM_BELOW   ? home + eng::Vec2(0, -600)
                                            : style == BUDDY_IN_FROM_RIGHT ? home + eng::Vec2(400, 0)
                                                                           : home;
            EXPECT_NEAR(start.x, expectedStart.x, 1e-3);
            EXPECT_NEAR(start.y, expectedStart.y, 1e-3);
            EXPECT_EQ(character->opacity(), style == BUDDY_IN_FADE ? 0 : 255);
            // An entry lasts 42 frames. Stopping one short checks that a slide or fade has not
            // ended early, and the single step below that it ends on time.
            step(41);
            if (style == BUDDY_IN_FADE) {
                EXPECT_LT(character->opacity(), 255);
            }
            if (style == BUDDY_IN_FROM_BELOW || style == BUDDY_IN_FROM_RIGHT) {
                EXPECT_NE(character->position(), home);
            }
            step();
            EXPECT_NEAR(character->position().x, home.x, 1e-3);
            EXPECT_NEAR(character->position().y, home.y, 1e-3);
            EXPECT_EQ(character->opacity(), 255);
            // The bubble pops up once the character is in, or at once when it just appears.
            if (style != BUDDY_IN_APPEAR) step(15);
            EXPECT_FLOAT_EQ(buddy->bubble()->scaleX(), 1);
            buddy->removeFromParent();
        }
    }
}

TEST_F(FQBuddyTest, EachExitEndsWhereItsStyleSaysThenTheLayerGoes) {
    for (int style = BUDDY_OUT_HIDE; style <= BUDDY_OUT_FADE; ++style) {
        SCOPED_TRACE(style);
        FQBuddy* buddy =
            show(BUDDY_SAY_GREETING, 0, true, true, BUDDY_IN_APPEAR, static_cast<FQBuddyStyleOut>(style));
        // Entry and bubble have to be over first, so that home is a resting place and the bubble's
        // later scale of 0 is the exit's doing.
        stepSeconds(1);
        lh::LevelSprite* character = buddy->character();
        ASSERT_NE(character, nullptr);
        const eng::Vec2 home = character->position();
        buddy->closeBuddyWithFQButton("");
        step(); // the exit starts on the next frame
        // The character's own exit is over within 30 frames, but the layer stays for 12 more, so
        // the end state can be read before it goes.
        step(30);
        const eng::Vec2 expected = style == BUDDY_OUT_DOWN    ? home + eng::Vec2(0, -600)
                                   : style == BUDDY_OUT_RIGHT ? home + eng::Vec2(400, 0)
                                                              : home;
        EXPECT_NEAR(character->position().x, expected.x, 1e-3);
        EXPECT_NEAR(character->position().y, expected.y, 1e-3);
        // Hiding switches visibility off and leaves the opacity at 255, while fading brings the
        // opacity to 0 and leaves the sprite visible.
        EXPECT_EQ(character->isVisible(), style != BUDDY_OUT_HIDE);
        EXPECT_EQ(character->opacity(), style == BUDDY_OUT_FADE ? 0 : 255);
        EXPECT_FLOAT_EQ(buddy->bubble()->scaleX(), 0);
        EXPECT_TRUE(onScreen(buddy));
        step(12);
        EXPECT_FALSE(onScreen(buddy));
    }
    FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, false, true);
    // Called directly, removeBuddy() does not have the one-frame wait that closing by button has.
    buddy->removeBuddy();
    EXPECT_FALSE(buddy->character()->isVisible()) << "hidden at once, not on the next frame";
}

TEST_F(FQBuddyTest, RandomStylesAreDrawnFromOneToFour) {
    // The draw differs from buddy to buddy, so twenty of them give a value outside the range
    // several chances to show.
    for (int i = 0; i < 20; ++i) {
        FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, false, true, BUDDY_IN_RANDOM, BUDDY_OUT_RANDOM);
        EXPECT_GE(buddy->styleIn(), BUDDY_IN_APPEAR);
        EXPECT_LE(buddy->styleIn(), BUDDY_IN_FADE);
        EXPECT_GE(buddy->styleOut(), BUDDY_OUT_HIDE);
        EXPECT_LE(buddy->styleOut(), BUDDY_OUT_FADE);
        buddy->removeFromParent();
    }
}

TEST_F(FQBuddyTest, TheDocumentHoldsEveryCharacterAndBothBubblesHidden) {
    FQBuddy* buddy = show(BUDDY_SAY_GREETING, 0, false, true);
    for (const char* name : {"bb_character1", "bb_character2", "bb_character3", "bb_character4",
                             "bb_character5", "bb_bubble2"}) {
        SCOPED_TRACE(name);
        lh::LevelSprite* sprite = buddy->loader->spriteWithUniqueName(name);
        ASSERT_NE(sprite, nullptr);
        // One comparison for both cases: the character in use must be visible and the rest hidden,
        // without the test knowing which was picked.
        EXPECT_EQ(sprite->isVisible(), sprite == buddy->character());
    }
}

TEST_F(FQBuddyTest, AMissingDocumentLeavesAnEmptyLayerThatStillLeaves) {
    // With no search paths the buddy's document cannot be found. This has to come before show(),
    // which loads it.
    eng::FileUtils::getInstance()->setSearchPaths({});
    FQBuddy* buddy = show(BUDDY_SAY_GREETING, 1, false, true);
    EXPECT_EQ(buddy->character(), nullptr);
    EXPECT_EQ(buddy->bubble(), nullptr);
    EXPECT_TRUE(log().contains("FQBuddy: uniqueName bb_bubble1 not found"));
    // The lifetime of 1 s plus the exit of 0.7 s ends before 1.8 s, so the exit must run its
    // course without a character or a bubble.
    stepSeconds(1.8f);
    EXPECT_FALSE(onScreen(buddy));
}

} // namespace
