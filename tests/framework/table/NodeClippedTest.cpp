/*
 * Checks that a clipping node limits what its children draw, by reading the scissor rectangles
 * that the null renderer records per draw. Without a mask the node clips to its own box in one
 * pass; with one it draws its children once per rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FQFramework.x9/table/NodeClipped.h"
#include "common/SceneTest.h"
#include "engine/Scene.h"
#include "leveldoc/LevelLoader.h"

namespace {

class NodeClippedTest : public rvtest::SceneTest {
protected:
    // The node has a single sprite, so the number of draws in a frame equals the number of passes.
    NodeClipped* make() {
        eng::Scene* scene = eng::Scene::create();
        NodeClipped* node = NodeClipped::create();
        node->setContentSize({100, 50});
        node->setPosition(10, 20);
        node->addChild(lh::LevelLoader::createSpriteFromSheet("lb_lv1", "lb", "lb.pshs"));
        scene->addChild(node);
        run(scene);
        return node;
    }
    const std::vector<eng::NullRenderer::Draw>& draws() {
        // The cast is unchecked and relies on the director running the null renderer.
        return static_cast<eng::NullRenderer*>(director().renderer())->draws();
    }
};

TEST_F(NodeClippedTest, UnmaskedItClipsToItsOwnBox) {
    make();
    step();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_TRUE(draws()[0].clipped);
    // Two pixels per point: (10, 20) becomes (20, 40) and 100 x 50 becomes 200 x 100.
    EXPECT_EQ(draws()[0].scissor, eng::Rect(20, 40, 200, 100));
}

TEST_F(NodeClippedTest, EachMaskRectangleIsOnePass) {
    NodeClipped* node = make();
    const eng::Rect masks[] = {{0, 0, 50, 50}, {60, 0, 40, 50}};
    node->setClippingMask(masks, 2);
    step();
    ASSERT_EQ(draws().size(), 2u) << "drawn once per rectangle";
    // Origin (20, 40) in pixels; a rectangle is rounded to the nearest pixel and one pixel wider.
    EXPECT_EQ(draws()[0].scissor, eng::Rect(20, 40, 101, 101));
    // 20 + 60 x 2 = 140 across, and 40 x 2 + 1 = 81 wide.
    EXPECT_EQ(draws()[1].scissor, eng::Rect(140, 40, 81, 101));
    // Every pass must take its clip off again, or later drawing would be cut too.
    EXPECT_EQ(director().renderer()->clipDepth(), 0);
}

TEST_F(NodeClippedTest, AtMostAHundredRectanglesAreKept) {
    NodeClipped* node = make();
    const std::vector<eng::Rect> masks(150, eng::Rect(0, 0, 1, 1));
    node->setClippingMask(masks);
    EXPECT_EQ(node->maskRectCount(), 100);
    // A negative count is taken as zero. The node then stays masked with no rectangles, which
    // differs from having no mask.
    node->setClippingMask(masks.data(), -3);
    EXPECT_TRUE(node->isMasked());
    EXPECT_EQ(node->maskRectCount(), 0);
    node->setVisible(false);
    step();
    EXPECT_TRUE(draws().empty());
}

} // namespace
