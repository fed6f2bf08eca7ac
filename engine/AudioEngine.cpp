/*
 * Sound requests are noted in a list, then handed to a backend that the constructor picks once:
 * the mixer, or silence if that was asked for or no device opens. File names pass through
 * locate(), which remembers the paths it found until the search paths change. setSilent() has to
 * come before the getInstance() call that creates the engine, because the flag is read only then.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "engine/AudioBackendMixer.h"
#include "engine/AudioBackendSilent.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace eng {
namespace {

// Returns a reference so that getInstance() and destroyInstance() can both replace the pointer.
AudioEngine*& instance() {
    static AudioEngine* current = nullptr;
    return current;
}

bool& silentWanted() {
    static bool silent = false;
    return silent;
}

// NaN fails the comparison and so becomes 0, as a negative volume does; 1.5 becomes 1.
float clampVolume(float volume) {
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
} // NaN too

// The six digits of %g hide float rounding, so 0.8f prints as 0.8. The longest request name here
// has 24 characters, which leaves ample room in the buffer for a clamped volume.
std::string withVolume(const char* request, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g", request, static_cast<double>(volume));
    return text;
}

} // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance()) {
        instance() = new AudioEngine();
        registerSingletonReset(&AudioEngine::destroyInstance);
    }
    return instance();
}

void AudioEngine::destroyInstance() {
    delete instance();
    // Cleared so that the next getInstance() builds a new engine, with full volumes and an empty
    // request list.
    instance() = nullptr;
}

void AudioEngine::setSilent(bool silent) {
    silentWanted() = silent;
}

AudioEngine::AudioEngine() {
    if (!silentWanted()) {
        std::string why;
        backend_ = AudioBackendMixer::open(why);
        if (!backend_) logInfo("AudioEngine: no audio device (%s), sound is silent", why.c_str());
    }
    // Reached both when silence was asked for and when the mixer failed to open, so backend_ is
    // never null afterwards and the other methods call it unchecked.
    if (!backend_) backend_ = std::make_unique<AudioBackendSilent>();
}

// Defined here because deleting backend_ needs the complete Backend type, which the header only
// declares.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::isSilent() const {
    return backend_->isSilent();
}

// With kKeptRequests at 1000, a request that finds 2000 lines drops the oldest 1000 and leaves
// 1001 after its own is added.
void AudioEngine::record(std::string request) {
    // Dropped a block at a time, so that each request costs the same on average.
    if (requests_.size() == 2 * kKeptRequests)
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kKeptRequests));
    requests_.push_back(std::move(request));
}

std::string AudioEngine::locate(const std::string& file) {
    auto* files = FileUtils::getInstance();
    // A changed search path may lead the same name to another file, so all remembered paths are
    // dropped.
    if (files->searchPaths() != locatedUnder_) {
        located_.clear();
        locatedUnder_ = files->searchPaths();
    }
    if (const auto found = located_.find(file); found != located_.end()) return found->second;
    std::string path = files->fullPathForFilename(file);
    // Only found files are remembered. A missing one is looked up again on each request and plays
    // once it appears, though its warning is not repeated.
    if (files->isFileExist(path)) return located_[file] = path;
    if (reportedMissing_.insert(file).second)
        logWarning("AudioEngine: sound file %s not found", file.c_str());
    return {};
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Noted before the look-up, so a request for a missing file is in the list too.
    record("playBackgroundMusic " + file + (loop ? " loop" : ""));
    if (std::string path = locate(file); !path.empty()) backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    backend_->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped first, so the getter, the recorded line and the backend all see the same value.
    musicVolume_ = clampVolume(volume);
    record(withVolume("setBackgroundMusicVolume", musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect " + file);
    if (std::string path = locate(file); !path.empty()) backend_->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    record("playEffect " + file + (loop ? " loop" : ""));
    std::string path = locate(file);
    // Plain effects have priority 0, so on a full mixer they can be displaced by a request of
    // priority 1 or more.
    return path.empty() ? 0 : backend_->playEffect(path, loop, 0);
}

unsigned AudioEngine::playEffectWithPriority(const std::string& file, int priority) {
    record("playEffectWithPriority " + file + " " + std::to_string(priority));
    std::string path = locate(file);
    return path.empty() ? 0 : backend_->playEffect(path, false, priority);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    backend_->pauseEffects();
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    backend_->resumeEffects();
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    backend_->stopEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record(withVolume("setEffectsVolume", effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

} // namespace eng
