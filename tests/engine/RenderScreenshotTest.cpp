// A small known scene drawn offscreen: colours at chosen pixels show tint, opacity, rotation,
// atlas orientation, clipping (nested and empty) and the y-up frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "RenderFixtures.h"
#include "engine/ClippingRectNode.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace eng {
// Readable test names in ctest.
void PrintTo(SdlRenderer::Offscreen kind, std::ostream* out) {
    *out << (kind == SdlRenderer::Offscreen::Software ? "software" : "accelerated");
}
} // namespace eng

namespace rvtest {
namespace {

using eng::Color4B;
using eng::Vec2;

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Both offscreen backends must draw the same scene alike.
class RenderScreenshotTest : public OffscreenSceneTest,
                             public ::testing::WithParamInterface<eng::SdlRenderer::Offscreen> {
protected:
    // Read by the base SetUp, so the test parameter picks the backend before any scene exists.
    eng::SdlRenderer::Offscreen offscreenKind() const override { return GetParam(); }
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // scene would be built with no offscreen renderer in place.
        if (IsSkipped()) return;
        scene = eng::Scene::create();
        // Order -10 keeps the blue behind everything the tests add, even the strip at -5, so blue
        // at a probe usually means that nothing else covers it.
        scene->addChild(eng::LayerColor::create(kBlue), -10);
    }
    // Runs the scene and saves the frame before any colour is checked, so the picture is there to
    // look at when a check fails.
    void render() {
        run(scene);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test name holds a slash, which a path would take for a directory:
        // "TintRotationAndOpacity/Software" becomes "TintRotationAndOpacity-Software.png".
        std::replace(name.begin(), name.end(), '/', '-');
        frame().saveFrame(std::string(RV_BINARY_DIR) + "/" + name + ".png");
    }
    eng::Scene* scene = nullptr;
};

TEST_P(RenderScreenshotTest, TintRotationAndOpacity) {
    auto* tinted = eng::Sprite::createWithTexture(solidTexture(40, 40, kWhite)); // 20 x 20 points
    tinted->setPosition(50, 50);
    tinted->setColor({255, 0, 0});
    tinted->setRotation(45);
    scene->addChild(tinted);
    auto* faded = eng::Sprite::createWithTexture(solidTexture(40, 40, kWhite));
    faded->setPosition(150, 50);
    faded->setOpacity(128);
    scene->addChild(faded);
    render();

    EXPECT_TRUE(near(pixelAtDesign({50, 50}), kRed));
    // Turned 45 degrees the square reaches 14 points along the axes but no longer fills its corners.
    EXPECT_TRUE(near(pixelAtDesign({63, 50}), kRed));
    // 13 points below the centre: the unturned square ends at y = 40, so only a turned one covers
    // this point.
    EXPECT_TRUE(near(pixelAtDesign({50, 37}), kRed));
    // 9 points off on both axes lies inside the unturned square, which reaches 60, but 9 + 9 = 18
    // is beyond the turned one's limit of about 14.
    EXPECT_TRUE(near(pixelAtDesign({59, 59}), kBlue));
    // White at opacity 128 over blue: red and green become 255 * 128 / 255 = 128, while blue stays
    // 255. The wider tolerance leaves room for rounding in the blend.
    EXPECT_TRUE(near(pixelAtDesign({150, 50}), {128, 128, 255, 255}, 4));
    // y is up: nothing was drawn near the top of the frame.
    EXPECT_TRUE(near(pixelAtDesign({50, 430}), kBlue));
}

TEST_P(RenderScreenshotTest, AtlasFramesKeepTheirOrientation) {
    // The same picture stored plainly and turned clockwise, as atlas tools store rotated frames.
    auto* plain = quarteredTexture(4, kRed, kGreen, kBlue, kWhite);
    // After a clockwise quarter turn the old bottom left is at the top left and the old top left
    // at the top right, hence blue, red, then white, green.
    auto* turned = quarteredTexture(4, kBlue, kRed, kWhite, kGreen);
    auto* straight = eng::Sprite::createWithTexture(plain);
    // The true marks the frame as stored turned, so the sprite has to turn it back and look just
    // like the plain one.
    auto* rotated = eng::Sprite::createWithSpriteFrame(
        eng::SpriteFrame::create(turned, eng::Rect(0, 0, 8, 8), true, {}, {8, 8}));
    auto* flipped = eng::Sprite::createWithTexture(plain);
    flipped->setFlipX(true);
    int column = 0;
    for (eng::Sprite* s : {straight, rotated, flipped}) {
        s->setScale(10); // 4 x 4 points become 40 x 40
        // Centres fall at x = 60, 160 and 260; each picture reaches 20 points to either side, so
        // they don't touch.
        s->setPosition(60 + 100 * column++, 300);
        scene->addChild(s);
    }
    // A black strip from y = 250 to 350, between the blue layer and the sprites. Without it a
    // missing blue quarter would show the blue scene behind and still pass.
    auto* backdrop = eng::LayerColor::create({0, 0, 0, 255}, 320, 100);
    backdrop->setPosition(0, 250);
    scene->addChild(backdrop, -5);
    render();

    for (float x : {60.0f, 160.0f}) {
        // 10 points from the centre on both axes is the middle of a 20-point quarter, well away
        // from filtered edges.
        EXPECT_TRUE(near(pixelAtDesign({x - 10, 310}), kRed)) << x;
        EXPECT_TRUE(near(pixelAtDesign({x + 10, 310}), kGreen)) << x;
        EXPECT_TRUE(near(pixelAtDesign({x - 10, 290}), kBlue)) << x;
        EXPECT_TRUE(near(pixelAtDesign({x + 10, 290}), kWhite)) << x;
    }
    // Flipped: the right half on the left.
    EXPECT_TRUE(near(pixelAtDesign({250, 310}), kGreen));
    EXPECT_TRUE(near(pixelAtDesign({270, 310}), kRed));
}

TEST_P(RenderScreenshotTest, NestedClipsIntersectAndAnEmptyClipHidesAll) {
    // In scene points the outer clip covers x 200 to 240 and y 200 to 230.
    auto* outer = eng::ClippingRectNode::create(eng::Rect(0, 0, 40, 30));
    outer->setPosition(200, 200);
    auto* green = eng::LayerColor::create(kGreen, 100, 100);
    // The layer overhangs the clip on all four sides, so every edge seen is made by the clip and
    // not by the layer.
    green->setPosition(-20, -20);
    outer->addChild(green);
    auto* inner = eng::ClippingRectNode::create(eng::Rect(0, 0, 40, 30));
    // Moves the inner clip to x 220 to 260, so only 220 to 240 is common to both. Its yellow layer
    // starts at x = 200, so green at 210 also proves the inner left edge.
    inner->setPosition(20, 0);
    auto* yellow = eng::LayerColor::create(kYellow, 100, 100);
    yellow->setPosition(-20, -20);
    inner->addChild(yellow);
    outer->addChild(inner, 1);
    scene->addChild(outer);

    // Zero width but not zero height. Unclipped, the red layer would cover x 90 to 140 and y 290
    // to 340, which holds both probes below, so taking an empty rectangle for no clipping would
    // show red.
    auto* empty = eng::ClippingRectNode::create(eng::Rect(0, 0, 0, 10));
    empty->setPosition(100, 300);
    auto* red = eng::LayerColor::create(kRed, 50, 50);
    red->setPosition(-10, -10);
    empty->addChild(red);
    scene->addChild(empty);
    render();

    EXPECT_TRUE(near(pixelAtDesign({210, 215}), kGreen));
    EXPECT_TRUE(near(pixelAtDesign({230, 215}), kYellow));
    EXPECT_TRUE(near(pixelAtDesign({250, 215}), kBlue)) << "the inner clip reaches beyond the outer one";
    EXPECT_TRUE(near(pixelAtDesign({210, 235}), kBlue)) << "above both clips";
    EXPECT_TRUE(near(pixelAtDesign({195, 215}), kBlue)) << "left of both clips";
    EXPECT_TRUE(near(pixelAtDesign({100, 305}), kBlue));
    EXPECT_TRUE(near(pixelAtDesign({120, 320}), kBlue));
}

TEST_P(RenderScreenshotTest, FilledPolygonsAndSegments) {
    auto* shapes = eng::DrawNode::create();
    const Vec2 triangle[] = {{20, 100}, {120, 100}, {70, 180}};
    // DrawNode colours run from 0 to 1, unlike the byte colours of the sprites and layers.
    shapes->drawPolygon(triangle, {1, 1, 1, 1}, 0, {});
    shapes->drawSegment({150, 120}, {250, 120}, 5, {1, 0, 0, 1});
    scene->addChild(shapes);
    render();

    EXPECT_TRUE(near(pixelAtDesign({70, 130}), kWhite));
    // Inside the triangle's bounding box but outside its slanted side: at y = 170 the shape only
    // spans about x 64 to 76.
    EXPECT_TRUE(near(pixelAtDesign({30, 170}), kBlue));
    EXPECT_TRUE(near(pixelAtDesign({200, 122}), kRed));
    // The segment ends at x = 250 and has radius 5, so 2 points past the end is still covered; 10
    // points above the line, checked next, is not.
    EXPECT_TRUE(near(pixelAtDesign({252, 120}), kRed)) << "round end";
    EXPECT_TRUE(near(pixelAtDesign({200, 130}), kBlue));
}

// Only a change of the picture draws the frame again; drawing it again shows the change.
TEST_P(RenderScreenshotTest, AFrameIsDrawnOnlyWhenItsPictureChanges) {
    auto* square = eng::Sprite::createWithTexture(solidTexture(40, 40, kWhite));
    square->setPosition(50, 50);
    scene->addChild(square);
    run(scene);
    // Fatal, because the later checks mean little unless a first frame was drawn.
    ASSERT_TRUE(frame().drewLastFrame());
    step();
    EXPECT_FALSE(frame().drewLastFrame()) << "nothing moved";
    square->setColor({255, 0, 0});
    step();
    EXPECT_TRUE(frame().drewLastFrame());
    EXPECT_TRUE(near(pixelAtDesign({50, 50}), kRed));
    square->setPosition(150, 50);
    step();
    EXPECT_TRUE(frame().drewLastFrame());
    // The old place has to turn blue again, which shows that the redraw leaves nothing of the
    // previous frame behind.
    EXPECT_TRUE(near(pixelAtDesign({50, 50}), kBlue));
    EXPECT_TRUE(near(pixelAtDesign({150, 50}), kRed));
    // The scene is unchanged here, so only the invalidation can cause the next draw.
    frame().invalidate();
    step();
    EXPECT_TRUE(frame().drewLastFrame()) << "the window lost its picture";
}

INSTANTIATE_TEST_SUITE_P(Offscreen, RenderScreenshotTest,
                         ::testing::Values(eng::SdlRenderer::Offscreen::Software,
                                           eng::SdlRenderer::Offscreen::Accelerated),
                         [](const auto& info) {
                             // This text becomes the end of each test name, and through render()
                             // part of the PNG name, so the two backends don't overwrite each
                             // other's pictures.
                             return info.param == eng::SdlRenderer::Offscreen::Software ? "Software"
                                                                                        : "Accelerated";
                         });

} // namespace
} // namespace rvtest
