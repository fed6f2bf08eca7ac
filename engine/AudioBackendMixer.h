// Sound through SDL2_mixer: one music stream and a fixed set of effect channels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class AudioBackendMixer : public AudioEngine::Backend {
public:
    // None, with the reason in `why`, when SDL cannot open an audio device.
    static std::unique_ptr<AudioBackendMixer> open(std::string& why);
    ~AudioBackendMixer() override;
    AudioBackendMixer(const AudioBackendMixer&) = delete;
    AudioBackendMixer& operator=(const AudioBackendMixer&) = delete;

    bool isSilent() const override { return false; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, int priority) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override;

private:
    AudioBackendMixer() = default;
    // The decoded effect, loaded once; a file that fails to decode is logged once and stays null.
    Mix_Chunk* effect(const std::string& path);
    int channelToTake(int priority) const;
    void releaseMusic();

    std::map<std::string, Mix_Chunk*> effects_;
    std::vector<int> channelPriority_;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

} // namespace eng
