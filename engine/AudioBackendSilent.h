// Plays nothing, but keeps the state a caller can ask about.
#pragma once

#include "engine/AudioBackend.h"

namespace eng {

// Stands in for a real device by following only whether music is stopped, playing or paused.
// Pausing works only from playing and resuming only from paused, so a resume after a stop starts
// nothing. Effects leave no trace beyond a running number, and volumes none.
class AudioBackendSilent : public AudioEngine::Backend {
public:
    bool isSilent() const override { return true; }

    void playMusic(const std::string&, bool) override { musicState_ = Music::Playing; }
    void stopMusic(bool) override { musicState_ = Music::Stopped; }
    void pauseMusic() override {
        if (musicState_ == Music::Playing) musicState_ = Music::Paused;
    }
    void resumeMusic() override {
        if (musicState_ == Music::Paused) musicState_ = Music::Playing;
    }
    bool isMusicPlaying() const override { return musicState_ == Music::Playing; }
    void setMusicVolume(float) override {}

    void preloadEffect(const std::string&) override {}
    // Counts from 1, since 0 would tell the caller that the sound failed.
    unsigned playEffect(const std::string&, bool, int) override { return ++lastEffect_; }
    void pauseEffects() override {}
    void resumeEffects() override {}
    void stopEffects() override {}
    void setEffectsVolume(float) override {}

private:
    enum class Music { Stopped, Playing, Paused };
    Music musicState_ = Music::Stopped;
    unsigned lastEffect_ = 0;
};

} // namespace eng
