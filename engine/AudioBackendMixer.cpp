/*
 * Music and effects go through SDL2_mixer. open() starts the SDL audio subsystem, the decoder and
 * the device in that order, undoing what it started if the device fails, and the destructor frees
 * the sounds before closing them. An effect is decoded on first use and kept by path, then played
 * on the channel channelToTake() picks from the priorities playEffect() noted. One piece of music
 * stays loaded with its path, so playing it again needs no second load.
 */
#include "engine/AudioBackendMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/Log.h"

namespace eng {
namespace {
constexpr int kEffectChannels = 16;

// Expects a volume already in [0, 1] and rounds to the nearest step: with MIX_MAX_VOLUME at 128,
// 0.8 gives 102.4 and so 102.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<AudioBackendMixer> AudioBackendMixer::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // Without the decoder mp3 files fail one by one, each with its own line; other formats play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logWarning("AudioEngine: no mp3 decoder (%s)", Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the clean-up, whose own SDL calls could replace the message.
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioBackendMixer> backend(new AudioBackendMixer());
    // Sized by the count the mixer reports, so a channel number is always a valid index here.
    backend->channelPriority_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kEffectChannels)), 0);
    return backend;
}

AudioBackendMixer::~AudioBackendMixer() {
    // The channels stop before their chunks are freed, and chunks and music are freed while the
    // device is still open.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    releaseMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioBackendMixer::playMusic(const std::string& path, bool loop) {
    // The path already loaded is only started again from its beginning. After a failed load music_
    // is null and musicPath_ empty, so the next call tries the file again.
    if (!music_ || path != musicPath_) {
        releaseMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            logWarning("AudioEngine: cannot play %s (%s)", path.c_str(), Mix_GetError());
            return;
        }
        musicPath_ = path;
    }
    // Mix_PlayMusic counts plays, so 1 means once, whereas Mix_PlayChannel counts repeats and
    // takes 0 for once; -1 loops without end in both.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        logWarning("AudioEngine: cannot play %s (%s)", path.c_str(), Mix_GetError());
}

void AudioBackendMixer::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) releaseMusic();
}

void AudioBackendMixer::releaseMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    musicPath_.clear();
}

void AudioBackendMixer::pauseMusic() {
    Mix_PauseMusic();
}

void AudioBackendMixer::resumeMusic() {
    Mix_ResumeMusic();
}

bool AudioBackendMixer::isMusicPlaying() const {
    // Paused music still counts as playing for the mixer, so the pause is tested separately.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void AudioBackendMixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void AudioBackendMixer::preloadEffect(const std::string& path) {
    effect(path);
}

Mix_Chunk* AudioBackendMixer::effect(const std::string& path) {
    // The null entry goes in before decoding and stays if that fails, so a bad file is not read
    // again on later plays.
    auto [slot, added] = effects_.try_emplace(path, nullptr);
    if (added) {
        slot->second = Mix_LoadWAV(path.c_str());
        if (!slot->second) logWarning("AudioEngine: cannot decode %s (%s)", path.c_str(), Mix_GetError());
    }
    return slot->second;
}

unsigned AudioBackendMixer::playEffect(const std::string& path, bool loop, int priority) {
    Mix_Chunk* chunk = effect(path);
    int channel = chunk ? channelToTake(priority) : -1;
    if (channel < 0) return 0;
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    channelPriority_[static_cast<std::size_t>(channel)] = priority;
    // Channel 0 becomes id 1, because 0 tells the caller that nothing was played.
    return static_cast<unsigned>(channel) + 1;
}

// A free channel, else the one playing the lowest priority below `priority`, else none.
int AudioBackendMixer::channelToTake(int priority) const {
    // With every channel busy at priorities 3, 1 and 2, a request of priority 2 takes channel 1. A
    // request of priority 1 gets -1, since an equal priority is not displaced.
    int lowest = -1;
    for (int channel = 0; channel < static_cast<int>(channelPriority_.size()); ++channel) {
        if (!Mix_Playing(channel)) return channel;
        int playing = channelPriority_[static_cast<std::size_t>(channel)];
        if (playing < priority &&
            (lowest < 0 || playing < channelPriority_[static_cast<std::size_t>(lowest)]))
            lowest = channel;
    }
    return lowest;
}

void AudioBackendMixer::pauseEffects() {
    Mix_Pause(-1);
}

void AudioBackendMixer::resumeEffects() {
    Mix_Resume(-1);
}

void AudioBackendMixer::stopEffects() {
    Mix_HaltChannel(-1);
}

void AudioBackendMixer::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}

} // namespace eng
