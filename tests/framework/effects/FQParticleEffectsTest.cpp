// The particle effects: each places itself, runs its time and is gone afterwards (no node, no
// scheduled call, no action), also when its particle files are missing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "FQFramework.x9/effects/FQParticleFirework.h"
#include "FQFramework.x9/effects/FQParticleGemDust.h"
#include "FQFramework.x9/effects/FQParticleLightning.h"
#include "FQFramework.x9/effects/FQParticleRectStarTransition.h"
#include "FQFramework.x9/effects/FQParticleSmoke.h"
#include "FQFramework.x9/util/FQMath.h"
#include "common/SceneTest.h"
#include "common/TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "leveldoc/LevelSprite.h"

namespace {

// Gives each test a scene with one empty layer. The tests add effects directly to that layer, so
// an empty child list means that the effect has removed itself.
class FQParticleEffectsTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        run(scene);
    }
    // Nothing of the effect is left running: off the layer, nothing scheduled, no action on it
    // or on anything it made.
    static bool finished(const eng::Node* node) {
        // Walks the node's whole subtree, since an effect may hand its actions to the nodes it
        // makes. One running action at any depth makes the result false; a node without children
        // is judged by its own count alone.
        if (node->runningActionCount() != 0) return false;
        for (const eng::Node* child : node->children())
            if (!finished(child)) return false;
        return true;
    }
    int particleSystems() const {
        int count = 0;
        // Looks exactly two levels down, at the children of the effects on the layer. A particle
        // system placed straight on the layer, or deeper inside an effect, is not counted.
        for (const eng::Node* child : layer->children())
            for (const eng::Node* part : child->children())
                count += dynamic_cast<const eng::ParticleSystem*>(part) != nullptr;
        return count;
    }

    // Not an owning pointer: the scene holds the layer as its child, so it is valid only while
    // that scene lives.
    eng::Layer* layer = nullptr;
};

// Both times are seconds counted from the start of the effect, not from each other. They bracket
// the removal: the effect must still be on the layer at stillThereAt and be off it at goneBy.
struct TimedCase {
    const char* name;
    std::function<eng::Node*(eng::Node* layer)> start;
    float stillThereAt;
    float goneBy;
    // Cases that name no scheduled call keep this default, which makes the check for a leftover
    // call pass trivially.
    std::function<bool(eng::Node*)> scheduled = [](eng::Node*) { return false; };
};

// The cast is unchecked, so T must be the very class that the case's start function creates.
template <class T> std::function<bool(eng::Node*)> scheduledPlay() {
    return [](eng::Node* node) { return static_cast<T*>(node)->isScheduled(&T::playEffect); };
}

std::vector<TimedCase> timedCases() {
    return {
        {"rectangle transition 0.5 s",
         [](eng::Node* layer) -> eng::Node* {
             auto* e = FQParticleRectStarTransition::initWithType(1, eng::Rect(60, 200, 200, 40));
             e->setDuration(0.5f);
             layer->addChild(e, 90);
             // With a duration of 0.5 s, the window from 3.45 to 3.6 s expects the effect to stay
             // about 3 s longer than its duration. Gem dust gets about 4 s more in the same way,
             // while smoke goes at its duration.
             e->startEffect();
             return e;
         },
         3.45f, 3.6f, scheduledPlay<FQParticleRectStarTransition>()},
        {"gem dust 1 s",
         [](eng::Node* layer) -> eng::Node* {
             auto* e = FQParticleGemDust::node();
             e->setDuration(1);
             e->setFromPos({40, 40});
             e->setToPos({280, 440});
             layer->addChild(e);
             e->startEffect();
             return e;
         },
         4.9f, 5.1f},
        {"smoke 1 s",
         [](eng::Node* layer) -> eng::Node* {
             auto* e = FQParticleSmoke::node();
             e->setDuration(1);
             e->setPosition(160, 240);
             layer->addChild(e);
             e->startEffect();
             return e;
         },
         0.95f, 1.15f, scheduledPlay<FQParticleSmoke>()},
        {"firework 3 s",
         [](eng::Node* layer) -> eng::Node* {
             auto* e = FQParticleFirework::node();
             e->setDuration(3);
             layer->addChild(e);
             e->startEffect();
             return e;
         },
         4.95f, 6.0f, scheduledPlay<FQParticleFirework>()},
        {"lightning 0.3 s after 0.2 s",
         [](eng::Node* layer) -> eng::Node* {
             auto* e = FQParticleLightning::node();
             layer->addChild(e);
             // The bolt has no startEffect call: this init starts it, so it comes after addChild.
             // Delay and duration add up to 0.2 + 0.3 = 0.5 s, the middle of the window from 0.45
             // to 0.55 s.
             e->initWithPointDelayDuration({100, 100}, {200, 300}, 0.2f, 0.3f);
             return e;
         },
         0.45f, 0.55f},
    };
}

