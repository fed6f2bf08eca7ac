/*
 * Drives the app's entry points and its loading scene frame by frame, from launch through
 * background and foreground to the change of scene. Effects are observed through the director's
 * state, notifications and the list of audio requests. Scene changes take effect while frames run,
 * so the tests step before looking at the running scene.
 */
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "FQFramework.x9/FQUtil.h"
#include "Loading.h"
#include "android/AppEntry.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/NotificationCenter.h"

namespace {

class LoadingTest : public rvtest::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Requests are still recorded in silent mode, which the audio checks below depend on.
        eng::AudioEngine::setSilent(true);
    }
};

TEST_F(LoadingTest, DesignHeightFollowsTheFrameRatio) {
    const std::pair<eng::Size, float> cases[] = {
        {{640, 1136}, 568}, {{640, 960}, 480}, {{500, 800}, 568}, {{1000, 1599}, 480}, {{768, 1024}, 480}};
    // The tall layout starts at a height to width ratio of 1.6, inclusive: 800 / 500 gives 568,
    // while 1599 / 1000 stays at 480.
    for (const auto& [frame, height] : cases)
        EXPECT_EQ(AppDelegate::designHeightForFrame(frame), height) << frame.width << " x " << frame.height;
}

TEST_F(LoadingTest, LaunchSetsUpTheScreenAndRunsTheLoadingScene) {
    rvStartGame(640, 1136);
    EXPECT_EQ(director().designResolutionSize(), eng::Size(320, 568));
    // Frame height over design height: 1136 / 568 = 2.
    EXPECT_EQ(director().contentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
    EXPECT_FALSE(lh::LevelLoader::stretchesArt());
    step();
    ASSERT_NE(director().runningScene(), nullptr);
    ASSERT_EQ(director().runningScene()->childrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Loading*>(director().runningScene()->children()[0]), nullptr);
    EXPECT_EQ(FQUtil::sharedManager()->aspectSixteenNine, 1);

    int foreground = 0;
    eng::RefPtr<eng::Node> watcher = eng::Node::create();
    eng::NotificationCenter::getInstance()->addObserver(watcher.get(), "event_come_to_foreground",
                                                        [&](eng::Ref*) { ++foreground; });
    // A second initialisation in a running game must announce the return to the foreground once
    // and leave the design size alone.
    rvRendererInitialised(640, 1136); // the surface made anew
    EXPECT_EQ(foreground, 1);
    EXPECT_EQ(director().designResolutionSize(), eng::Size(320, 568));
    // The callback refers to a local counter, so it must be removed before the test returns.
    eng::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(LoadingTest, BackgroundAndForegroundInOrder) {
    rvStartGame(640, 960);
    int saves = 0;
    eng::RefPtr<eng::Node> watcher = eng::Node::create();
    eng::NotificationCenter::getInstance()->addObserver(watcher.get(), "kGBSaveGameStateNotification",
                                                        [&](eng::Ref*) { ++saves; });
    // Discards what the launch asked for, so that index 0 is the first request caused by going to
    // the background.
    eng::AudioEngine::getInstance()->clearRequests();
    rvEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(saves, 1);
    rvEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    // More requests may follow; just the first four and their order are fixed, with both pauses
    // ahead of both resumes.
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(asked[0], "pauseBackgroundMusic");
    EXPECT_EQ(asked[1], "pauseAllEffects");
    EXPECT_EQ(asked[2], "resumeBackgroundMusic");
    EXPECT_EQ(asked[3], "resumeAllEffects");
    eng::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(LoadingTest, StepsFillTheBarThenFadeToTheNextScene) {
    eng::RefPtr<eng::Scene> menu = eng::Scene::create();
    // The factory hands out a bare pointer, so the local reference keeps the menu alive until the
    // scene change.
    Loading::setNextSceneFactory([&] { return menu.get(); });
    eng::Scene* scene = Loading::scene();
    run(scene);
    auto* loading = dynamic_cast<Loading*>(scene->children()[0]);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->loadingBar(), nullptr);
    lh::LevelSprite* fade = loading->loader->spriteWithUniqueName("fadeOut");
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->isVisible());
    // The loading object's step() reads its progress, while the fixture's step() runs a frame. The
    // loop has no frame limit and relies on progress reaching 11.
    while (loading->step() < 11)
        step();
    EXPECT_FLOAT_EQ(loading->loadingBar()->targetValue(), 1.0f);
    EXPECT_TRUE(fade->isVisible());
    // The centre of the 320 x 480 design, so the fade covers the screen.
    EXPECT_EQ(fade->position(), eng::Vec2(160, 240));
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "preloadEffect UIClick.mp3"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "preloadEffect placeSticker.mp3"), asked.end());
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(loading->loadingBar()->targetValue(), 1.0f);
    EXPECT_EQ(director().runningScene(), scene);
    // The change falls between 0.3 and 0.8 seconds after the last step. From here loading may be
    // gone with its scene, so it is not used again.
    stepSeconds(0.5f);
    EXPECT_EQ(director().runningScene(), menu.get());
}

TEST_F(LoadingTest, WithoutAMainMenuAnEmptySceneFollows) {
    eng::Scene* scene = Loading::scene();
    run(scene);
    // Skips the loading steps and asks for the change directly. With no factory set, a new empty
    // scene is expected to take over on the next frame.
    static_cast<Loading*>(scene->children()[0])->loadMainMenu();
    step();
    EXPECT_TRUE(log().contains("Loading: no main menu yet, showing an empty scene"));
    EXPECT_NE(director().runningScene(), scene);
}

} // namespace
