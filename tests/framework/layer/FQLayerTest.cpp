/*
 * Takes a layer through its four loading steps with a small level document, then checks physics
 * ticks, hiding and showing by unique name, the lift on tall designs, delegates, pausing and
 * teardown. The fixture writes the document to the data directory, runs the loading steps in order
 * and puts the layer on stage in a scene of its own. The tests then find sprites through the
 * layer's loader and compare positions in points. The fixture keeps its own reference to the
 * layer, so the layer can still be examined after its scene has been replaced.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FQFramework.x9/layer/FQLayer.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "common/SceneTest.h"
#include "engine/Scene.h"

namespace {

// Makes physicsTick callable from the tests and counts afterStep calls, which come once per
// sub-step: a tick of 0.04 s adds 3.
class CountingLayer : public FQLayer {
public:
    int steps = 0;
    using FQLayerLHPhysic::physicsTick;

protected:
    void afterStep() override { ++steps; }
};

// Only b has a body, so gravity moves b while a and c stay where the document puts them.
const char* kDocument = R"({"format": "plhs", "version": 1, "physics": {"gravity": [0, -20]},
  "layers": [{"uniqueName": "MAIN_LAYER", "children": [
    {"uniqueName": "a", "sheet": "loading", "picture": "loading_black.png", "position": [10, 20]},
    {"uniqueName": "b", "sheet": "loading", "picture": "loading_black.png", "position": [30, 40],
     "body": {"type": "dynamic"}},
    {"uniqueName": "c", "sheet": "loading", "picture": "loading_black.png", "position": [30, 40]},
    {"uniqueName": "bar", "tag": 8, "sheet": "loading", "picture": "loading_barFill.png", "position": [160, 90],
     "className": "LHProgressBar", "properties": {"ProgressSpeed": "100"}},
    {"uniqueName": "label", "tag": 4, "sheet": "loading", "picture": "loading_black.png"}]}]})";

class FQLayerTest : public rvtest::SceneTest {
protected:
    // The default height of 480 is the one at which sprites are not lifted; pass a larger one to
    // get a lift.
    CountingLayer* make(float designHeight = 480) {
        director().setDesignResolutionSize(320, designHeight, eng::ResolutionPolicy::ExactFit);
        lh::LevelLoader::dontStretchArt();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the first loading step reads it.
        std::ofstream(dataDir() + "screen.plhs") << kDocument;
        layer = FQLayer::create<CountingLayer>();
        // The path goes in without the .plhs extension that the file has on disk.
        layer->lhStep1LoadLevel(dataDir() + "screen");
        layer->lhStep2RegisterCustomSpriteClass();
        layer->lhStep3LoadObjects();
        layer->lhStep4SetupCollisionsAndEvents();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        run(scene);
        return layer;
    }
    // The lookup result is dereferenced unchecked, so pass only names that the document contains.
    eng::Vec2 at(const char* name) { return layer->loader->spriteWithUniqueName(name)->position(); }
    eng::RefPtr<CountingLayer> layer;
};

TEST_F(FQLayerTest, TickSplitsIntoSubSteps) {
    // 0.04 s gives two full steps of 1/60 s and a remainder of about 0.0067 s. At 0.0175 s the
    // remainder would be only about 0.0008 s, so it is merged into the one step. Zero and negative
    // times give no steps.
    const struct {
        float dt;
        std::vector<float> steps;
    } cases[] = {
        {0.04f, {1 / 60.0f, 1 / 60.0f, 0.04f - 2 / 60.0f}},
        {0.0175f, {0.0175f}},
        {0, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        const auto steps = FQLayerLHPhysic::physicsSubSteps(c.dt);
        ASSERT_EQ(steps.size(), c.steps.size()) << c.dt;
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], c.steps[i], 1e-6) << c.dt;
    }
    // Half a second would need 30 steps of 1/60 s; the list stops at 25, and the time left over is
    // not packed into a longer last step.
    const auto long_tick = FQLayerLHPhysic::physicsSubSteps(0.5f);
    ASSERT_EQ(long_tick.size(), 25u);
    for (float step : long_tick)
        EXPECT_FLOAT_EQ(step, 1 / 60.0f);
}

TEST_F(FQLayerTest, TickStepsTheWorldUnlessTheLoaderIsPaused) {
    make();
    // Reset here so that the count below comes from the one direct tick alone.
    layer->steps = 0;
    layer->physicsTick(0.04f);
    EXPECT_EQ(layer->steps, 3);
    const float y = at("b").y;
    stepSeconds(0.5f);
    EXPECT_LT(at("b").y, y) << "the document's gravity pulls the body down";
    layer->loader->setPaused(true);
    const int before = layer->steps;
    const float paused = at("b").y;
    stepSeconds(0.5f);
    // Exact equality is right here: with the loader paused no sub-step runs, so the body cannot
    // move at all.
    EXPECT_EQ(layer->steps, before);
    EXPECT_EQ(at("b").y, paused);
}

TEST_F(FQLayerTest, HidingTwiceMovesOnceAndShowingBringsBack) {
    make();
    layer->FQHideUIElements({"a", "c", ""});
    // Hiding shifts a sprite by -4000 on both axes, so a goes from (10, 20) to (-3990, -3980). A
    // second shift would put it at -7990.
    layer->FQHideUIElements({"a", "c"});
    EXPECT_EQ(at("a"), eng::Vec2(-3990, -3980));
    EXPECT_EQ(at("c"), eng::Vec2(-3970, -3960));
    layer->FQShowUIElements({"a", "", "c"});
    EXPECT_EQ(at("a"), eng::Vec2(10, 20));
    EXPECT_EQ(at("c").x, -3970) << "the list ends at its first empty entry";
    // The first call brings c back; the second must not add another 4000.
    layer->FQShowUIElement("c");
    layer->FQShowUIElement("c");
    EXPECT_EQ(at("c"), eng::Vec2(30, 40));
    // The single-name calls log under the plural method names, which is why the expected messages
    // say UIElements.
    layer->FQHideUIElement("missing");
    layer->FQShowUIElement("missing");
    EXPECT_TRUE(log().contains("FQHideUIElements: uniqueName missing not found"));
    EXPECT_TRUE(log().contains("FQShowUIElements: uniqueName missing not found"));
}

TEST_F(FQLayerTest, TallDesignLiftsSpritesAndTheirBodies) {
    make(568);
    // Read after loading instead of using the document's (30, 40), as b may already have fallen a
    // little. The lift of 44 is half of the 88 points by which 568 exceeds 480.
    const eng::Vec2 fallen = at("b");
    layer->moveLHSpritesVerticalForAspectSixteenNine({"a", "b", "missing"}, 1);
    EXPECT_EQ(at("a"), eng::Vec2(10, 64));
    EXPECT_EQ(at("b"), fallen + eng::Vec2(0, 44));
    // The body has to be lifted along with its sprite; its position is in metres, so it is
    // converted to points and compared with a tolerance.
    const b2Vec2 body = layer->loader->spriteWithUniqueName("b")->body()->GetPosition();
    EXPECT_NEAR(layer->loader->metersToPoints(body).y, fallen.y + 44, 1e-3);
    EXPECT_TRUE(log().contains("moveLHSpritesVerticalForAspectSixteenNine: uniqueName missing not found"));
}

TEST_F(FQLayerTest, ShortDesignLiftsNothing) {
    make(480);
    layer->moveLHSpritesVerticalForAspectSixteenNine({"a"}, 1);
    EXPECT_EQ(at("a"), eng::Vec2(10, 20));
}

TEST_F(FQLayerTest, WidgetsGetTheLayerAsDelegateButLabelsDoNot) {
    make();
    auto* bar = dynamic_cast<FQProgressBar*>(layer->loader->spriteWithUniqueName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->delegate(), nullptr);
    EXPECT_EQ(dynamic_cast<FQProgressBar*>(layer->loader->spriteWithUniqueName("label")), nullptr);
    // The layer is found from a sprite inside it; asking for the layer of the layer itself gives
    // null.
    EXPECT_EQ(FQLayerLHPhysic::layerOf(bar), layer.get());
    EXPECT_EQ(FQLayerLHPhysic::layerOf(layer.get()), nullptr);
}

TEST_F(FQLayerTest, PauseResumeAndLeavingTheStage) {
    make();
    EXPECT_TRUE(layer->guiEnabled);
    layer->gameWillPause();
    EXPECT_FALSE(layer->guiEnabled);
    layer->gameWillResume();
    EXPECT_TRUE(layer->guiEnabled);
    EXPECT_EQ(lh::LevelLoader::activeWorld(), layer->world.get());
    // This reference keeps the sprite alive after its loader is gone, so that its cleared body and
    // loader pointers can be read.
    eng::RefPtr<lh::LevelSprite> b = layer->loader->spriteWithUniqueName("b");
    run(eng::Scene::create());
    step();
    EXPECT_EQ(layer->loader.get(), nullptr);
    EXPECT_EQ(layer->world.get(), nullptr);
    EXPECT_EQ(lh::LevelLoader::activeWorld(), nullptr);
    EXPECT_EQ(b->body(), nullptr);
    EXPECT_EQ(b->owningLoader(), nullptr);
}

TEST_F(FQLayerTest, LoadingAgainReplacesTheDocumentSafely) {
    make();
    // Holding the first loader keeps its sprites available after the second load has replaced it
    // in the layer.
    eng::RefPtr<lh::LevelLoader> first = layer->loader;
    layer->lhStep1LoadLevel(dataDir() + "screen");
    layer->lhStep3LoadObjects();
    // The old sprite has lost its body while the new sprite of the same name has one.
    EXPECT_EQ(first->spriteWithUniqueName("b")->body(), nullptr);
    EXPECT_NE(layer->loader->spriteWithUniqueName("b")->body(), nullptr);
    // Nothing is asserted after this: the test passes if physics runs on without touching anything
    // of the first document.
    stepSeconds(0.2f);
}

TEST_F(FQLayerTest, DesignConversionsOfTheLayer) {
    make();
    EXPECT_EQ(layer->designScaleX, 1);
    EXPECT_EQ(layer->pixelScale, eng::Vec2(2, 2));
    EXPECT_TRUE(layer->isKeypadEnabled());
    // Checks the round trip only: converting there and back must return the same point.
    EXPECT_EQ(layer->actualPointFromScaledPoint(layer->scaledPointFromActualPoint({12, 34})),
              eng::Vec2(12, 34));
}

} // namespace
