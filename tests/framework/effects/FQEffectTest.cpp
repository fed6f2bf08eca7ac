// The screen shake: its length in 0.05 s moves, its reach, and a new shake replacing a running one.
#include <gtest/gtest.h>

#include <cmath>

#include "FQFramework.x9/effects/FQEffect.h"
#include "common/SceneTest.h"
#include "engine/Layer.h"

namespace {

class FQEffectTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene->addChild(layer_);
        run(scene);
    }
    bool shaking() const { return layer_->actionByTag(FQEffect::kShakeActionTag) != nullptr; }

    eng::Layer* layer_ = nullptr;
};

TEST_F(FQEffectTest, AShakeMakesOneMoveMoreThanItsDurationHolds) {
    struct Case {
        float duration;
        int moves;
    };
    for (const Case& c : {Case{0.5f, 11}, Case{0, 1}, Case{0.3f, 7}}) {
        SCOPED_TRACE(c.duration);
        FQEffect::sharedManager()->shakeScreen(layer_, 5, c.duration, 0);
        float reach = 0;
        const int frames = static_cast<int>(std::lround(c.moves * 0.05f * 60));
        step(frames - 1);
        EXPECT_TRUE(shaking());
        reach = std::max(std::abs(layer_->position().x), std::abs(layer_->position().y));
        EXPECT_LE(reach, 5);
        step(2);
        EXPECT_FALSE(shaking());
        EXPECT_EQ(layer_->position(), eng::Vec2());
    }
}

TEST_F(FQEffectTest, AShakeWaitsForItsDelayAndANewOneRestartsIt) {
    FQEffect::sharedManager()->shakeScreen(layer_, 4, 0.3f, 0.5f);
    stepSeconds(0.4f);
    EXPECT_EQ(layer_->position(), eng::Vec2()) << "still waiting";
    layer_->setPosition({3, 3});
    FQEffect::sharedManager()->shakeScreen(layer_, 4, 0.3f, 0);
    EXPECT_EQ(layer_->position(), eng::Vec2());
    EXPECT_EQ(layer_->runningActionCount(), 1u);
    stepSeconds(0.4f);
    EXPECT_FALSE(shaking()) << "the new shake ends 0.35 s after it began, not 0.5 s later";
    EXPECT_EQ(layer_->position(), eng::Vec2());
}

} // namespace
