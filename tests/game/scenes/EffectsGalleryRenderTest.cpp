// The effects gallery drawn offscreen, as a headless run does: cells start their effects, and a
// few effects are looked at in chosen frames. With RV_SCREENSHOTS set to a directory the frames
// looked at are saved there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "FQFramework.x9/effects/FQLightBulbs.h"
#include "FQFramework.x9/util/FQMath.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/SdlRenderer.h"
#include "leveldoc/LevelLoader.h"
#include "scenes/EffectsGallery.h"
#include "scenes/SceneCatalog.h"

namespace {

class EffectsGalleryRenderTest : public rvtest::SceneTest {
protected:
    // Lets the tall variant reuse the whole setup. It is asked from SetUp(), when the object is
    // complete, so the override takes effect.
    virtual bool tall() const { return false; }
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
        // As the launch does: documents are placed in points as written.
        stretched_ = lh::LevelLoader::stretchesArt();
        lh::LevelLoader::setStretchArt(false);
        // Frame and design size change together, so one point stays two pixels in both directions:
        // 640 / 320 and 1136 / 568. The renderer below has to be made with the same frame size.
        if (tall()) {
            director().setFrameSize({640, 1136});
            director().setDesignResolutionSize(320, 568, eng::ResolutionPolicy::ExactFit);
        }
        auto renderer = eng::SdlRenderer::createOffscreen({640, tall() ? 1136.0f : 960.0f});
        ASSERT_TRUE(renderer);
        // The director takes ownership in the next line, so this plain pointer is kept for reading
        // pixels. It is valid only as long as the director holds the renderer.
        renderer_ = renderer.get();
        director().setRenderer(std::move(renderer));
        // A fixed seed set before the scene is made keeps random parts of the effects the same
        // from run to run, which the pixel checks need.
        FQMath::setSeed(11);
        eng::Scene* scene = sceneNamed("effects");
        ASSERT_NE(scene, nullptr);
        run(scene);
        ASSERT_EQ(scene->children().size(), 1u);
        gallery = dynamic_cast<EffectsGallery*>(scene->children()[0]);
        ASSERT_NE(gallery, nullptr);
    }
    void TearDown() override {
        SceneTest::TearDown();
        // The setting is static and outlives the fixture, so the value found at the start is put
        // back for the tests that follow.
        lh::LevelLoader::setStretchArt(stretched_);
    }
    void shoot(const char* name) {
        if (const char* dir = std::getenv("RV_SCREENSHOTS"))
            renderer_->saveFrame(std::string(dir) + "/" + name);
    }
    // Takes points and reads pixels at twice the value: (160, 355) looks at pixel (320, 710).
    eng::Color4B at(float x, float y) const {
        return renderer_->pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    // An unknown name marks the test as failed but returns 0, so the test goes on with the first
    // entry instead of an invalid index.
    int index(const std::string& name) const {
        for (std::size_t i = 0; i < gallery->entries().size(); ++i)
            if (gallery->entries()[i].name == name) return static_cast<int>(i);
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }
    void tapEntry(const std::string& name) { tap(EffectsGallery::cellCentre(index(name))); }
    // The plain sum of the three channels, from 0 for black to 765 for white. The thresholds in
    // the tests are on this scale.
    static int brightness(eng::Color4B c) { return c.r + c.g + c.b; }

    eng::SdlRenderer* renderer_ = nullptr;
    EffectsGallery* gallery = nullptr;
    bool stretched_ = true;
};

TEST_F(EffectsGalleryRenderTest, LitBulbsShineBrighterThanUnlitOnes) {
    tapEntry("Bulbs"); // pattern 1: a run of lit bulbs goes round
    stepSeconds(0.5f);
    shoot("effects-bulbs.png");
    const FQLightBulbs* bulbs = gallery->bulbs();
    ASSERT_EQ(bulbs->bulbCount(), 26);
    int lit = 0, unlit = 0, litLight = 0, unlitLight = 0;
    for (const auto& bulb : bulbs->bulbs()) {
        const int light = brightness(at(bulb->position().x, bulb->position().y));
        // Frame 1 is taken as the lit picture. Light is summed per group and averaged below, since
        // the two groups need not be of equal size.
        bulb->currentFrame() == 1 ? (++lit, litLight += light) : (++unlit, unlitLight += light);
    }
    // Both groups must have members, or the averages below would divide by zero.
    ASSERT_GT(lit, 0);
    ASSERT_GT(unlit, 0);
    EXPECT_GT(litLight / lit, unlitLight / unlit + 60);
}

TEST_F(EffectsGalleryRenderTest, TheLaserCrossesTheStage) {
    // Measured before the tap, because the same spot must be over 300 brighter during the effect
    // and back at exactly this value 0.8 seconds after the tap.
    const int before = brightness(at(160, 355));
    tapEntry("Laser");
    stepSeconds(0.3f);
    shoot("effects-laser.png");
    EXPECT_GT(brightness(at(160, 355)), before + 300);
    stepSeconds(0.5f);
    EXPECT_EQ(brightness(at(160, 355)), before) << "gone again";
}

TEST_F(EffectsGalleryRenderTest, TheBuddyPopsUpOverTheCells) {
    const eng::Color4B before = at(70, 80);
    tapEntry("Buddy");
    stepSeconds(1.2f);
    shoot("effects-buddy.png");
    const eng::Color4B now = at(70, 80);
    // Adds up the change of each channel, so a new colour of equal brightness would count as well.
    EXPECT_GT(std::abs(now.r - before.r) + std::abs(now.g - before.g) + std::abs(now.b - before.b), 60);
    tap({300, 470}); // a touch closes it
    stepSeconds(1);
    shoot("effects-buddy-gone.png");
    const eng::Color4B after = at(70, 80);
    EXPECT_EQ(brightness(after), brightness(before));
}

TEST_F(EffectsGalleryRenderTest, TheSceneExitCoversTheScreenWithItsGrid) {
    tapEntry("Scene out");
    stepSeconds(2.1f);
    shoot("effects-sceneout.png");
    // The two points share a height and differ only in x: 48 falls between the grid lines and 64
    // on one of them.
    EXPECT_LT(brightness(at(48, 120)), 60) << "black between the lines";
    const eng::Color4B line = at(64, 120);
    EXPECT_GT(line.g, line.r + 80) << "a green line";
}

// Only the screen changes. The tests written for the base fixture are not repeated for this one.
class EffectsGalleryTallRenderTest : public EffectsGalleryRenderTest {
protected:
    bool tall() const override { return true; }
};

TEST_F(EffectsGalleryTallRenderTest, OnATallScreenTheBulbsLineBothEdgesAndCellsStillWork) {
    stepSeconds(0.5f);
    shoot("effects-tall.png");
    const FQLightBulbs* bulbs = gallery->bulbs();
    ASSERT_EQ(bulbs->bulbCount(), 26);
    // The tall screen is 568 - 480 = 88 points higher. Bulb 0 moves up by all of it, while bulb 13
    // keeps its height of 18.
    EXPECT_FLOAT_EQ(bulbs->bulbs()[0]->position().y, 462 + 88);
    EXPECT_FLOAT_EQ(bulbs->bulbs()[13]->position().y, 18);
    tapEntry("Laser");
    stepSeconds(0.3f);
    // The stage is lifted by half of the extra 88 points, so the laser is looked for 44 points
    // higher than on the short screen.
    EXPECT_GT(brightness(at(160, 355 + 44)), 400) << "the laser crosses the lifted stage";
}

} // namespace
