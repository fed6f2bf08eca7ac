// The marquee: finding its bulbs, the lit frames its patterns step through, the random draw that
// never repeats, one pattern on request, and the loader's pause.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FQFramework.x9/effects/FQLightBulbs.h"
#include "FQFramework.x9/util/FQMath.h"
#include "common/SceneTest.h"
#include "engine/Scene.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"

namespace {

using Lit = std::set<int>;

// Builds a marquee from a level description made in memory, so each test chooses how many bulbs
// there are and how they are named. The tests then step frames and read the lit bulbs from the
// sprites' current frames and the pattern from the state machine. Frame 1 of a bulb counts as lit.
class FQLightBulbsTest : public rvtest::SceneTest {
protected:
    // Bulbs named "bulb1", "bulb2", ... for the given numbers, in a row.
    FQLightBulbs* make(int count, const std::string& format = "bulb%d", std::vector<int> numbers = {}) {
        // A list of numbers takes the place of count, which is then not read: make(3, "bulb%d",
        // {1, 2, 4, 5}) builds four sprites.
        if (numbers.empty())
            for (int i = 1; i <= count; ++i)
                numbers.push_back(i);
        lh::LevelDescription level;
        level.fileName = "bulbs.plhs";
        for (int i : numbers) {
            lh::NodeDescription bulb;
            // The sprites keep this name whatever the format is, so a format such as "lamp%d" is
            // valid but matches none of them.
            bulb.uniqueName = "bulb" + std::to_string(i);
            bulb.document = bulbDocument;
            bulb.sheet = bulbSheet;
            bulb.picture = bulbPicture;
            bulb.position = {20.0f * static_cast<float>(i), 240};
            level.layers.push_back(bulb);
        }
        loader = lh::LevelLoader::createWithDescription(level);
        eng::Scene* scene = eng::Scene::create();
        // The sprites go into the scene first, so that they are there when the marquee looks them
        // up by name.
        loader->addObjectsWithWorld(nullptr, scene);
        FQLightBulbs* bulbs = FQLightBulbs::initWithLoader(loader.get(), format);
        scene->addChild(bulbs);
        run(scene);
        return bulbs;
    }
    // Holds indexes from 0, so the sprite "bulb1" appears as 0.
    static Lit lit(const FQLightBulbs* bulbs) {
        Lit on;
        for (std::size_t i = 0; i < bulbs->bulbs().size(); ++i)
            if (bulbs->bulbs()[i]->currentFrame() == 1) on.insert(static_cast<int>(i));
        return on;
    }
    // The lit sets one after another, each change once, over `frames` frames.
    std::vector<Lit> changes(const FQLightBulbs* bulbs, int frames) {
        // Starts with the present state, which is why expected lists begin with the empty set of
        // an unlit marquee.
        std::vector<Lit> seen{lit(bulbs)};
        for (int f = 0; f < frames; ++f) {
            step();
            if (lit(bulbs) != seen.back()) seen.push_back(lit(bulbs));
        }
        return seen;
    }
    std::string state(const FQLightBulbs* bulbs) { return bulbs->machine()->getCurrentStateName(); }

