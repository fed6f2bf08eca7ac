// The effect manager: the screen shake, the jittering letters, every effect that removes what it
// adds, the call-backs, and the moves that end where the nodes started.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FQFramework.x9/effects/FQEffect.h"
#include "common/SceneTest.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"

namespace {

// Holds one layer in a running scene, to which the tests apply effects directly or through nodes
// they add below it. Effects advance only as the tests step frames, so the usual check reads the
// state just before and just after the moment something should happen.
class FQEffectTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene->addChild(layer_);
        run(scene);
    }
    // Looks for the shake by its tag, so other actions on the layer do not count.
    bool shaking() const { return layer_->actionByTag(FQEffect::kShakeActionTag) != nullptr; }
    static FQEffect* fx() { return FQEffect::sharedManager(); }
    // True when neither the node nor anything below it runs an action. The first one found ends
    // the search.
    static bool finished(const eng::Node* node) {
        if (node->runningActionCount() != 0) return false;
        for (const eng::Node* child : node->children())
            if (!finished(child)) return false;
        return true;
    }

    eng::Layer* layer_ = nullptr;
};

// A node that counts its call-backs.
class Target : public eng::Layer {
public:
    static Target* create() {
        return eng::createAutoreleased(new Target, [](Target* t) { return t->init(); });
    }
    // Counting instead of setting a flag lets the tests tell one call from two.
    void done() { ++calls; }
    int calls = 0;
};

TEST_F(FQEffectTest, AShakeMakesOneMoveMoreThanItsDurationHolds) {
    struct Case {
        float duration;
        int moves;
    };
    // A move takes 0.05 s and there is one more than fits the duration: 0.5 s holds 10, which
    // makes 11, and a duration of 0 still gives 1.
    for (const Case& c : {Case{0.5f, 11}, Case{0, 1}, Case{0.3f, 7}}) {
        SCOPED_TRACE(c.duration);
        FQEffect::sharedManager()->shakeScreen(layer_, 5, c.duration, 0);
        float reach = 0;
        // Eleven moves of 0.05 s are 33 frames. The product is rounded because 0.05 has no exact
        // float value and cutting it off could lose a frame.
        const int frames = static_cast<int>(std::lround(c.moves * 0.05f * 60));
        step(frames - 1);
        EXPECT_TRUE(shaking());
        reach = std::max(std::abs(layer_->position().x), std::abs(layer_->position().y));
        EXPECT_LE(reach, 5);
        // The two steps go from one frame before the end to one after it, so a frame of rounding
        // in the summed times does no harm.
        step(2);
        EXPECT_FALSE(shaking());
        EXPECT_EQ(layer_->position(), eng::Vec2());
    }
}

TEST_F(FQEffectTest, AShakeWaitsForItsDelayAndANewOneRestartsIt) {
    FQEffect::sharedManager()->shakeScreen(layer_, 4, 0.3f, 0.5f);
    stepSeconds(0.4f);
    EXPECT_EQ(layer_->position(), eng::Vec2()) << "still waiting";
    // Stands in for a layer caught away from its place by an earlier shake. The new shake must put
    // it back at the origin at once, before any frame, or the offset would stay.
    layer_->setPosition({3, 3});
    FQEffect::sharedManager()->shakeScreen(layer_, 4, 0.3f, 0);
    EXPECT_EQ(layer_->position(), eng::Vec2());
    // One action means the waiting shake was replaced. Had both been kept, two would run on the
    // same layer.
    EXPECT_EQ(layer_->runningActionCount(), 1u);
    // This reaches 0.8 s after the first call. The first shake, had it survived, would have run
    // from 0.5 s to 0.85 s and would still be going.
    stepSeconds(0.4f);
    EXPECT_FALSE(shaking()) << "the new shake ends 0.35 s after it began, not 0.5 s later";
    EXPECT_EQ(layer_->position(), eng::Vec2());
}

