#include <gtest/gtest.h>

#include <cstdlib>

#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/SdlRenderer.h"
#include "scenes/Loading.h"

namespace {

// Draws the loading scene offscreen, as a headless run does. With RV_SCREENSHOTS set to a
// directory the frames looked at are saved there.
class LoadingRenderTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
        auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
        ASSERT_TRUE(renderer);
        renderer_ = renderer.get();
        director().setRenderer(std::move(renderer));
    }
    eng::Color4B at(float x, float y, const char* shot) {
        if (const char* dir = std::getenv("RV_SCREENSHOTS"))
            renderer_->saveFrame(std::string(dir) + "/" + shot);
        return renderer_->pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    // The orange fill, also while the fade darkens it; the empty bar is dark purple.
    static bool isFill(eng::Color4B c) { return c.r > c.b + 80; }
    eng::SdlRenderer* renderer_ = nullptr;
};

TEST_F(LoadingRenderTest, TheBarFillsFromTheLeftThenTheScreenFadesToBlack) {
    Loading::setNextSceneFactory([] { return eng::Scene::create(); });
    eng::Scene* scene = Loading::scene();
    run(scene);
    // The bar spans x 44 to 276 at y 90.
    EXPECT_FALSE(isFill(at(60, 90, "loading-0.png")));
    step(4);
    EXPECT_TRUE(isFill(at(50, 90, "loading-1.png")));
    EXPECT_FALSE(isFill(at(270, 90, "loading-1.png")));
    const eng::Color4B before = at(160, 240, "loading-1.png");
    EXPECT_GT(before.r + before.g + before.b, 300) << "the background shows before the fade";
    stepSeconds(0.3f);
    EXPECT_TRUE(isFill(at(270, 90, "loading-2.png")));
    const eng::Color4B fading = at(160, 240, "loading-2.png");
    EXPECT_LT(fading.r + fading.g + fading.b, before.r + before.g + before.b);
    stepSeconds(0.4f);
    const eng::Color4B faded = at(160, 240, "loading-3.png");
    EXPECT_LT(faded.r + faded.g + faded.b, 30);
}

} // namespace
