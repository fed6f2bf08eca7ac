// Runs the director frame by frame: in an SDL window with real elapsed time (capped), mouse as
// finger and keys as the phone's buttons, or headless into an offscreen frame at a fixed step
// that draws only the frames it saves. Every input goes through one path, so that a run can be
// recorded, replayed, or played by the autoplayer; each finished level prints one line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AutoplayDevice.h"
#include "FullscreenToggle.h"
#include "GamePads.h"
#include "HostOptions.h"
#include "ScreenshotWriter.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/InputRecording.h"
#include "autoplay/LevelWatch.h"
#include "autoplay/Watchdog.h"
#include "engine/SdlRenderer.h"
#include "input/KeyNavigation.h"

class FrameSkippingRenderer;

class Host {
public:
    explicit Host(const HostOptions& options) : options_(options) {}
    // Opens the window, or the offscreen frame when --headless asks or no display can be reached
    // (then the game plays itself). False, with `error` set, when neither can be made.
    bool open(eng::Size framePixels, std::string& error);
    // Plays this recording back instead of taking input.
    void replay(InputRecording recording) { replay_ = std::move(recording); }
    // Records the run's input from here on.
    void record(InputRecording header) { record_ = std::move(header); }
    // Until the window closes, the director ends, SIGTERM or SIGINT, --frames or --levels; the
    // process exit code. A signal first sends the game to the background, which saves it. A run
    // that plays itself and gets stuck (Watchdog) ends with kStuck.
    static constexpr int kStuck = 3;
    int run();
    // The same run a frame at a time, for a host whose caller owns the loop (the browser's
    // animation callback): begin, then step until it returns false, then finish for the code.
    void begin();
    bool step();
    int finish();
    // The window hidden or shown as the phone's background or foreground. Each frame does it; a
    // hidden page gets no frames, so the browser calls it when the page's visibility changes.
    void followWindowState();
    bool isHeadless() const { return headless_; }
    // None when headless.
    SDL_Window* window() const { return window_ ? window_->window() : nullptr; }
    bool isAutoplaying() const { return autoplayer_ != nullptr; }
    long levelsFinished() const { return levels_; }

private:
    void pollEvents();
    void takeKey(const SDL_KeyboardEvent& key);
    void deliver(const InputEvent& event);
    void queueTilt();
    eng::Vec2 designPoint(int frameX, int frameY) const;
    // What a headless run draws its saved frames with.
    eng::SdlRenderer::Offscreen offscreenKind() const;
    // The path of this frame's screenshot, or empty.
    std::string screenshotDue() const;
    void saveOffscreenFrame(const std::string& path);
    bool finished() const;
    // The time a frame has: the director's, or a 30th of a second when saving power.
    double frameInterval() const;
    // Records the check of a level line (empty: no line this frame), or compares it with the
    // replayed recording's and says once where the two part; at the replay's end every check
    // must have come.
    void checkLevelLine(const std::string& line, bool replayEnded = false);

    HostOptions options_;
    bool headless_ = false;
    bool readsDevices_ = false;
    bool quit_ = false;
    bool inBackground_ = false;
    bool hasFocus_ = true; // until the window system says another window took the keyboard
    FullscreenToggle fullscreen_;
    eng::SdlRenderer* window_ = nullptr;
    FrameSkippingRenderer* offscreen_ = nullptr;
    eng::Size frame_;
    int tiltX_ = 0, tiltY_ = 0;
    double clock_ = 0;
    bool fixedStep_ = false;
    bool paced_ = false;
    std::uint64_t frameStart_ = 0;
    int status_ = 0;
    long frameNumber_ = 0;
    // Frames that came more than half a frame after their time: what a player sees stutter.
    long framesLate_ = 0;
    long levels_ = 0;
    std::unique_ptr<Autoplayer> autoplayer_;
    std::unique_ptr<AutoplayDevice> autoplayDevice_;
    KeyNavigation keys_;
    GamePads pads_;
    LevelWatch watch_;
    const eng::Scene* lastScene_ = nullptr;
    Watchdog watchdog_;
    std::optional<InputRecording> replay_;
    std::size_t replayed_ = 0;
    std::size_t checked_ = 0;
    bool diverged_ = false;
    std::optional<InputRecording> record_;
    std::unique_ptr<ScreenshotWriter> screenshots_; // made by the first offscreen screenshot
};
