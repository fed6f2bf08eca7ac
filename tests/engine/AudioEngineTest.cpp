/*
 * Drives the audio engine through its silent backend and, with SDL's dummy driver, through the
 * mixer backend. The tests judge it by what it exposes: the recorded requests, the log lines, the
 * music state and the ids that effects return, where 0 means nothing was played. Fixtures choose
 * the backend in SetUp(), before a test first asks the engine for anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/EngineTest.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

namespace {

using eng::AudioEngine;
using Requests = std::vector<std::string>;

// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. The name is kept only as a pointer, so it must outlive the object, as a literal
    // does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, not left as an empty string.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The fixture's audio is silent; MixerAudioTest asks for the real backend.
class AudioEngineTest : public rvtest::EngineTest {
protected:
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, SilentBackendRecordsEveryRequest) {
    EXPECT_TRUE(audio()->isSilent());
    audio()->playBackgroundMusic("sw3-title.mp3");
    audio()->playBackgroundMusic("sw3-ig1.mp3", true);
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->stopBackgroundMusic();
    audio()->stopBackgroundMusic(true);
    audio()->setBackgroundMusicVolume(0.8f);
    audio()->preloadEffect("tileDrop.mp3");
    audio()->playEffect("tileDrop.mp3");
    audio()->playEffect("spark.mp3", true);
    audio()->playEffectWithPriority("voiceNice.mp3", 3);
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->stopAllEffects();
    audio()->setEffectsVolume(0.0f);
    // The words "loop" and "release" appear only when the flag was true, and volumes are written
    // without trailing zeros: 0.0f becomes "0".
    EXPECT_EQ(audio()->requests(),
              (Requests{"playBackgroundMusic sw3-title.mp3", "playBackgroundMusic sw3-ig1.mp3 loop",
                        "pauseBackgroundMusic", "resumeBackgroundMusic", "stopBackgroundMusic",
                        "stopBackgroundMusic release", "setBackgroundMusicVolume 0.8",
                        "preloadEffect tileDrop.mp3", "playEffect tileDrop.mp3", "playEffect spark.mp3 loop",
                        "playEffectWithPriority voiceNice.mp3 3", "pauseAllEffects", "resumeAllEffects",
                        "stopAllEffects", "setEffectsVolume 0"}));
    audio()->clearRequests();
    EXPECT_TRUE(audio()->requests().empty());
    // A missing file is logged under the silent backend too, so an empty log also shows that the
    // sounds named above were found.
    EXPECT_TRUE(log().lines().empty()) << ::testing::PrintToString(log().lines());
}

// A game that plays for hours makes tens of thousands of sounds: only the latest are kept.
TEST_F(AudioEngineTest, TheRecordKeepsTheLatestRequestsOnly) {
    const std::size_t kept = AudioEngine::kKeptRequests;
    // The tick files need not exist, since a request is recorded even when its sound is missing.
    // The last index is 10 * kept + 6, which is what back = 1 expects below.
    for (std::size_t i = 0; i < 10 * kept + 7; ++i)
        audio()->playEffect("tick" + std::to_string(i) + ".mp3");
    const Requests& asked = audio()->requests();
    ASSERT_GE(asked.size(), kept);
    // The upper bound lets the engine drop old requests in batches instead of one at each new
    // request.
    EXPECT_LE(asked.size(), 2 * kept);
    for (std::size_t back = 1; back <= kept; ++back)
        ASSERT_EQ(asked[asked.size() - back],
                  "playEffect tick" + std::to_string(10 * kept + 7 - back) + ".mp3");
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked, kept;
    };
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through;
    // here it has to end up as 0.
    for (Case c : {Case{0.8f, 0.8f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        SCOPED_TRACE(c.asked);
        audio()->setBackgroundMusicVolume(c.asked);
        audio()->setEffectsVolume(c.asked);
        EXPECT_EQ(audio()->backgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio()->effectsVolume(), c.kept);
    }
    // Each case makes two requests, so index 2 is the music volume of the second case: 1.5 is
    // recorded as the clamped 1.
    EXPECT_EQ(audio()->requests()[2], "setBackgroundMusicVolume 1");
}

// Both backends keep the music's state the same way; the lifecycle pauses and resumes it.
void expectMusicStates(AudioEngine* audio) {
    // The caller must not have started any music yet. The sequence ends with the music stopped.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sw3-title.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic(); // a stopped music stays stopped
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sw3-ig2.mp3", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, SilentMusicStates) {
    expectMusicStates(audio());
}

TEST_F(AudioEngineTest, MissingFileIsOneLogLineAndNothingPlays) {
    EXPECT_EQ(audio()->playEffect("nowhere.mp3"), 0u);
    EXPECT_EQ(audio()->playEffectWithPriority("nowhere.mp3", 9), 0u);
    audio()->preloadEffect("nowhere.mp3");
    audio()->playBackgroundMusic("gone.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Three requests for nowhere.mp3 give a single line, so a missing file is reported once
    // however it is asked for.
    EXPECT_EQ(log().lines(), (std::vector<std::string>{"AudioEngine: sound file nowhere.mp3 not found",
                                                       "AudioEngine: sound file gone.mp3 not found"}));
    EXPECT_EQ(audio()->requests().size(), 4u); // still recorded: they were asked for
    // A sound that exists still plays after the failures.
    EXPECT_NE(audio()->playEffect("tileDrop.mp3"), 0u);
}

TEST_F(AudioEngineTest, SoundFoundOnceIsLookedForAgainWhenTheSearchPathsChange) {
    EXPECT_NE(audio()->playEffect("tileDrop.mp3"), 0u);
    EXPECT_NE(audio()->playEffect("tileDrop.mp3"), 0u);
    // With no search path left the name no longer resolves, so an engine that went on using the
    // location it found earlier would return a nonzero id below.
    eng::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(audio()->playEffect("tileDrop.mp3"), 0u);
    EXPECT_EQ(log().lines(), Requests{"AudioEngine: sound file tileDrop.mp3 not found"});
}

class MixerAudioTest : public AudioEngineTest {
protected:
    // driver_ is a member, so it is set before SetUp() runs and restored only after TearDown(),
    // which keeps the dummy driver in place whenever the device is opened.
    void SetUp() override {
        AudioEngineTest::SetUp();
        AudioEngine::setSilent(false);
    }
    // The dummy driver opens a device that plays into nothing, on any machine.
    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(MixerAudioTest, PlaysShippedMp3FilesThroughTheDevice) {
    // This has to stop the test: after a fallback to silence the calls below could succeed without
    // touching the mixer.
    ASSERT_FALSE(audio()->isSilent()) << ::testing::PrintToString(log().lines());
    audio()->setEffectsVolume(0.5f);
    audio()->setBackgroundMusicVolume(0.8f);
    audio()->preloadEffect("tileDrop.mp3");
    EXPECT_NE(audio()->playEffect("tileDrop.mp3"), 0u);
    EXPECT_NE(audio()->playEffectWithPriority("voiceNice.mp3", 2), 0u);
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->stopAllEffects();
    expectMusicStates(audio());
    EXPECT_TRUE(log().lines().empty()) << ::testing::PrintToString(log().lines());
}

TEST_F(MixerAudioTest, AFileThatDoesNotDecodeIsOneLogLine) {
    const std::string path = dataDir() + "noise.mp3";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(path) << "this is not a sound";
    ASSERT_FALSE(audio()->isSilent());
    EXPECT_EQ(audio()->playEffect(path), 0u);
    EXPECT_EQ(audio()->playEffect(path), 0u);
    audio()->playBackgroundMusic("tileDrop.mp3"); // the music stream still works
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    ASSERT_EQ(log().lines().size(), 1u) << ::testing::PrintToString(log().lines());
    // rfind with position 0 tests for a prefix; the reason inside the parentheses is left open
    // because it comes from the decoder.
    EXPECT_EQ(log().lines()[0].rfind("AudioEngine: cannot decode " + path + " (", 0), 0u);
}

TEST_F(MixerAudioTest, PriorityTakesTheChannelOfALowerPriorityWhenAllAreBusy) {
    ASSERT_FALSE(audio()->isSilent());
    std::vector<unsigned> low;
    // Looping effects do not end by themselves, so each one holds its channel until playEffect()
    // returns 0. That fills the mixer without assuming how many channels it has.
    for (unsigned id = audio()->playEffect("spark.mp3", true); id != 0;
         id = audio()->playEffect("spark.mp3", true))
        low.push_back(id);
    ASSERT_FALSE(low.empty());
    // Every channel is busy with priority 0: a plain effect finds none, a higher one takes one.
    unsigned high = audio()->playEffectWithPriority("voiceNice.mp3", 5);
    EXPECT_NE(high, 0u);
    // The id returned is one of those in low: an effect that takes over a channel gets the id its
    // predecessor had.
    EXPECT_NE(std::find(low.begin(), low.end(), high), low.end());
    // One channel was taken above, so the count starts at 1: with 8 ids in low, 7 more effects
    // take the rest.
    for (std::size_t i = 1; i < low.size(); ++i)
        EXPECT_NE(audio()->playEffectWithPriority("chop.mp3", 5), 0u);
    // Now all hold priority 5: an equal or lower one waits its turn.
    EXPECT_EQ(audio()->playEffectWithPriority("chop.mp3", 5), 0u);
    EXPECT_EQ(audio()->playEffectWithPriority("chop.mp3", 4), 0u);
    audio()->stopAllEffects();
    EXPECT_NE(audio()->playEffect("spark.mp3"), 0u);
}

TEST_F(MixerAudioTest, NoAudioDeviceFallsBackToSilenceAndSaysSoOnce) {
    // This replaces "dummy" after SetUp() but before the first call on the engine, so it relies on
    // the device not being opened earlier. It is destroyed before driver_, so the two restore
    // their values in the right order.
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_TRUE(audio()->isSilent());
    audio()->playBackgroundMusic("sw3-title.mp3", true);
    audio()->playEffect("tileDrop.mp3");
    // The fallback keeps the music state and records requests just as a backend chosen to be
    // silent does.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    ASSERT_EQ(log().lines().size(), 1u) << ::testing::PrintToString(log().lines());
    EXPECT_EQ(log().lines()[0].rfind("AudioEngine: no audio device (", 0), 0u);
    EXPECT_NE(log().lines()[0].find("), sound is silent"), std::string::npos);
    EXPECT_EQ(audio()->requests().size(), 2u);
}

} // namespace
