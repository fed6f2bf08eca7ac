// What the audio engine asks of a backend. Paths are full paths of files that exist.
#pragma once

#include <string>

#include "engine/AudioEngine.h"

namespace eng {

class AudioEngine::Backend {
public:
    virtual ~Backend() = default;
    virtual bool isSilent() const = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // An id above 0 for the sound started, 0 when it could not be played.
    virtual unsigned playEffect(const std::string& path, bool loop, int priority) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void stopEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace eng
