/*
 * Configures the director once at launch, hands it the loading scene, then reacts to the app going
 * to the background and coming back. The two event handlers mirror each other for animation, music
 * and effects, while saving happens on the way out and the audio session is restored on the way
 * in.
 */
#include "scenes/AppDelegate.h"

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/Loading.h"

namespace {
constexpr float kDesignWidth = 320;
constexpr double kTallRatio = 1.6;
} // namespace

float AppDelegate::designHeightForFrame(eng::Size frame) {
    // A 640 x 1136 frame gives 1.775 and so 568; a 640 x 960 frame gives 1.5 and so 480.
    const double ratio = static_cast<double>(frame.height) / static_cast<double>(frame.width);
    return ratio >= kTallRatio ? 568.0f : 480.0f;
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setHasView(true);
    const eng::Size frame = director->frameSize();
    lh::LevelLoader::dontStretchArt();
    director->setDesignResolutionSize(kDesignWidth, designHeightForFrame(frame),
                                      eng::ResolutionPolicy::ExactFit);
    director->setContentScaleFactor(2.0f);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    // Textures are always 32-bit RGBA in this engine.
    director->runWithScene(Loading::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    eng::AudioEngine::getInstance()->pauseAllEffects();
    // Posted ahead of savePlayer, so changes a handler makes to the player during the post are
    // part of the save.
    eng::NotificationCenter::getInstance()->postNotification("kGBSaveGameStateNotification");
    Player::sharedPlayer()->savePlayer();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    eng::AudioEngine::getInstance()->resumeAllEffects();
    FQMusicBox::sharedEngine()->restoreAudioSession();
}