TEST_F(FQEffectTest, LettersJitterAroundTheirPlacesAndRepeatTheirOwnSteps) {
    eng::LabelBMFont* label = eng::LabelBMFont::create("Go on!", "white.fnt");
    ASSERT_NE(label, nullptr);
    layer_->addChild(label);
    // The places have to be noted before jumpyText() starts, since the jitter is measured from
    // them.
    std::vector<eng::Vec2> home;
    for (eng::Node* letter : label->children())
        home.push_back(letter->position());
    // Without letters the loops below would check nothing and pass.
    ASSERT_FALSE(home.empty());
    fx()->jumpyText(label);
    std::vector<eng::Vec2> firstCycle;
    // Three steps take 18 frames, so 36 frames are two full rounds.
    for (int f = 1; f <= 36; ++f) {
        step();
        for (std::size_t i = 0; i < home.size(); ++i) {
            const eng::Vec2 p = label->children()[i]->position();
            EXPECT_LE(std::abs(p.x - home[i].x), 1 + 1e-3);
            EXPECT_LE(std::abs(p.y - home[i].y), 2 + 1e-3);
        }
        // The end of the first round, kept for comparison with frame 36. Steps drawn anew in each
        // round would leave the letters elsewhere.
        if (f == 18)
            for (eng::Node* letter : label->children())
                firstCycle.push_back(letter->position());
    }
    for (std::size_t i = 0; i < home.size(); ++i) {
        EXPECT_NEAR(label->children()[i]->position().x, firstCycle[i].x, 1e-3)
            << "the same three steps again";
        EXPECT_NEAR(label->children()[i]->position().y, firstCycle[i].y, 1e-3);
        // The repeat goes on without end, so each letter still has its action after two rounds.
        EXPECT_EQ(label->children()[i]->runningActionCount(), 1u);
    }
    eng::LabelBMFont* empty = eng::LabelBMFont::create("", "white.fnt");
    fx()->jumpyText(empty);
    EXPECT_EQ(empty->runningActionCount(), 0u);
    // A null label has to be accepted without effect.
    fx()->jumpyText(nullptr);
}

TEST_F(FQEffectTest, EveryEffectRemovesWhatItAddsWhenItIsDone) {
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> start;
        // The time, counted after the first frame, by which the effect must have removed
        // everything it added.
        float seconds;
    };
    // Both scene covers are started with a null call-back, so they have to clear up without one.
    const std::vector<Case> cases = {
        {"scene enter", [](eng::Node* n) { fx()->sceneEnterEffectWithTarget(n, nullptr); }, 2.5f},
        {"scene exit", [](eng::Node* n) { fx()->sceneExitEffectWithTarget(n, nullptr); }, 5.4f},
        {"pop-up score",
         [](eng::Node* n) {
             fx()->showPopUpScore(n, {100, 100}, 120, 0.3f);
         },
         1.8f},
        {"tile destroyed",
         [](eng::Node* n) {
             fx()->tileDestory(n, {100, 100});
         },
         4},
        {"bomb",
         [](eng::Node* n) {
             fx()->bomb(n, {100, 100});
         },
         4},
        {"super",
         [](eng::Node* n) {
             fx()->effectSuper(n, {100, 100});
         },
         1.2f},
        {"short laser",
         [](eng::Node* n) {
             fx()->shootLaserOnNode(n, {100, 100}, {110, 110}, 0.1f, 0.4f);
         },
         0.6f},
        {"long laser",
         [](eng::Node* n) {
             // The ends are about 549 apart, against 14 for the short laser, yet both get the same
             // limit of 0.6 s: length must not make a laser last longer.
             fx()->shootLaserOnNode(n, {0, 0}, {300, 460}, 0.1f, 0.4f);
         },
         0.6f},
        {"lightning",
         [](eng::Node* n) {
             fx()->lightning(n, {0, 0}, {100, 100}, 0.2f, 0.3f);
         },
         0.6f},
        {"worm hole",
         [](eng::Node* n) {
             fx()->wormHole(n, {160, 240}, 0.2f);
         },
         4.2f},
        {"gem dust",
         [](eng::Node* n) {
             fx()->gemDust(n, {10, 10}, {300, 400});
         },
         5.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every effect gets a node of its own, so what one leaves behind cannot be taken for the
        // work of another.
        eng::Node* node = eng::Node::create();
        layer_->addChild(node);
        c.start(node);
        step();
        // Makes sure the effect did add something, since otherwise an effect that does nothing
        // would pass the check for an empty node.
        EXPECT_FALSE(node->children().empty());
        stepSeconds(c.seconds);
        EXPECT_TRUE(node->children().empty());
        // The children are gone by now, so this is about actions left on the node itself.
        EXPECT_TRUE(finished(node));
        node->removeFromParent();
    }
}

