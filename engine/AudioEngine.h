// Background music and sound effects: SDL2_mixer, or silence when there is no audio device.
// The latest requests are recorded, whatever the backend, so tests can read them back.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();
    // Before first use: true forces the silent backend (tests, headless runs).
    static void setSilent(bool silent);

    // File names go through FileUtils; a file that is not there is logged once and not played.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // Volumes are clamped to [0, 1].
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // An id for the sound started, 0 when nothing was played.
    unsigned playEffect(const std::string& file, bool loop = false);
    // When every channel is busy, takes the one of the lowest priority below `priority`.
    unsigned playEffectWithPriority(const std::string& file, int priority);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // One line per request, with the file as it was asked for and volumes after clamping:
    //   "playBackgroundMusic <file>", "playBackgroundMusic <file> loop",
    //   "stopBackgroundMusic", "stopBackgroundMusic release", "pauseBackgroundMusic",
    //   "resumeBackgroundMusic", "setBackgroundMusicVolume <v>", "preloadEffect <file>",
    //   "playEffect <file>", "playEffect <file> loop", "playEffectWithPriority <file> <priority>",
    //   "pauseAllEffects", "resumeAllEffects", "stopAllEffects", "setEffectsVolume <v>"
    // where <v> is printed with %g (0.8, 1, 0). Only the latest kKeptRequests (or up to twice as
    // many) are kept, so a game that plays for hours does not grow by every sound it made.
    static constexpr std::size_t kKeptRequests = 1000;
    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    bool isSilent() const;

    class Backend;
    ~AudioEngine();

private:
    AudioEngine();
    void record(std::string request);
    // The full path of a sound file, or empty (logged once per name) when there is none.
    std::string locate(const std::string& file);
    std::unique_ptr<Backend> backend_;
    std::vector<std::string> requests_;
    std::set<std::string> reportedMissing_;
    // Found paths by name, good while the search paths stay those they were found under: a
    // sound plays many times a second, and each look-up asks the file system once a directory.
    std::map<std::string, std::string> located_;
    std::vector<std::string> locatedUnder_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace eng