    eng::RefPtr<lh::LevelLoader> loader;
    // The defaults name a sheet that has the bulb frames. A test that wants another must set these
    // before make().
    std::string bulbDocument = "dl.pshs", bulbSheet = "dl", bulbPicture = "dl_bulb0";
};

TEST_F(FQLightBulbsTest, BulbsAreFoundUpToTheFirstMissingNumber) {
    // The search stops at the missing 3, so bulbs 4 and 5 are not found although they exist.
    EXPECT_EQ(make(3, "bulb%d", {1, 2, 4, 5})->bulbCount(), 2);
}

TEST_F(FQLightBulbsTest, AFormatThatIsNotOneIntegerConversionFindsNoBulbs) {
    for (const char* format :
         {"bulb", "bulb%s", "bulb%d%d", "bulb%n", "bulb%ld", "bulb%*d", "bulb%1$d", "bulb%"}) {
        SCOPED_TRACE(format);
        // Cleared in each round, so the count of 1 below belongs to this format alone.
        log().clear();
        FQLightBulbs* bulbs = make(4, format);
        EXPECT_EQ(bulbs->bulbCount(), 0);
        EXPECT_EQ(log().count("FQLightBulbs: bulb name format"), 1);
        // A marquee without bulbs has to accept being started and run for a second.
        bulbs->startPatterns();
        stepSeconds(1);
    }
    EXPECT_TRUE(FQLightBulbs::isValidNameFormat("bulb%d"));
    // A doubled percent sign is plain text and a width is allowed, so this format gives "100%
    // bulb001" for 1.
    EXPECT_TRUE(FQLightBulbs::isValidNameFormat("100%% bulb%03d"));
}

TEST_F(FQLightBulbsTest, NoSpriteForTheFirstNumberGivesAnEmptyMarqueeThatStillRuns) {
    FQLightBulbs* bulbs = make(4, "lamp%d");
    EXPECT_EQ(bulbs->bulbCount(), 0);
    bulbs->startPatterns();
    for (int pattern = 1; pattern <= FQLightBulbs::kPatterns; ++pattern) {
        // Each pattern gets half a second, enough for several steps, so whatever it works out from
        // the number of bulbs has to cope with 0.
        bulbs->runPattern(pattern, true);
        step(30);
    }
}

TEST_F(FQLightBulbsTest, BulbsOfASheetWithoutTheBulbFramesAreLoggedOnceAndStayAsTheyAre) {
    bulbDocument = "gp.pshs";
    bulbSheet = "gp";
    bulbPicture = "fixPt";
    FQLightBulbs* bulbs = make(3);
    EXPECT_EQ(bulbs->bulbCount(), 3);
    // One line for each of the three bulbs, written while the marquee is being made.
    EXPECT_EQ(log().count("has no animation \"lightBulb\""), 3);
    bulbs->runPattern(14, false);
    stepSeconds(2);
    bulbs->stopPatterns();
    EXPECT_EQ(log().count("setFrame"), 0) << "no line for every step";
}

TEST_F(FQLightBulbsTest, FillAndClearLightsTheBulbsInOrderThenUnlightsThemAndStops) {
    FQLightBulbs* bulbs = make(10);
    EXPECT_EQ(state(bulbs), "fsmStopPattern");
    bulbs->runPattern(14, true);
    EXPECT_EQ(state(bulbs), "fsmFillAndClear");
    // The 21 sets expected: unlit, ten that grow from {0} to all, and ten that shrink from the
    // front, the last two being {9} and the empty set.
    std::vector<Lit> expected{{}};
    Lit on;
    for (int i = 0; i < 10; ++i) {
        on.insert(i);
        expected.push_back(on);
    }
    for (int i = 0; i < 10; ++i) {
        on.erase(i);
        expected.push_back(on);
    }
    std::vector<Lit> seen{lit(bulbs)};
    std::vector<int> changedAt;
    int f = 0;
    // There are 20 changes of at most 7 frames each, so 140 frames are enough. The counter goes up
    // before the test, so on leaving the loop f is one more than the frames stepped.
    while (++f <= 20 * 7 && seen.size() < expected.size()) {
        step();
        if (lit(bulbs) != seen.back()) {
            seen.push_back(lit(bulbs));
            changedAt.push_back(f);
        }
    }
    EXPECT_EQ(seen, expected);
    for (std::size_t i = 1; i < changedAt.size(); ++i)
        EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 6, 1)
            << "a step every 0.1 s, give or take a frame of rounding";
    const float duration = bulbs->patternDuration();
    EXPECT_GE(duration, 8);
    EXPECT_LE(duration, 12);
    const int end = static_cast<int>(duration * 60);
    // As f is one ahead, this stops 3 frames before the end. With 8 s, end is 480: after 120
    // frames f is 121, and 357 more make 477.
    step(end - f - 2);
    EXPECT_EQ(state(bulbs), "fsmFillAndClear");
    // Goes one frame past the end, where a pattern asked for once must stop and leave the bulbs
    // dark.
    step(4);
    EXPECT_EQ(state(bulbs), "fsmStopPattern");
    EXPECT_EQ(lit(bulbs), Lit{});
}

