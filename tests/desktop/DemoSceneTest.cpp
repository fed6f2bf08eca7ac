/*
 * Runs the demo scene for about two seconds on an offscreen SDL renderer in place of the fixture's
 * null one, with a tap on the way. The log and two pixels of the frame then tell whether it loaded
 * and drew.
 */
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "common/SceneTest.h"
#include "engine/SdlRenderer.h"

namespace rvtest {
namespace {

// The demo runs from the shipped files without a complaint, draws something, and the back key ends it.
class DemoSceneTest : public SceneTest {};

TEST_F(DemoSceneTest, RunsFromTheShippedFilesAndEndsOnTheBackKey) {
    auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
    ASSERT_TRUE(renderer);
    // Taken before the move below, which leaves `renderer` empty; the director owns the object
    // from then on.
    eng::SdlRenderer* frame = renderer.get();
    director().setRenderer(std::move(renderer));
    director().runWithScene(DemoScene::scene());
    step(90);
    tap({160, 100});
    step(30);
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot"), std::string::npos) << line;
    }
    EXPECT_TRUE(log().contains("DemoScene: tap at (160, 100)"));
    // Pixels count in the 640 x 960 frame, twice the design size, so (320, 480) is its centre.
    const eng::Color4B top = frame->pixelAt(320, 900), middle = frame->pixelAt(320, 480);
    EXPECT_NE(top, (eng::Color4B{0, 0, 0, 255})) << "the background covers the frame";
    EXPECT_NE(top, middle);
    director().deviceInput().queueBackKey();
    step();
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
} // namespace rvtest
