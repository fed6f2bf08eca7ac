/*
 * Checks which requests reach the audio engine, using its silent mode and the list of text entries
 * it keeps for each call. FQMusicBox decides whether and how to forward a request, Music turns
 * level numbers and name patterns into file names, and the FQPlaySFX action plays an effect when
 * it is run. The lists are compared whole and in order, so each test relies on starting with an
 * empty one.
 */
#include <gtest/gtest.h>

#include <set>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/actions/FQPlaySFX.h"
#include "FQFramework.x9/sound/Music.h"
#include "common/EngineTest.h"
#include "engine/AudioEngine.h"
#include "engine/Node.h"

namespace {

using Requests = std::vector<std::string>;

class FQMusicBoxTest : public rvtest::EngineTest {
protected:
    // Silent mode has to be on before the first request of a test.
    void SetUp() override {
        EngineTest::SetUp();
        eng::AudioEngine::setSilent(true);
    }
    FQMusicBox& box() { return *FQMusicBox::sharedEngine(); }
    const Requests& requests() { return eng::AudioEngine::getInstance()->requests(); }
};

TEST_F(FQMusicBoxTest, SameMusicIsNotRestarted) {
    box().playBackgroundMusic("sw3-title.mp3", false);
    // Adds no request: music counts as the same when both its name and its looping flag match what
    // is playing.
    box().playBackgroundMusic("sw3-title.mp3", false);
    box().playBackgroundMusic("sw3-title.mp3", true); // other looping: started again
    box().stopBackgroundMusic();
    // Stopping forgets the current name, which is why the same looping music is requested anew
    // below.
    EXPECT_EQ(box().currentMusic(), "");
    box().playBackgroundMusic("sw3-title.mp3", true); // after a stop: started again
    // Level 6 is the second level of the second round of four, hence track 2, and level music
    // loops.
    box().playBackgroundMusicForLevel(6);
    EXPECT_EQ(requests(),
              (Requests{"playBackgroundMusic sw3-title.mp3", "playBackgroundMusic sw3-title.mp3 loop",
                        "stopBackgroundMusic", "playBackgroundMusic sw3-title.mp3 loop",
                        "playBackgroundMusic sw3-ig2.mp3 loop"}));
}

TEST_F(FQMusicBoxTest, MusicVolumeIsScaled) {
    // Music volume is multiplied by 0.8 on its way to the engine, so 0.5 arrives as 0.4; effects
    // volume passes unchanged.
    box().setBackgroundMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->backgroundMusicVolume(), 0.8f);
    box().setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->backgroundMusicVolume(), 0.4f);
    box().setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->effectsVolume(), 0.5f);
}

TEST_F(FQMusicBoxTest, LevelMusicCyclesThroughFourTracks) {
    // The track is the level wrapped into 1 to 4. Zero and negative levels continue the cycle
    // backwards: 0 gives 4 and -2 gives 2, where a plain C++ remainder would go negative.
    const std::pair<int, const char*> cases[] = {
        {1, "sw3-ig1.mp3"}, {4, "sw3-ig4.mp3"}, {5, "sw3-ig1.mp3"},  {8, "sw3-ig4.mp3"},
        {9, "sw3-ig1.mp3"}, {0, "sw3-ig4.mp3"}, {-2, "sw3-ig2.mp3"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(Music::musicNameForLevel(level), name) << level;
}

TEST_F(FQMusicBoxTest, EffectVariants) {
    // A variant wraps into 1 to 4 as levels do, so 6 gives 2 and 0 gives 4. A name without %d
    // comes back unchanged whatever the variant.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"BasicMatch-%d.mp3", 6, "BasicMatch-2.mp3"}, {"BasicMatch-%d.mp3", 1, "BasicMatch-1.mp3"},
        {"BasicMatch-%d.mp3", 4, "BasicMatch-4.mp3"}, {"BasicMatch-%d.mp3", 0, "BasicMatch-4.mp3"},
        {"tileDrop.mp3", 6, "tileDrop.mp3"},          {"tileDrop.mp3", -1, "tileDrop.mp3"},
    };
    for (const auto& [name, variant, expected] : cases)
        EXPECT_EQ(Music::sfxName(name, variant), expected) << name << " " << variant;

    // Variant -1 draws at random. The fixed seed makes the draws repeatable, and 200 of them are
    // ample to meet all four names; the set also shows that no fifth name turns up.
    FQMath::setSeed(3);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Music::sfxName("BasicMatch-%d.mp3", -1));
    EXPECT_EQ(seen, (std::set<std::string>{"BasicMatch-1.mp3", "BasicMatch-2.mp3", "BasicMatch-3.mp3",
                                           "BasicMatch-4.mp3"}));
}

TEST_F(FQMusicBoxTest, EffectsReachTheAudioEngine) {
    box().playEffect("tileDrop.mp3");
    box().playEffect("BasicMatch-%d.mp3", 3);
    box().playEffect("BasicMatch-%d.mp3", 2, 7); // name as it is, with priority
    // The recorded entries for these two calls hold only the file name, so the pitch is not
    // compared here.
    box().playEffectPitch("chop.mp3", 1.2f);
    box().playEffectPitchVar("UIClick.mp3", 0.1f);
    box().preloadEffect("spark.mp3");
    EXPECT_EQ(requests(), (Requests{"playEffect tileDrop.mp3", "playEffect BasicMatch-3.mp3",
                                    "playEffectWithPriority BasicMatch-%d.mp3 7", "playEffect chop.mp3",
                                    "playEffect UIClick.mp3", "preloadEffect spark.mp3"}));
}

TEST_F(FQMusicBoxTest, PlaySFXPlaysWhenRunAndEmptyNameIsSilent) {
    eng::Node* node = eng::Node::create();
    // Without a variation the pitch is exactly 1. The action is started and stepped by hand, and a
    // step of zero time is enough to finish it.
    FQPlaySFX* sound = FQPlaySFX::actionWithSfxFile("tileBomb.mp3");
    EXPECT_EQ(sound->pitch(), 1.0f);
    sound->startWithTarget(node);
    sound->step(0);
    EXPECT_TRUE(sound->isDone());

    // An empty name adds no request, as the list at the end shows.
    FQPlaySFX* silent = FQPlaySFX::actionWithSfxFile("");
    silent->startWithTarget(node);
    silent->step(0);
    // Only the clone is run, so its request proves that the file name was copied.
    FQPlaySFX* copy = FQPlaySFX::actionWithSfxFile("chop.mp3", 0.2f)->clone();
    copy->startWithTarget(node);
    copy->step(0);
    EXPECT_EQ(requests(), (Requests{"playEffect tileBomb.mp3", "playEffect chop.mp3"}));
}

TEST_F(FQMusicBoxTest, PlaySFXPitchIsDrawnWithinTheVariation) {
    FQMath::setSeed(11);
    for (int i = 0; i < 100; ++i) {
        // The pitch is drawn when the action is created, so it can be read without running it. A
        // variation of 0.2 allows 0.8 to 1.2, both ends included.
        const float pitch = FQPlaySFX::actionWithSfxFile("chop.mp3", 0.2f)->pitch();
        ASSERT_GE(pitch, 0.8f);
        ASSERT_LE(pitch, 1.2f);
    }
}

} // namespace