TEST_F(FQParticleEffectsTest, EveryTimedEffectIsGoneAfterItsTime) {
    // The pass with files has to come first, because emptying the search paths is not undone
    // inside the test.
    for (const bool filesMissing : {false, true}) {
        if (filesMissing) eng::FileUtils::getInstance()->setSearchPaths({});
        for (const TimedCase& c : timedCases()) {
            SCOPED_TRACE(std::string(c.name) + (filesMissing ? ", files missing" : ""));
            // Holds a reference of its own, so that the effect can still be questioned after the
            // layer has let go of it.
            eng::RefPtr<eng::Node> effect = c.start(layer);
            stepSeconds(c.stillThereAt);
            EXPECT_EQ(effect->parent(), layer) << "a missing file leaves nothing to see, not less time";
            // Steps only the rest of the window; for the rectangle transition that is 3.6 - 3.45 =
            // 0.15 s.
            stepSeconds(c.goneBy - c.stillThereAt);
            EXPECT_EQ(effect->parent(), nullptr);
            EXPECT_FALSE(c.scheduled(effect.get()));
            EXPECT_TRUE(finished(effect.get()));
            // Also guards the next case, which starts on the same layer.
            EXPECT_TRUE(layer->children().empty());
        }
    }
    // One line for each missing file, however many systems the effect makes from it.
    for (const char* file :
         {"RectStarTransition.plist", "gemDust.plist", "smoke.plist", "fireworkTail.plist"}) {
        SCOPED_TRACE(file);
        // The log is not cleared between the two passes, so a count of 1 also says that the pass
        // with files logged nothing about them.
        EXPECT_EQ(log().count(file), 1);
    }
}

TEST_F(FQParticleEffectsTest, ARectangleTransitionWithoutDurationStays) {
    auto* e = FQParticleRectStarTransition::initWithType(1, eng::Rect(60, 200, 200, 40));
    layer->addChild(e);
    // A duration of -1 means no limit. The 20 s stepped below are far beyond the 3.6 s by which
    // the same effect with 0.5 s is gone.
    EXPECT_EQ(e->getDuration(), -1);
    e->startEffect();
    stepSeconds(20);
    EXPECT_EQ(e->parent(), layer);
    e->stopEffect();
    // Only the layer is asked here, since stopEffect takes the effect off it at once and `e` holds
    // no reference.
    EXPECT_TRUE(layer->children().empty());
}

// The rectangle starts at (60, 200) and measures 200 by 40, so its centre is (60 + 100, 200 + 20)
// = (160, 220) and its vertical edges lie at x = 60 and x = 260.
TEST_F(FQParticleEffectsTest, TheRectangleTransitionSweepsFromTheCentreToBothEdges) {
    auto* e = FQParticleRectStarTransition::initWithType(1, eng::Rect(60, 200, 200, 40));
    e->setDuration(0.5f);
    layer->addChild(e);
    e->startEffect();
    ASSERT_EQ(e->children().size(), 2u);
    for (eng::Node* child : e->children())
        EXPECT_EQ(child->position(), eng::Vec2(160, 220));
    stepSeconds(0.5f);
    // The order of the children matters: the first one sweeps left, the second one right.
    EXPECT_NEAR(e->children()[0]->position().x, 60, 1e-3);
    EXPECT_NEAR(e->children()[1]->position().x, 260, 1e-3);
    auto* stars = dynamic_cast<eng::ParticleSystem*>(e->children()[0]);
    ASSERT_NE(stars, nullptr);
    // Half the rectangle's height of 40, so the stars spread 20 up and 20 down from the middle
    // line and fill it from top to bottom.
    EXPECT_EQ(stars->settings().positionVariance, eng::Vec2(0, 20));
    EXPECT_FLOAT_EQ(stars->duration(), 0.5f);
}

TEST_F(FQParticleEffectsTest, ABoltReachesFromOnePointToTheOther) {
    struct Case {
        eng::Vec2 from, to;
        float scale, rotation;
    };
    // A bolt of length 246 has scale 1, so the second one, 133 - 10 = 123 long, needs 0.5.
    // Rotation is 0 for straight up and 90 for a bolt pointing right.
    for (const Case& c : {Case{{0, 0}, {0, 246}, 1, 0}, Case{{10, 10}, {133, 10}, 0.5f, 90}}) {
        auto* e = FQParticleLightning::node();
        layer->addChild(e);
        e->initWithPointDuration(c.from, c.to, 0.5f);
        ASSERT_NE(e->bolt(), nullptr);
        EXPECT_FLOAT_EQ(e->bolt()->scaleX(), c.scale);
        EXPECT_NEAR(e->bolt()->rotation(), c.rotation, 1e-3);
        EXPECT_EQ(e->bolt()->position(), c.from);
        // The anchor is the middle of the lower edge. It sits on the starting point, so turning
        // and scaling leave that end in place.
        EXPECT_EQ(e->bolt()->anchorPoint(), eng::Vec2(0.5f, 0));
        EXPECT_EQ(e->bolt()->numberOfFrames(), 4);
        e->removeFromParent();
    }
}

