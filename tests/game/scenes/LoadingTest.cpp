/*
 * Runs the loading scene frame by frame and checks what it shows and which scene follows it. The
 * tests that need a known successor give Loading a factory before the scene is created, then
 * advance time and compare the director's running scene with their own. The cases cover the plain
 * run, the wait for a tap, the default successor and a document that lacks the bar and the fade
 * sprite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "scenes/Loading.h"
#include "scenes/MainMenu.h"

namespace {

class LoadingTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
    }
};

TEST_F(LoadingTest, StepsFillTheBarThenFadeToTheNextScene) {
    // The RefPtr keeps the scene alive, as the factory hands out only its raw pointer; the last
    // check compares against that same pointer.
    eng::RefPtr<eng::Scene> menu = eng::Scene::create();
    Loading::setNextSceneFactory([&] { return menu.get(); });
    eng::Scene* scene = Loading::scene();
    run(scene);
    auto* loading = dynamic_cast<Loading*>(scene->children()[0]);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->loadingBar(), nullptr);
    lh::LevelSprite* fade = loading->loader->spriteWithUniqueName("fadeOut");
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->isVisible());
    // loading->step() reads the scene's own counter, while the bare step() advances the test by a
    // frame. The loop ends only when the counter reaches 11, the point at which the bar's target
    // is full and the fade is visible.
    while (loading->step() < 11)
        step();
    EXPECT_FLOAT_EQ(loading->loadingBar()->targetValue(), 1.0f);
    EXPECT_TRUE(fade->isVisible());
    EXPECT_EQ(fade->position(), eng::Vec2(160, 240));
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "preloadEffect UIClick.mp3"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "preloadEffect placeSticker.mp3"), asked.end());
    // Together the two waits bracket the change of scene: not yet 0.3 s after the fade appears,
    // done by 0.8 s.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(loading->loadingBar()->targetValue(), 1.0f);
    EXPECT_EQ(director().runningScene(), scene);
    stepSeconds(0.5f);
    EXPECT_EQ(director().runningScene(), menu.get());
}

TEST_F(LoadingTest, WhenSoundWaitsForATapTheBarStaysFullUntilOne) {
    eng::RefPtr<eng::Scene> menu = eng::Scene::create();
    Loading::setNextSceneFactory([&] { return menu.get(); });
    Loading::setWaitsForTap(true);
    eng::Scene* scene = Loading::scene();
    run(scene);
    auto* loading = dynamic_cast<Loading*>(scene->children()[0]);
    ASSERT_NE(loading, nullptr);
    // Twice the 1.5 s in which the scene moves on by itself in the test without a factory, so only
    // the wait for a tap can hold it here.
    stepSeconds(3);
    ASSERT_EQ(director().runningScene(), scene);
    EXPECT_FLOAT_EQ(loading->loadingBar()->targetValue(), 1.0f);
    // Searches the children afresh on each call, so a label that was hidden and one that was
    // removed both count as no longer asking.
    const auto asking = [&] {
        const auto& children = loading->children();
        return std::find_if(children.begin(), children.end(), [](eng::Node* child) {
                   auto* label = dynamic_cast<eng::LabelTTF*>(child);
                   return label && label->isVisible() && label->string() == "Tap to start";
               }) != children.end();
    };
    EXPECT_TRUE(asking());
    tap({160, 240});
    stepSeconds(0.1f);
    EXPECT_FALSE(asking());
    stepSeconds(1);
    EXPECT_EQ(director().runningScene(), menu.get());
}

TEST_F(LoadingTest, WithoutAFactoryTheTitleScreenFollows) {
    run(Loading::scene());
    stepSeconds(1.5f);
    eng::Scene* next = director().runningScene();
    ASSERT_FALSE(next->children().empty());
    EXPECT_NE(dynamic_cast<MainMenu*>(next->children()[0]), nullptr);
}

TEST_F(LoadingTest, ADocumentWithoutItsTwoSpritesStillReachesTheNextScene) {
    // A document without layers, in the folder that is searched ahead of the shipped resources, so
    // it is loaded in place of the real one. The resource root is added afterwards for the other
    // files.
    std::ofstream(dataDir() + "loading.plhs") << R"({"format": "plhs", "version": 1, "layers": []})";
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({dataDir()});
    files->addResourceRoot(RV_RESOURCES_DIR);
    eng::RefPtr<eng::Scene> menu = eng::Scene::create();
    Loading::setNextSceneFactory([&] { return menu.get(); });
    run(Loading::scene());
    step(15);
    EXPECT_TRUE(
        log().contains("Assert failed: the document \"loading\" needs the progress bar \"loadingBar\""));
    EXPECT_TRUE(log().contains("Assert failed: the document \"loading\" needs the sprite \"fadeOut\""));
    EXPECT_EQ(director().runningScene(), menu.get());
}

} // namespace