TEST_F(FQEffectTest, AWormHoleBurstsOutWhenItsBoltsBegin) {
    eng::Node* node = eng::Node::create();
    layer_->addChild(node);
    fx()->wormHole(node, {160, 240}, 0.5f);
    // Counts black children that have a size. The scale is tested because a ring that is still
    // waiting at scale 0 must not count.
    const auto rings = [node] {
        int count = 0;
        for (const eng::Node* child : node->children())
            count += child->color() == eng::colors::black && child->scaleX() > 0;
        return count;
    };
    // The first argument is the delay given above. The first ring must appear between 1.45 s and
    // 1.55 s after it, and the second no later than 1.75 s after it.
    stepSeconds(0.5f + 1.45f);
    EXPECT_EQ(rings(), 0) << "the delay goes on from where the fifth glow's left off";
    stepSeconds(0.1f);
    EXPECT_EQ(rings(), 1);
    stepSeconds(0.2f);
    EXPECT_EQ(rings(), 2);
}

TEST_F(FQEffectTest, SceneCoversCallBackOnceTheyHaveFaded) {
    for (const bool exit : {false, true}) {
        SCOPED_TRACE(exit);
        Target* target = Target::create();
        layer_->addChild(target);
        // The target is both the node that gets the cover and the object that is called back.
        exit ? fx()->sceneExitEffectWithTarget(target, FQEffect::callback(&Target::done))
             : fx()->sceneEnterEffectWithTarget(target, FQEffect::callback(&Target::done));
        // The call is due at about 2 s for both covers, and the two checks stand 0.05 s either
        // side of it.
        stepSeconds(1.95f);
        EXPECT_EQ(target->calls, 0);
        stepSeconds(0.1f);
        EXPECT_EQ(target->calls, 1);
        // Brings the total past 6 s, longer than either cover lasts, so a second call at the end
        // of the effect would be noticed.
        stepSeconds(4);
        EXPECT_EQ(target->calls, 1);
    }
}

TEST_F(FQEffectTest, ADelayedCallRunsOnceOnItsTarget) {
    Target* target = Target::create();
    layer_->addChild(target);
    fx()->ccCallFuncWithDelay(target, FQEffect::callback(&Target::done), 0.5f);
    stepSeconds(0.45f);
    EXPECT_EQ(target->calls, 0);
    stepSeconds(0.1f);
    EXPECT_EQ(target->calls, 1);
    stepSeconds(1);
    EXPECT_EQ(target->calls, 1);
}

TEST_F(FQEffectTest, AMissingTargetIsLoggedAndLeftAlone) {
    fx()->sceneEnterEffectWithTarget(nullptr, nullptr);
    fx()->sceneExitEffectWithTarget(nullptr, nullptr);
    fx()->ccCallFuncWithDelay(nullptr, FQEffect::callback(&Target::done), 1);
    // One line for each of the three calls. The delayed call has no object to run on, so it must
    // stop at the message.
    EXPECT_EQ(log().count("Target can't be NULL"), 3);
}