TEST_F(FQParticleEffectsTest, ABoltWithoutItsPictureIsLoggedOnceAndDrawsNothing) {
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::RefPtr<FQParticleLightning> e = FQParticleLightning::node();
    layer->addChild(e.get());
    e->initWithPointDuration({0, 0}, {0, 246}, 0.5f);
    EXPECT_EQ(e->bolt(), nullptr);
    EXPECT_TRUE(e->children().empty());
    EXPECT_EQ(log().count("lightning"), 1) << "not again for its animation";
    EXPECT_EQ(log().count("setFrame"), 0) << "nor for its frame";
    // Past the 0.5 s duration: the removal must not depend on there being a bolt.
    stepSeconds(0.6f);
    EXPECT_EQ(e->parent(), nullptr);
}

TEST_F(FQParticleEffectsTest, ABoltWithoutDurationGoesOnTheNextFrame) {
    auto* e = FQParticleLightning::node();
    layer->addChild(e);
    e->initWithPoint({0, 0}, {100, 100});
    EXPECT_EQ(e->parent(), layer);
    // `e` is not touched after these steps, as the layer held the only lasting reference to it.
    step(2);
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(FQParticleEffectsTest, FireworkRocketsRiseUntilTheDurationThenBurst) {
    // A fixed seed makes the random choices the same on each run, so the counts below are
    // repeatable.
    FQMath::setSeed(3);
    auto* e = FQParticleFirework::node();
    e->setDuration(3);
    layer->addChild(e);
    e->startEffect();
    int mostAtOnce = 0;
    for (int f = 0; f < 3 * 60; ++f) {
        step();
        // Keeps the peak, because rockets and bursts come and go and a single look could fall
        // between them.
        mostAtOnce = std::max(mostAtOnce, particleSystems());
    }
    EXPECT_GE(mostAtOnce, 2) << "rockets and bursts during the first 3 s";
    // This is 3.9 s after the start. The timed case with the same duration still finds its
    // firework on the layer at 4.95 s, so the plain pointer can be used here.
    stepSeconds(0.9f);
    EXPECT_FALSE(e->isScheduled(&FQParticleFirework::playEffect)) << "no rocket after the duration";
}

TEST_F(FQParticleEffectsTest, AFireworkWithoutItsBurstFilesStillFiresItsRocketsAndLogsEachFileOnce) {
    rvtest::TempDir files;
    std::filesystem::copy_file(std::string(RV_RESOURCES_DIR) + "/particles/fireworkTail.plist",
                               files.path() + "fireworkTail.plist");
    // Only the directory with the copied tail file is searched, so the tails load and the burst
    // files are not found.
    eng::FileUtils::getInstance()->setSearchPaths({files.path()});
    FQMath::setSeed(5);
    eng::RefPtr<FQParticleFirework> e = FQParticleFirework::node();
    e->setDuration(6);
    layer->addChild(e.get());
    e->startEffect();
    int tails = 0;
    for (int f = 0; f < 6 * 60; ++f) {
        step();
        tails = std::max(tails, particleSystems());
    }
    EXPECT_GE(tails, 1);
    for (int i = 1; i <= 3; ++i) {
        const std::string file = "fireworkExplode" + std::to_string(i) + ".plist";
        SCOPED_TRACE(file);
        // At most one, not exactly one: which burst files are asked for depends on the random
        // choice.
        EXPECT_LE(log().count(file), 1);
    }
    // As no file may be logged twice, two lines mean that two different burst files were tried.
    EXPECT_GE(log().count("fireworkExplode"), 2) << "the rockets went on bursting, unseen";
    // Ends 8.9 s after the start, that is 2.9 s after the duration of 6 s.
    stepSeconds(2.9f);
    EXPECT_EQ(e->parent(), nullptr);
}

TEST_F(FQParticleEffectsTest, GemDustFliesToItsEnd) {
    auto* e = FQParticleGemDust::node();
    e->setDuration(1);
    e->setFromPos({40, 40});
    e->setToPos({280, 440});
    layer->addChild(e);
    e->startEffect();
    ASSERT_EQ(e->children().size(), 1u);
    EXPECT_EQ(e->children()[0]->position(), eng::Vec2(40, 40));
    stepSeconds(1);
    // The dust arrives after its 1 s, but the effect stays on the layer for some seconds more, so
    // its child can still be read.
    EXPECT_NEAR(e->children()[0]->position().x, 280, 1e-2);
    EXPECT_NEAR(e->children()[0]->position().y, 440, 1e-2);
}

} // namespace
