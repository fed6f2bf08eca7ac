// Background music and sound effects: SDL2_mixer, or silence when there is no audio device.
// Every backend records what was asked, so tests can read it back.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();
    // Before first use: true forces the silent backend (tests, headless runs).
    static void setSilent(bool silent);

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false);
    unsigned playEffectWithPriority(const std::string& file, int priority);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // One line per request, e.g. "playEffect tileDrop.mp3", "playBackgroundMusic sw3-title.mp3 loop".
    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    bool isSilent() const;

    class Backend;
    ~AudioEngine();

private:
    AudioEngine();
    std::unique_ptr<Backend> backend_;
    std::vector<std::string> requests_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace eng