TEST_F(FQLightBulbsTest, PatternsLightTheirBulbsInTheirOrder) {
    struct Case {
        int pattern;
        int bulbs;
        // Only the beginning of the pattern, the unlit start included. For 17 with 8 bulbs, light
        // spreads from the middle pair {3, 4} to all, then the middle goes dark first.
        std::vector<Lit> changes;
    };
    const std::vector<Case> cases = {
        {15, 4, {{}, {3}, {2, 3}, {1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0}, {}}},
        {7, 5, {{}, {4}, {3}, {2}, {1}, {0}, {1}, {2}, {3}, {4}, {3}}},
        {8, 8, {{}, {0, 2, 4, 6}, {1, 3, 5, 7}, {0, 2, 4, 6}, {1, 3, 5, 7}}},
        {17, 8, {{}, {3, 4}, {2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 5, 6, 7}}},
        {18, 8, {{}, {0, 7}, {0, 1, 6, 7}, {0, 1, 2, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}}},
        {11, 4, {{}, {1, 3}, {0, 2}, {1, 3}}},
        {12, 6, {{}, {3, 4, 5}, {0, 1, 2}}},
        {13, 8, {{}, {2, 3, 6, 7}, {0, 1, 4, 5}}},
        {10, 3, {{}, {0, 1, 2}, {}}},
        {20, 3, {{}, {0, 1, 2}, {}, {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        FQLightBulbs* bulbs = make(c.bulbs);
        bulbs->runPattern(c.pattern, true);
        std::vector<Lit> seen = changes(bulbs, 60 * 8);
        // The pattern goes on after the listed sets, so the rest is cut off. If too few changes
        // were seen, the list stays short and the comparison fails.
        seen.resize(std::min(seen.size(), c.changes.size()));
        EXPECT_EQ(seen, c.changes);
    }
}

TEST_F(FQLightBulbsTest, TheOneLightLoopsMoveARunOfTheDrawnLength) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        FQLightBulbs* bulbs = make(6);
        bulbs->runPattern(reverse ? 4 : 1, true);
        const int k = bulbs->runLength();
        ASSERT_GE(k, 1);
        // With six bulbs at most five are lit, since a run of all six would not be seen to move.
        ASSERT_LE(k, 5);
        const std::vector<Lit> seen = changes(bulbs, 60 * 2);
        // Three steps after the unlit start are read by index below, so they have to exist.
        ASSERT_GE(seen.size(), 4u);
        for (int step = 0; step < 3; ++step) {
            Lit run;
            for (int i = 0; i < k; ++i)
                run.insert(reverse ? 5 - (step + i) % 6 : (step + i) % 6);
            EXPECT_EQ(seen[static_cast<std::size_t>(step) + 1], run);
        }
    }
}

TEST_F(FQLightBulbsTest, RandomPatternsNeverRepeatAndRunEightToTwelveSeconds) {
    // A fixed seed makes the draws the same in each run of the test.
    FQMath::setSeed(7);
    FQLightBulbs* first = make(8);
    FQLightBulbs* second = FQLightBulbs::initWithLoader(loader.get(), "bulb%d");
    first->parent()->addChild(second);
    first->startPatterns();
    second->startPatterns();
    EXPECT_NE(second->patternNumber(), first->patternNumber()) << "the last draw is shared by every marquee";
    EXPECT_EQ(FQLightBulbs::lastDrawnPattern(), second->patternNumber());
    // Both marquees use the same sprites and share the last draw, so only the first may go on from
    // here.
    second->removeFromParent();
    // A repeat would show as one pattern running past 12 s.
    std::vector<int> drawn{first->patternNumber()};
    std::vector<int> lengths;
    int frames = 0;
    // Even at 12 s apiece, 150 s hold twelve whole patterns. The one still running at the end gets
    // no length.
    for (int f = 0; f < 60 * 150; ++f) {
        step();
        ++frames;
        if (first->patternNumber() != drawn.back()) {
            lengths.push_back(frames);
            frames = 0;
            drawn.push_back(first->patternNumber());
        }
    }
    ASSERT_GE(drawn.size(), 12u);
    for (int pattern : drawn) {
        EXPECT_GE(pattern, 1);
        EXPECT_LE(pattern, FQLightBulbs::kDrawnPatterns);
    }
    for (int length : lengths) {
        EXPECT_GE(length, 8 * 60);
        // The two extra frames allow for rounding in the summed frame times and for the frame in
        // which the change is seen.
        EXPECT_LE(length, 12 * 60 + 2);
    }
}

TEST_F(FQLightBulbsTest, APatternAskedForIsNotRememberedAsDrawn) {
    FQLightBulbs* bulbs = make(8);
    bulbs->startPatterns();
    const int drawn = FQLightBulbs::lastDrawnPattern();
    // The number asked for differs from the one drawn, as otherwise remembering it by mistake
    // would not show.
    bulbs->runPattern(drawn == 5 ? 6 : 5, false);
    EXPECT_EQ(FQLightBulbs::lastDrawnPattern(), drawn);
}

TEST_F(FQLightBulbsTest, FastFlashRunsTwoSecondsThenRandomPatternsFollow) {
    FQLightBulbs* bulbs = make(6);
    bulbs->runPattern(20, false);
    int flips = 0;
    Lit last = lit(bulbs);
    for (int f = 0; f < 118; ++f) {
        step();
        const Lit now = lit(bulbs);
        EXPECT_TRUE(now.empty() || now.size() == 6u) << "every bulb alike";
        if (now != last) ++flips;
        last = now;
    }
    // 0.05 s is three frames, or four when the summed frame times fall just short.
    EXPECT_GE(flips, 29);
    // At four frames a flip, 118 frames hold 29 flips. At three they hold 39, with one to spare
    // for where the first falls.
    EXPECT_LE(flips, 40);
    EXPECT_EQ(state(bulbs), "fsmFlashAllFast");
    // Two seconds are 120 frames, so this goes from 118 to 122, past the end.
    step(4);
    EXPECT_NE(state(bulbs), "fsmFlashAllFast");
    EXPECT_GE(bulbs->patternNumber(), 1);
    EXPECT_LE(bulbs->patternNumber(), FQLightBulbs::kDrawnPatterns);
}

TEST_F(FQLightBulbsTest, OneRandomPatternOnceThenStop) {
    FQLightBulbs* bulbs = make(8);
    // Asking for 0 means a random pattern, so the number has to be read back to know which state
    // to expect.
    bulbs->runPattern(0, true);
    const int pattern = bulbs->patternNumber();
    EXPECT_GE(pattern, 1);
    EXPECT_LE(pattern, FQLightBulbs::kDrawnPatterns);
    EXPECT_EQ(state(bulbs), FQLightBulbs::stateForPattern(pattern));
    // Just past the longest possible pattern of 12 s, so it is over whatever length was drawn.
    stepSeconds(12.1f);
    EXPECT_EQ(state(bulbs), "fsmStopPattern");
    EXPECT_EQ(lit(bulbs), Lit{});
}

TEST_F(FQLightBulbsTest, APatternNumberOutOfRangeRestsUnlitUntilStopped) {
    FQLightBulbs* bulbs = make(8);
    bulbs->runPattern(21, false);
    EXPECT_EQ(state(bulbs), "fsmStartPattern");
    EXPECT_EQ(log().count("FQLightBulbs: no pattern 21"), 1);
    stepSeconds(1);
    EXPECT_EQ(lit(bulbs), Lit{});
    // Neither call gets the machine out of this state, because both ask for the state it is
    // already in. stopPatterns() has to move it away first, after which the same request works.
    bulbs->startPatterns();
    bulbs->runPattern(14, true);
    EXPECT_EQ(state(bulbs), "fsmStartPattern") << "the machine is already in that state";
    bulbs->stopPatterns();
    EXPECT_EQ(state(bulbs), "fsmStopPattern");
    bulbs->runPattern(14, true);
    EXPECT_EQ(state(bulbs), "fsmFillAndClear");
}

TEST_F(FQLightBulbsTest, APausedLoaderFreezesTheLightsAndThePatternsTime) {
    FQLightBulbs* bulbs = make(10);
    bulbs->runPattern(14, true);
    stepSeconds(0.35f);
    const Lit before = lit(bulbs);
    loader->setPaused(true);
    // Longer than any pattern lasts, so if its time went on during the pause, the state would have
    // changed.
    stepSeconds(15);
    EXPECT_EQ(lit(bulbs), before);
    EXPECT_EQ(state(bulbs), "fsmFillAndClear");
    loader->setPaused(false);
    stepSeconds(0.2f);
    // Filling ten bulbs takes about a second and only 0.55 s have counted, so the lights are still
    // increasing and a larger set means the pattern went on.
    EXPECT_GT(lit(bulbs).size(), before.size());
}

} // namespace
