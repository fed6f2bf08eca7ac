#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/ClippingRectNode.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace rvtest {
namespace {

// The scissor of each draw as the null renderer saw it, on a frame 1.5 times the design.
class ClipTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        director().setFrameSize({480, 720});
    }
    const std::vector<eng::NullRenderer::Draw>& draws() {
        return static_cast<eng::NullRenderer&>(*director().renderer()).draws();
    }
};

TEST_F(ClipTest, TheRegionIsTakenThroughTheNodeAndTheFrameScale) {
    auto* scene = eng::Scene::create();
    auto* parent = eng::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* clip = eng::ClippingRectNode::create(eng::Rect(10, 0, 20, 10));
    clip->setPosition(5, 5);
    clip->addChild(eng::LayerColor::create({255, 0, 0, 255}, 100, 100));
    auto* inner = eng::ClippingRectNode::create(eng::Rect(0, 0, 100, 4));
    inner->addChild(eng::LayerColor::create({0, 255, 0, 255}, 100, 100));
    clip->addChild(inner);
    parent->addChild(clip);
    scene->addChild(parent);
    scene->addChild(eng::LayerColor::create({0, 0, 255, 255}, 10, 10), 5);
    run(scene);

    ASSERT_EQ(draws().size(), 3u);
    // World: x from 100 + 2 (5 + 10) = 130 to 170, y from 50 + 10 = 60 to 80; times 1.5.
    EXPECT_TRUE(draws()[0].clipped);
    EXPECT_EQ(draws()[0].scissor, eng::Rect(195, 90, 60, 30));
    // The inner clip (y 60 to 68 in the world) cut down to the outer one.
    EXPECT_EQ(draws()[1].scissor, eng::Rect(195, 90, 60, 12));
    EXPECT_FALSE(draws()[2].clipped) << "drawing after the clip is not cut";
}

TEST_F(ClipTest, AnInvisibleOrSwitchedOffClipLeavesNoScissor) {
    auto* scene = eng::Scene::create();
    auto* clip = eng::ClippingRectNode::create(eng::Rect(0, 0, 10, 10));
    clip->addChild(eng::LayerColor::create({255, 0, 0, 255}, 100, 100));
    scene->addChild(clip);
    clip->setClippingEnabled(false);
    run(scene);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_FALSE(draws()[0].clipped);
    clip->setVisible(false);
    step();
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(director().renderer()->clipDepth(), 0);
}

} // namespace
} // namespace rvtest
