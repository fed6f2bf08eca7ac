// The only way the game plays music and effects: remembers the current music so that asking for
// it again does not restart it, and scales the music volume.
#pragma once

#include <string>

#include "engine/Ref.h"

class FQMusicBox : public eng::Ref {
public:
    static FQMusicBox* sharedEngine();
    static void destroyInstance();

    // Music plays at this share of the volume asked for.
    static constexpr double kMusicVolumeFactor = 0.8;

    void playBackgroundMusic(const std::string& name, bool loop);
    void playBackgroundMusicForLevel(int level);
    void stopBackgroundMusic();
    const std::string& currentMusic() const { return currentMusic_; }

    // A "BasicMatch-%d.mp3" name plays one of its variants (see Music::sfxName).
    void playEffect(const std::string& name);
    void playEffect(const std::string& name, int variant);
    // `name` as it is, through the engine's priority play; `n` is not used.
    void playEffect(const std::string& name, int n, int priority);
    // Pitch is carried by callers but not applied.
    void playEffectPitch(const std::string& name, float pitch);
    void playEffectPitchVar(const std::string& name, float variation);
    void preloadEffect(const std::string& name);

    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    // Called on return to the foreground; the engine restores its own output.
    void restoreAudioSession() {}

private:
    FQMusicBox() = default;
    std::string currentMusic_;
    bool currentLoop_ = false;
};
