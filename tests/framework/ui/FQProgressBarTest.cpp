/*
 * Checks the progress bar as a level creates it: make() describes a sprite, the level loader turns
 * it into an FQProgressBar, and the scene is run so that frames move it. The bar has a target
 * value, set by the caller, and a shown value that follows it at a speed given in the properties.
 * The tests step time and compare both values, the clip rectangle and the reports that reach the
 * Recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FQFramework.x9/records/FQRecordClasses.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "common/SceneTest.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "leveldoc/CustomClassRegistry.h"
#include "leveldoc/LevelLoader.h"

namespace {

// Keeps every report in order, so the size of the list tells for how many frames the bar was
// active.
class Recorder : public FQProgressBarDelegate {
public:
    void FQProgressBarValueChanged(float value, const std::string& name) override {
        values.push_back(value);
        last = name;
    }
    std::vector<float> values;
    std::string last;
};

class FQProgressBarTest : public rvtest::SceneTest {
protected:
    // Properties are given as text, as in a level file. The result is null when the loader did not
    // make an FQProgressBar under that name.
    FQProgressBar* make(lh::PropertyDictionary properties, bool inBatch = false) {
        FQRegisterRecordClasses();
        // The same number as the tag of the description below, which is what ties the sprite to
        // this class. It has to be registered before the loader creates anything.
        lh::CustomClassRegistry::getInstance()->registerClass<FQProgressBar>(8);
        lh::NodeDescription bar;
        bar.uniqueName = "bar";
        bar.tag = 8;
        bar.document = "loading.pshs";
        bar.sheet = "loading";
        bar.picture = "loading_barFill.png"; // 232 x 16 points
        bar.position = {160, 100};
        bar.className = "LHProgressBar";
        bar.properties = std::move(properties);
        lh::LevelDescription level;
        level.fileName = "bar.plhs";
        if (inBatch) {
            lh::NodeDescription batch;
            batch.kind = lh::NodeDescription::Kind::Batch;
            batch.document = bar.document;
            batch.sheet = bar.sheet;
            // Copies the description, so every field of the bar must be filled in by now.
            batch.children.push_back(bar);
            level.layers.push_back(batch);
        } else {
            level.layers.push_back(bar);
        }
        // Kept in the fixture so that it outlives this call; a second make() in the same test
        // replaces it.
        loader = lh::LevelLoader::createWithDescription(level);
        eng::Scene* scene = eng::Scene::create();
        loader->addObjectsWithWorld(nullptr, scene);
        run(scene);
        auto* made = dynamic_cast<FQProgressBar*>(loader->spriteWithUniqueName("bar"));
        // Attached only after loading, so reports made before this point are not recorded.
        if (made) made->setDelegate(&recorder);
        return made;
    }
    eng::RefPtr<lh::LevelLoader> loader;
    Recorder recorder;
};

TEST_F(FQProgressBarTest, MovesAtItsSpeedAndReportsTheTargetEveryFrame) {
    FQProgressBar* bar = make({{"ProgressSpeed", "50"}});
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->shownValue(), 0);
    bar->setValue(1);
    stepSeconds(1);
    // Speeds are in hundredths of the bar per second: 50 x 1 s / 100 = 0.5.
    EXPECT_NEAR(bar->shownValue(), 0.5f, 1e-4);
    // One report a frame at 60 frames a second. Each carries the target, 1, and not the shown
    // value, which is still on its way.
    EXPECT_EQ(recorder.values.size(), 60u);
    for (float v : recorder.values)
        EXPECT_FLOAT_EQ(v, 1);
    // The remaining half takes 1 s; the extra 0.1 s leaves room for rounding and shows that the
    // bar stops at its target.
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(bar->shownValue(), 1);
    EXPECT_FALSE(bar->isUpdating());
    const std::size_t atRest = recorder.values.size();
    stepSeconds(0.5f);
    EXPECT_EQ(recorder.values.size(), atRest) << "a bar at rest reports nothing";
    EXPECT_EQ(recorder.last, "bar");
}

TEST_F(FQProgressBarTest, DrainsByItself) {
    FQProgressBar* bar = make({{"DefaultValue", "1"}, {"DecaySpeed", "10"}, {"ProgressSpeed", "100"}});
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->shownValue(), 1);
    // Drops earlier reports, so the count below covers just these five seconds, about 300 frames.
    recorder.values.clear();
    stepSeconds(5);
    // A decay of 10 takes 0.1 a second from the target: 1 - 5 x 0.1 = 0.5. The shown value may
    // move ten times as fast, so it keeps up.
    EXPECT_NEAR(bar->targetValue(), 0.5f, 2e-3);
    EXPECT_NEAR(bar->shownValue(), bar->targetValue(), 2e-3);
    EXPECT_GE(recorder.values.size(), 299u);
}

TEST_F(FQProgressBarTest, ANegativeSpeedIsLoggedAndStill) {
    FQProgressBar* bar = make({{"DefaultValue", "0.5"}, {"ProgressSpeed", "-50"}, {"DecaySpeed", "-10"}});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(log().count("FQProgressBar: sprite bar: ProgressSpeed -50 is not a speed, taken as 0"), 1);
    EXPECT_EQ(log().count("FQProgressBar: sprite bar: DecaySpeed -10 is not a speed, taken as 0"), 1);
    bar->setValue(1);
    // Looked at on every frame, since an overshoot that corrects itself would not show at the end.
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_LE(bar->shownValue(), bar->targetValue()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(bar->targetValue(), 1) << "a negative drain does not fill the bar";
}

TEST_F(FQProgressBarTest, BlinkAlternatesBetweenOldAndNewValue) {
    FQProgressBar* bar = make({{"Style", "3"}, {"EffectStyle", "1"}, {"DefaultValue", "0.2"}});
    ASSERT_NE(bar, nullptr);
    bar->setValue(0.6f);
    step();
    // The new value appears at once, without moving through the values between.
    EXPECT_FLOAT_EQ(bar->shownValue(), 0.6f);
    std::vector<float> shown;
    // Samples fall one frame after each multiple of 0.2 s, clear of the moment of switching. Even
    // samples show the new value and odd ones the old.
    for (int i = 0; i < 7; ++i) {
        stepSeconds(0.2f);
        shown.push_back(bar->shownValue());
    }
    const std::vector<float> expected{0.6f, 0.2f, 0.6f, 0.2f, 0.6f, 0.2f, 0.6f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(shown[i], expected[i]) << i;
    // The blinking has to end on the new value and stay there.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(bar->shownValue(), 0.6f);
}

TEST_F(FQProgressBarTest, ValuesAreClampedExceptWhenShownInstantly) {
    FQProgressBar* bar = make({{"ProgressSpeed", "100"}});
    bar->setValue(1.7f);
    EXPECT_FLOAT_EQ(bar->targetValue(), 1);
    bar->setValueInstantly(1.7f);
    // The shown value keeps the excess, but the visible part is never wider than the bar itself.
    EXPECT_FLOAT_EQ(bar->shownValue(), 1.7f);
    EXPECT_EQ(bar->scissorRect().size.width, bar->clipRect().size.width);
}

// NaN compares unequal to everything, itself included, so a bar heading for it could never tell
// that it had arrived.
TEST_F(FQProgressBarTest, NotANumberIsTakenAsZeroAndTheBarComesToRest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const bool instantly : {false, true}) {
        SCOPED_TRACE(instantly ? "instantly" : "moving");
        FQProgressBar* bar = make({{"ProgressSpeed", "100"}});
        bar->setValue(0.5f);
        stepSeconds(1);
        recorder.values.clear();
        instantly ? bar->setValueInstantly(nan) : bar->setValue(nan);
        stepSeconds(3);
        EXPECT_FLOAT_EQ(bar->targetValue(), 0);
        EXPECT_FLOAT_EQ(bar->shownValue(), 0);
        EXPECT_FALSE(bar->isUpdating());
        // Going from 0.5 to 0 at full speed takes about 30 frames, well under the 180 stepped
        // here.
        EXPECT_LE(recorder.values.size(), 60u) << "reports stop once the bar rests";
        for (float v : recorder.values)
            EXPECT_FALSE(std::isnan(v));
    }
}

TEST_F(FQProgressBarTest, ClipRectangleIsInFramePixelsAndFollowsTheValue) {
    FQProgressBar* bar = make({{"OffsetLeft", "10"}, {"OffsetRight", "6"}});
    // 232 x 16 points centred on (160, 100), at two pixels a point.
    EXPECT_EQ(bar->clipRect(), eng::Rect(88, 184, 464, 32));
    bar->setValueInstantly(0.5f);
    // The offsets are taken off as pixels, without doubling, and shorten the width while the left
    // edge stays at 88.
    EXPECT_EQ(bar->scissorRect(), eng::Rect(88, 184, 224, 32)); // 0.5 x (464 - 10 - 6)
    bar->setValueInstantly(0);
    EXPECT_EQ(bar->scissorRect().size.width, 0);
    bar->setPosition(170, 100);
    // Ten points to the right are twenty pixels: 88 + 20 = 108.
    EXPECT_EQ(bar->clipRect().origin, eng::Vec2(108, 184));
    auto* renderer = static_cast<eng::NullRenderer*>(director().renderer());
    bar->setValueInstantly(0.5f);
    step();
    ASSERT_FALSE(renderer->draws().empty());
    EXPECT_TRUE(renderer->draws().back().clipped);
    // Every clip that was opened is closed again; one left open would cut whatever is drawn next.
    EXPECT_EQ(renderer->clipDepth(), 0);
}

// Inside a batch the value is carried by the horizontal scale instead of a clip rectangle, from
// the default value onwards.
TEST_F(FQProgressBarTest, InABatchTheScaleCarriesTheValue) {
    FQProgressBar* bar = make({{"DefaultValue", "0.25"}}, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->scaleX(), 0.25f);
    bar->setValueInstantly(0.8f);
    EXPECT_FLOAT_EQ(bar->scaleX(), 0.8f);
}

TEST_F(FQProgressBarTest, WithoutItsRecordTheBarStaysInert) {
    lh::LevelDescription level;
    FQRegisterRecordClasses();
    lh::CustomClassRegistry::getInstance()->registerClass<FQProgressBar>(8);
    // The tag still selects the bar's class, but no class name or properties are given, so there
    // is no record to read.
    lh::NodeDescription bar;
    bar.uniqueName = "bare";
    bar.tag = 8;
    level.layers.push_back(bar);
    loader = lh::LevelLoader::createWithDescription(level);
    // Held by a reference because this scene is never run, so nothing else is relied on to keep
    // it.
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    loader->addObjectsWithWorld(nullptr, scene);
    EXPECT_TRUE(log().contains("FQProgressBar: no LHProgressBar record for sprite bare"));
    EXPECT_TRUE(log().contains("Assert failed: FQProgressBar needs an LHProgressBar record"));
}

} // namespace