TEST_F(FQEffectTest, NodeMovesEndWhereTheNodesStarted) {
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> start;
        // Counted after the first 0.1 s, so "show later" is checked at 0.3 s in all, past its
        // delay of 0.2 s.
        float seconds;
        bool visibleBefore, visibleAfter;
    };
    const std::vector<Case> cases = {
        {"bounce move", [](eng::Node* n) { fx()->easeBounceMove(n, 0.2f); }, 0.7f, false, true},
        {"bounce scale", [](eng::Node* n) { fx()->easeBounceScale(n, 0.2f); }, 0.4f, false, true},
        {"bounce scale away", [](eng::Node* n) { fx()->easeBounceScaleReverse(n, 0.2f); }, 0.4f, true, false},
        {"show and scale", [](eng::Node* n) { fx()->showAndScale(n, 0.2f); }, 0.4f, false, true},
        {"show later", [](eng::Node* n) { fx()->showWithDelay(n, 0.2f); }, 0.2f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* node = eng::Sprite::create();
        node->setPosition(120, 300);
        // A scale other than 1 shows whether an effect returns to the node's own scale or just to
        // full size.
        node->setScale(0.75f);
        node->setVisible(c.visibleBefore);
        layer_->addChild(node);
        c.start(node);
        stepSeconds(0.1f);
        EXPECT_EQ(node->isVisible(), c.visibleBefore) << "still waiting";
        stepSeconds(c.seconds);
        EXPECT_NEAR(node->position().x, 120, 1e-3);
        EXPECT_NEAR(node->position().y, 300, 1e-3);
        // This holds for "bounce scale away" too: it ends hidden but with its scale restored, so
        // the node has its old size when it is shown again.
        EXPECT_FLOAT_EQ(node->scaleX(), 0.75f);
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(FQEffectTest, NamedSpritesDropOrRiseBackToTheirPlaces) {
    lh::LevelDescription level;
    level.fileName = "moves.plhs";
    for (const char* name : {"a", "b"}) {
        lh::NodeDescription sprite;
        sprite.uniqueName = name;
        sprite.document = "dl.pshs";
        sprite.sheet = "dl";
        sprite.picture = "fixPt";
        sprite.position = {100, 200};
        level.layers.push_back(sprite);
    }
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::createWithDescription(level);
    loader->addObjectsWithWorld(nullptr, layer_);
    lh::LevelSprite* a = loader->spriteWithUniqueName("a");
    lh::LevelSprite* b = loader->spriteWithUniqueName("b");
    // The sprite "a" is lifted by 50 at once, from 200 to 250, to drop back later. A name without
    // a sprite is logged and passed over, while an empty one ends the list, so "b" is not reached.
    fx()->popDownLHSpritesWithAnimationLH(loader.get(), {"a", "ghost", "", "b"}, 50, 0.5f, 0.2f);
    EXPECT_EQ(a->position(), eng::Vec2(100, 250));
    EXPECT_EQ(b->position(), eng::Vec2(100, 200)) << "the list ends at its first empty name";
    EXPECT_TRUE(log().contains("popDownLHSpritesWithAnimationLH: uniqueName ghost not found"));
    // Here the sprite is put 50 below its place and rises. The list has no empty name, so reaching
    // its end must do as well.
    fx()->slideVerticalLHSpritesWithAnimationLH(loader.get(), {"b", "ghost"}, 50, 0.5f, 0);
    EXPECT_EQ(b->position(), eng::Vec2(100, 150));
    EXPECT_TRUE(log().contains("slideDownLHSpritesWithAnimationLH: uniqueName ghost not found"));
    // The times add up to 0.7 s for "a" and 0.5 s for "b", so both moves are over.
    stepSeconds(0.75f);
    EXPECT_NEAR(a->position().y, 200, 1e-3);
    EXPECT_NEAR(b->position().y, 200, 1e-3);
}

} // namespace
