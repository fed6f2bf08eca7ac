/*
 * Draws a progress timer offscreen over a black layer and samples single points to see which part
 * of its white picture is shown. The tests set type, percentage and direction, let a frame be
 * drawn through run() or step(), and then call lit() with offsets from the picture's centre. A
 * changed setting needs a new frame before it can be sampled.
 */
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"

namespace rvtest {
namespace {

constexpr eng::Color4B kBlack{0, 0, 0, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};

// A 100 x 100 point white picture centred at (160, 240), over black.
class ProgressTimerTest : public OffscreenSceneTest {
protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        scene = eng::Scene::create();
        // The order of -1 puts the layer behind the timer, so whatever the timer leaves out reads
        // as black.
        scene->addChild(eng::LayerColor::create(kBlack), -1);
        timer = eng::ProgressTimer::create(eng::Sprite::createWithTexture(solidTexture(200, 200, kWhite)));
        timer->setPosition(160, 240);
        scene->addChild(timer);
    }
    // Offsets are in points with y upwards. The picture ends 50 points from its centre, so larger
    // ones would sample the background.
    bool lit(float dx, float dy) { return near(pixelAtDesign({160 + dx, 240 + dy}), kWhite); }
    eng::Scene* scene = nullptr;
    eng::ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, RadialFillsClockwiseFromTwelve) {
    timer->setPercentage(25);
    run(scene);
    EXPECT_TRUE(lit(30, 30));
    EXPECT_TRUE(lit(5, 45));
    EXPECT_FALSE(lit(-30, 30));
    EXPECT_FALSE(lit(30, -30));
    timer->setPercentage(62.5f); // to half past seven: the lower-left eighth below the diagonal
    step();
    EXPECT_TRUE(lit(30, -30));
    // Clockwise from twelve this point lies at about 207 degrees and the next at 243; 62.5 percent
    // ends at 225, between them.
    EXPECT_TRUE(lit(-20, -40));
    EXPECT_FALSE(lit(-40, -20));
    EXPECT_FALSE(lit(-30, 30));
    timer->setReverseDirection(true);
    timer->setPercentage(25);
    step();
    EXPECT_TRUE(lit(-30, 30));
    EXPECT_FALSE(lit(30, 30));
}

TEST_F(ProgressTimerTest, BarsGrowFromTheirMidpointAlongTheirRate) {
    struct Case {
        // The rate picks the axis that grows; an axis with rate 0 keeps its full extent.
        eng::Vec2 midpoint, rate;
        eng::Vec2 litPoint, darkPoint;
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, {-40, 40}, {10, 0}},    // from the left edge, full height
        {{0.5f, 0}, {0, 1}, {40, -40}, {0, 10}},    // from the bottom
        {{0.5f, 0.5f}, {1, 0}, {-20, 45}, {30, 0}}, // from the middle to both sides
    };
    for (const Case& c : cases) {
        timer->setType(eng::ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        // Half of 100 points: from the left edge the bar covers -50 to 0, from the middle -25 to
        // 25, so there -20 is lit and 30 is dark.
        timer->setPercentage(50);
        // The first case has to start the scene; the later ones just need another frame.
        if (!director().runningScene())
            run(scene);
        else
            step();
        EXPECT_TRUE(lit(c.litPoint.x, c.litPoint.y)) << c.midpoint.x << "," << c.midpoint.y;
        EXPECT_FALSE(lit(c.darkPoint.x, c.darkPoint.y)) << c.midpoint.x << "," << c.midpoint.y;
    }
}

TEST_F(ProgressTimerTest, NothingAtZeroEverythingAtHundred) {
    // Values outside 0 to 100 are clamped: -5 reads back as 0, and 150 below fills the picture to
    // its corners.
    timer->setPercentage(-5);
    EXPECT_EQ(timer->percentage(), 0);
    run(scene);
    EXPECT_FALSE(lit(0, 0));
    EXPECT_FALSE(lit(40, 40));
    timer->setPercentage(150);
    step();
    for (eng::Vec2 p : {eng::Vec2(45, 45), eng::Vec2(-45, 45), eng::Vec2(-45, -45), eng::Vec2(45, -45)})
        EXPECT_TRUE(lit(p.x, p.y)) << p.x << "," << p.y;
}

} // namespace
} // namespace rvtest
