/*
 * Sends music and effect requests from one shared object to the audio engine, passing names
 * through Music where a track or variant has to be chosen. The name and loop flag of the last
 * music request are kept between calls to filter out repeats.
 */
#include "FQFramework.x9/sound/FQMusicBox.h"

#include "FQFramework.x9/sound/Music.h"
#include "engine/AudioEngine.h"
#include "engine/Singletons.h"

namespace {
// Returned by reference so that sharedEngine and destroyInstance can replace the pointer itself.
FQMusicBox*& instance() {
    static FQMusicBox* current = nullptr;
    return current;
}

eng::AudioEngine& audio() {
    return *eng::AudioEngine::getInstance();
}
} // namespace

FQMusicBox* FQMusicBox::sharedEngine() {
    if (!instance()) {
        instance() = new FQMusicBox;
        eng::registerSingletonReset(&FQMusicBox::destroyInstance);
    }
    return instance();
}

void FQMusicBox::destroyInstance() {
    if (FQMusicBox* box = instance()) {
        // Cleared before the release, so a sharedEngine call made during destruction cannot get
        // the dying object.
        instance() = nullptr;
        box->release();
    }
}

void FQMusicBox::playBackgroundMusic(const std::string& name, bool loop) {
    // Both must match: the same name with another loop flag starts the music again.
    if (name == currentMusic_ && loop == currentLoop_) return;
    currentMusic_ = name;
    currentLoop_ = loop;
    audio().playBackgroundMusic(name, loop);
}

void FQMusicBox::playBackgroundMusicForLevel(int level) {
    playBackgroundMusic(Music::musicNameForLevel(level), true);
}

void FQMusicBox::stopBackgroundMusic() {
    // Forgetting the name lets the same track start again after a stop.
    currentMusic_.clear();
    currentLoop_ = false;
    audio().stopBackgroundMusic(false);
}

void FQMusicBox::playEffect(const std::string& name) {
    playEffect(name, -1);
}

void FQMusicBox::playEffect(const std::string& name, int variant) {
    audio().playEffect(Music::sfxName(name, variant));
}

void FQMusicBox::playEffect(const std::string& name, int, int priority) {
    audio().playEffectWithPriority(name, priority);
}

void FQMusicBox::playEffectPitch(const std::string& name, float) {
    playEffect(name);
}

void FQMusicBox::playEffectPitchVar(const std::string& name, float) {
    playEffect(name);
}

void FQMusicBox::preloadEffect(const std::string& name) {
    audio().preloadEffect(name);
}

void FQMusicBox::setBackgroundMusicVolume(float volume) {
    // Asking for 0.5 gives the engine 0.4.
    audio().setBackgroundMusicVolume(static_cast<float>(volume * kMusicVolumeFactor));
}

void FQMusicBox::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}
