/*
 * Draws the widget gallery with an offscreen renderer and checks it by pixels, by the state of its
 * widgets and by the log. open() sets up the engine, the screen size and the renderer before it
 * runs the scene, and the tests then touch the screen in design points and let time pass until the
 * animations have settled. The frame is twice the design size, so a point read through at() is
 * doubled to find its pixel. The tall fixture repeats the setup with a higher screen to check the
 * placing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQItemCounter.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/SdlRenderer.h"
#include "leveldoc/LevelLoader.h"
#include "scenes/SceneCatalog.h"
#include "scenes/WidgetGallery.h"
#include "scenes/WidgetGalleryDialog.h"

namespace {

// The gallery drawn offscreen, as a headless run does. With RV_SCREENSHOTS set to a directory the
// frames looked at are saved there.
class WidgetGalleryTest : public rvtest::SceneTest {
protected:
    void SetUp() override { open(false); }
    // Calls the base SetUp itself, so that a fixture for another height overrides SetUp with this
    // one call and does not set the engine up twice.
    void open(bool tall) {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
        lh::LevelLoader::dontStretchArt();
        const float height = tall ? 568 : 480;
        director().setFrameSize({640, height * 2});
        director().setDesignResolutionSize(320, height, eng::ResolutionPolicy::ExactFit);
        auto renderer = eng::SdlRenderer::createOffscreen({640, height * 2});
        // A failed assertion here leaves open(), and since it is called from SetUp, gtest then
        // skips the test body, which would otherwise use the null pointers.
        ASSERT_TRUE(renderer);
        // Taken before the move below: the director owns the renderer from then on, and this
        // pointer is only borrowed for reading pixels.
        renderer_ = renderer.get();
        director().setRenderer(std::move(renderer));
        eng::Scene* scene = sceneNamed("gallery");
        ASSERT_NE(scene, nullptr);
        run(scene);
        gallery = dynamic_cast<WidgetGallery*>(scene->children().front());
        ASSERT_NE(gallery, nullptr);
    }
    // Without the variable this does nothing, so no test may rely on the file.
    void shot(const char* name) {
        if (const char* dir = std::getenv("RV_SCREENSHOTS"))
            renderer_->saveFrame(std::string(dir) + "/" + name);
    }
    eng::Color4B at(float x, float y) {
        return renderer_->pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    template <class W> W* widget(const char* name) {
        return dynamic_cast<W*>(gallery->loader->spriteWithUniqueName(name));
    }
    eng::SdlRenderer* renderer_ = nullptr;
    WidgetGallery* gallery = nullptr;
};

TEST_F(WidgetGalleryTest, ShowsEveryWidgetWithoutAMissingName) {
    stepSeconds(3);
    shot("gallery.png");
    EXPECT_FALSE(log().contains("WidgetGallery: no widget"));
    EXPECT_FALSE(log().contains("not found"));
    EXPECT_FALSE(log().contains("no picture"));
    // Each kind of widget has its tag, from 1 to 12, and the gallery has to hold at least one of
    // each.
    for (int tag = 1; tag <= 12; ++tag)
        EXPECT_FALSE(gallery->loader->spritesWithTag(tag).empty()) << "no widget of tag " << tag;
    // The bar at 0.3 (88 points wide, centred on x 60) is filled at its left end only.
    const eng::Color4B filled = at(25, 250);
    // The bar runs from x 16 to 104 and its filling ends at 16 + 0.3 * 88 = 42.4, so x 25 lies
    // inside the filling and x 95 well outside it.
    const eng::Color4B empty = at(95, 250);
    EXPECT_NE(filled, empty);

    // The fifth candy lies across the right edge of the table's window (x 10 to 310): only the
    // part inside is drawn.
    const eng::Color4B outside = at(316, 53);
    auto* table = widget<FQTableView>("gal_table");
    ASSERT_NE(table, nullptr);
    // Cells are 70 wide from x 15, so the fifth spans 295 to 365. With the clipping off its part
    // beyond 310 is drawn too, and the pixel at 316 has to change.
    table->setClippingOff(true);
    step();
    EXPECT_NE(at(316, 53), outside);
}

TEST_F(WidgetGalleryTest, TheSlideBarDrivesTheBarAndTheCandiesCount) {
    auto* slider = widget<FQSlideBar>("gal_music");
    auto* bar = widget<FQProgressBar>("gal_bar30");
    ASSERT_TRUE(slider && bar && slider->knob());
    const eng::Vec2 knob = slider->knob()->position();
    drag(knob, {slider->travelRight(), knob.y});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The slider has its value at once, but the bar runs up to it, so its shown value is compared
    // a second later.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(bar->shownValue(), 1);

    // Cell 2's candy sits at x 15 + 2.5 x 70 in the table's window.
    auto* items = widget<FQItemCounter>("gal_items");
    ASSERT_NE(items, nullptr);
    // This is x 190, the middle of cell 2; the counter then shows the number of the cell.
    tap({15 + 2.5f * 70, 53});
    EXPECT_EQ(items->value(), 2);
}

TEST_F(WidgetGalleryTest, TheGreenButtonOpensADialogThatClosesAgain) {
    stepSeconds(3);
    // Read after the gallery has settled, so that a difference later comes from the dialog and not
    // from an animation.
    const eng::Color4B before = at(160, 300);
    tap({85, 400});
    stepSeconds(1);
    ASSERT_NE(gallery->dialog(), nullptr);
    shot("gallery-dialog.png");
    EXPECT_NE(at(160, 300), before) << "the panel covers the gallery";
    EXPECT_FALSE(gallery->guiEnabled) << "the gallery is paused under its dialog";
    tap({160, 200});
    // The dialog takes a while to leave; the gallery must have let go of it and accept touches
    // again by then.
    stepSeconds(1.5f);
    EXPECT_EQ(gallery->dialog(), nullptr);
    EXPECT_TRUE(gallery->guiEnabled);
    shot("gallery-closed.png");
}

// The layout is made for a height of 480. On 568 the 88 points left over are split evenly, which
// moves it up by 44.
class WidgetGalleryTallTest : public WidgetGalleryTest {
protected:
    void SetUp() override { open(true); }
};

TEST_F(WidgetGalleryTallTest, OnATallScreenTheLayoutSitsInTheMiddle) {
    stepSeconds(1);
    shot("gallery-tall.png");
    EXPECT_FLOAT_EQ(widget<lh::LevelSprite>("gal_title")->position().y, 456 + 44);
    auto* slider = widget<FQSlideBar>("gal_music");
    ASSERT_TRUE(slider && slider->knob());
    EXPECT_FLOAT_EQ(slider->knob()->position().y, 135 + 44);
    // The clip is in pixels and starts 8 points below the middle of the bar: (135 + 44 - 8) * 2 =
    // 342. Had it stayed behind, the bar would be cut off in the wrong place.
    EXPECT_FLOAT_EQ(slider->scissorRect().origin.y, (135 + 44 - 8) * 2) << "the clip moved with the bar";
}

} // namespace
