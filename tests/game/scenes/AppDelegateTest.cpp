/*
 * Exercises the application's start and its way into the background and back, mostly through the
 * same entry functions that the Android side calls. A launch sets frame, design size and first
 * scene; later calls only pause, resume or announce the return. Observers on the notification
 * centre and the audio engine's list of requests show what each call set off and in which order.
 * The last test checks that the Java VM passed on loading reaches the engine.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQUtil.h"
#include "android/AppEntry.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/JniHelper.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "scenes/AppDelegate.h"
#include "scenes/Loading.h"

namespace {

class AppDelegateTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
    }
    void TearDown() override {
        // One test installs a made-up VM pointer. It is taken out before the base class tears
        // down, so no later code finds it.
        eng::JniHelper::setJavaVM(nullptr);
        SceneTest::TearDown();
    }
};

// The ratio of height to width decides, with the step at 1.6: 800 / 500 is exactly 1.6 and gets
// 568, while 1599 / 1000 falls just short and gets 480.
TEST_F(AppDelegateTest, DesignHeightFollowsTheFrameRatio) {
    const std::pair<eng::Size, float> cases[] = {
        {{640, 1136}, 568}, {{640, 960}, 480}, {{500, 800}, 568}, {{1000, 1599}, 480}, {{768, 1024}, 480}};
    for (const auto& [frame, height] : cases)
        EXPECT_EQ(AppDelegate::designHeightForFrame(frame), height) << frame.width << " x " << frame.height;
}

TEST_F(AppDelegateTest, LaunchSetsUpTheScreenAndRunsTheLoadingScene) {
    rvStartGame(640, 1136);
    EXPECT_EQ(director().designResolutionSize(), eng::Size(320, 568));
    EXPECT_EQ(director().contentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
    EXPECT_FALSE(lh::LevelLoader::stretchesArt());
    step();
    ASSERT_NE(director().runningScene(), nullptr);
    ASSERT_EQ(director().runningScene()->childrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Loading*>(director().runningScene()->children()[0]), nullptr);
    EXPECT_EQ(FQUtil::sharedManager()->aspectSixteenNine, 1);

    int foreground = 0;
    // The RefPtr keeps the node alive, as it is part of no scene.
    eng::RefPtr<eng::Node> watcher = eng::Node::create();
    eng::NotificationCenter::getInstance()->addObserver(watcher.get(), "event_come_to_foreground",
                                                        [&](eng::Ref*) { ++foreground; });
    // A second initialisation while the game runs must announce the return to the foreground and
    // keep the design size.
    rvRendererInitialised(640, 1136); // the surface made anew
    EXPECT_EQ(foreground, 1);
    EXPECT_EQ(director().designResolutionSize(), eng::Size(320, 568));
    // The callback refers to a local counter, so it must be removed before the test returns.
    eng::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(AppDelegateTest, BackgroundAndForegroundInOrder) {
    rvStartGame(640, 960);
    int saves = 0;
    eng::RefPtr<eng::Node> watcher = eng::Node::create();
    eng::NotificationCenter::getInstance()->addObserver(watcher.get(), "kGBSaveGameStateNotification",
                                                        [&](eng::Ref*) { ++saves; });
    // Drops what the launch itself asked for, so the fixed indexes below start with the pause.
    eng::AudioEngine::getInstance()->clearRequests();
    // Nothing has been saved yet, so the value found after entering the background comes from that
    // call.
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("FQgameID", -1), -1);
    rvEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(saves, 1);
    EXPECT_NE(eng::SettingsStore::getInstance()->getIntegerForKey("FQgameID", -1), -1)
        << "the player record is saved";
    rvEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    // Stops the test before the indexing if there are too few entries. Further requests after the
    // first four are allowed.
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(asked[0], "pauseBackgroundMusic");
    EXPECT_EQ(asked[1], "pauseAllEffects");
    EXPECT_EQ(asked[2], "resumeBackgroundMusic");
    EXPECT_EQ(asked[3], "resumeAllEffects");
    eng::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
}

TEST_F(AppDelegateTest, LoadingTheLibraryHandsTheVmToTheEngine) {
    // The address is invented and points to no VM. It serves only to be compared, so nothing may
    // be called through it.
    JavaVM* vm = reinterpret_cast<JavaVM*>(0x1234);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(eng::JniHelper::getJavaVM(), vm);
}

} // namespace
