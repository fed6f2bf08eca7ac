/*
 * Runs the game from start to exit: opens a window or an offscreen renderer, feeds input, advances
 * the director frame by frame and returns the exit status. Window, controller, autoplayer and
 * replay input all meet in deliver(), which records it and passes it to the engine. open() must
 * succeed before run(), which calls begin(), then step() until it returns false, then finish().
 * frameNumber_ ties the parts together: recorded events, level checks, screenshots and run limits
 * are all counted by it.
 */
#include "Host.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef __EMSCRIPTEN__
#include "DisplayProbe.h"
#endif
#include "FrameSkippingRenderer.h"
#include "KeyBindings.h"
#include "android/AppEntry.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "player/Player.h"

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;
// A frame after a long stall advances the game by at most this much: after 2 s without a frame the
// scene moves on 0.1 s, not 2 s.
constexpr float kLongestStep = 0.1f;
constexpr float kTilt = 0.5f;
constexpr int kMouseFinger = 0;

double ticksPerSecond() {
    return static_cast<double>(SDL_GetPerformanceFrequency());
}

// The type the standard lets a signal handler write. The handler only notes the signal; step()
// does the actual stopping between frames, where storing the game's state is possible.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

// The largest scale at which the frame fits the usable screen, and the one to open with.
float largestScale(eng::Size frame) {
#ifdef __EMSCRIPTEN__
    // The canvas keeps the frame's pixels; the page scales it to the window.
    return 1;
#endif
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 4;
    // The 5% margin leaves room around the window. A 640x960 frame on a usable 1920x1080 area
    // gives min(2.85, 1.07), so the height decides.
    return std::max(0.1f, std::min(usable.w * 0.95f / frame.width, usable.h * 0.95f / frame.height));
}
} // namespace

// Tries a window first and falls back to an offscreen renderer, then hands the renderer to the
// director and sets up the input sources the options ask for. Returns false with `error` set when
// there is nothing to draw on or the autoplay device cannot be made.
bool Host::open(eng::Size framePixels, std::string& error) {
    frame_ = framePixels;
    headless_ = options_.headless;
    std::unique_ptr<eng::SdlRenderer> renderer;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool x11 = display && *display, hasWayland = wayland && *wayland;
    // Left to itself SDL goes on to other drivers when the named display cannot be reached, and
    // opens a window nobody sees.
    if (x11 || hasWayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : x11 ? "wayland,x11" : "wayland");
#ifdef __EMSCRIPTEN__
    const bool reachable = true; // the page's canvas
#else
    // Only an X display is probed; a named Wayland display is taken as reachable, and a failure
    // then shows up as a missing renderer below.
    const bool reachable = hasWayland || (x11 && DisplayProbe::xServerAnswers());
#endif
    if (!headless_ && reachable) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const float fits = largestScale(framePixels);
            // Without --scale the window opens at the frame's own size, or smaller if the screen
            // demands it, never larger.
            float scale = options_.scale > 0 ? options_.scale : std::min(fits, 1.0f);
            if (scale > fits) {
                std::fprintf(stderr, "rivavede3: --scale %.2g does not fit the screen; using %.2g\n",
                             static_cast<double>(scale), static_cast<double>(fits));
                scale = fits;
            }
            renderer = eng::SdlRenderer::createWindow("Rivavede 3", framePixels, scale);
        }
    }
    if (!headless_ && !renderer) {
        if (x11 && !reachable)
            std::fprintf(
                stderr,
                "rivavede3: cannot reach the display \"%s\": playing by itself, headless; Ctrl-C ends\n",
                display);
        else if (x11 || hasWayland)
            std::fprintf(
                stderr,
                "rivavede3: cannot open a window on \"%s\" (%s): playing by itself, headless; Ctrl-C ends\n",
                hasWayland ? wayland : display, SDL_GetError());
        else
            std::fprintf(stderr, "rivavede3: no display: playing by itself, headless; Ctrl-C ends\n");
        // A run without a window has no player at it, so it must play by itself to get anywhere.
        // These two members, not the command line, decide everything that follows.
        headless_ = true;
        options_.autoplay = true;
    }
    std::unique_ptr<eng::Renderer> drawing;
    if (headless_) {
        auto offscreen = eng::SdlRenderer::createOffscreen(framePixels, offscreenKind());
        if (offscreen) {
            auto skipping = std::make_unique<FrameSkippingRenderer>(std::move(offscreen));
            // A borrowed pointer, like window_ below: the director takes ownership through
            // setRenderer, so both are good only while it keeps this renderer.
            offscreen_ = skipping.get();
            drawing = std::move(skipping);
        }
    } else {
        window_ = renderer.get();
        drawing = std::move(renderer);
    }
    if (!drawing) {
        error = std::string("cannot open a window or an offscreen frame: ") + SDL_GetError();
        return false;
    }
    auto* director = eng::Director::getInstance();
    director->setFrameSize(framePixels);
    director->setHasView(true);
    director->setRenderer(std::move(drawing));
    // Keys and controllers: a window's, or those a run that plays itself by them sends.
    const bool playsByDevice =
        options_.autoplay && options_.autoplayInput != HostOptions::AutoplayInput::Mouse;
    readsDevices_ = !headless_ || playsByDevice;
    if (readsDevices_) {
        // A headless run has not started SDL's video, which would have brought the event queue
        // with it. SDL counts these starts, so asking again in a window is harmless.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        pads_.start();
    }
    // A replay brings its own events; an autoplayer beside it would add moves the recording does
    // not have.
    if (options_.autoplay && options_.replayFile.empty()) {
        autoplayDevice_ = std::make_unique<AutoplayDevice>(
            options_.autoplayInput, [this](const InputEvent& event) { deliver(event); });
        if (!autoplayDevice_->open(error)) return false;
        // Moves go from the autoplayer to the device. For the mouse they come straight back to
        // deliver(); key and controller commands pass through SDL's queue and reach it by way of
        // pollEvents().
        autoplayer_ = std::make_unique<Autoplayer>(
            [this](const InputEvent& event) { autoplayDevice_->send(event); },
            options_.casualPlayer ? MovePlanner::Style::Casual : MovePlanner::Style::Strong);
        if (playsByDevice)
            autoplayer_->steerWith(keys_, options_.autoplayInput == HostOptions::AutoplayInput::Controller);
    }
    return true;
}

eng::Vec2 Host::designPoint(int frameX, int frameY) const {
    // SDL reports the mouse in frame pixels, y down; the engine wants design points, y up.
    const eng::Vec2 framePoint(static_cast<float>(frameX), frame_.height - static_cast<float>(frameY));
    // In a frame 960 high a mouse y of 100 becomes 860 here, and the inverse transform then takes
    // it to design points.
    return eng::Director::getInstance()->designToFrameTransform().inverse().apply(framePoint);
}

void Host::deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    using Phase = eng::TouchDispatcher::Phase;
    // Recorded before it takes effect and stamped with the frame about to run, the same number
    // step() compares when it replays the event.
    if (record_) record_->events.push_back({static_cast<unsigned long>(frameNumber_), event});
    auto* director = eng::Director::getInstance();
    const eng::Vec2 point(event.x, event.y);
    switch (event.kind) {
    case Kind::TouchBegan:
        director->touchDispatcher().queue(Phase::Began, event.finger, point);
        break;
    case Kind::TouchMoved:
        director->touchDispatcher().queue(Phase::Moved, event.finger, point);
        break;
    case Kind::TouchEnded:
        director->touchDispatcher().queue(Phase::Ended, event.finger, point);
        break;
    case Kind::Back:
        director->deviceInput().queueBackKey();
        break;
    case Kind::Tilt: {
        eng::Acceleration reading;
        reading.x = event.x;
        reading.y = event.y;
        reading.z = -1;
        reading.timestamp = clock_;
        director->deviceInput().queueAcceleration(reading);
        break;
    }
    case Kind::Background:
        // Set here rather than by the caller, so that followWindowState() sees the change and does
        // not send the same event every frame.
        inBackground_ = true;
        rvEnterBackground();
        break;
    case Kind::Foreground:
        inBackground_ = false;
        rvEnterForeground();
        break;
    case Kind::Key:
    case Kind::Pad:
        keys_.handle(event.command, director->runningScene());
        break;
    }
}

// One reading carries both axes, so a change of one repeats the other's value: tiltX_ at 1 with
// tiltY_ at 0 sends (0.5, 0).
void Host::queueTilt() {
    deliver(
        {InputEvent::Kind::Tilt, 0, kTilt * static_cast<float>(tiltX_), kTilt * static_cast<float>(tiltY_)});
}

void Host::pollEvents() {
    using Kind = InputEvent::Kind;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A replayed run takes no input but the window's close.
        if (replay_ && event.type != SDL_QUIT) continue;
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                keys_.pointerUsed();
                const eng::Vec2 at = designPoint(event.button.x, event.button.y);
                deliver(
                    InputEvent::touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchBegan : Kind::TouchEnded,
                                      at.x, at.y, kMouseFinger));
            }
            break;
        case SDL_MOUSEMOTION:
            // A finger cannot hover, so motion counts as a touch only while the left button is
            // down.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                const eng::Vec2 at = designPoint(event.motion.x, event.motion.y);
                deliver(InputEvent::touch(Kind::TouchMoved, at.x, at.y, kMouseFinger));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            takeKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            // Without a window manager nobody gives a window shown again the keyboard back.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
                hasFocus_ = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window_->invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_->invalidate();
            break;
        default:
            // Whatever the cases above do not take may be a controller's; translate() answers with
            // nothing for the rest.
            if (const auto pad = pads_.translate(event, keys_.linePicked())) deliver(*pad);
            break;
        }
    }
    followWindowState();
}

void Host::followWindowState() {
    // A minimised or hidden window, or one that lost the keyboard to another, is the phone's
    // background; showing it again or coming back to it the foreground.
    // The window's state after the frame's events counts, not each event: making the window
    // hides and shows it once before the game runs.
    if (SDL_Window* window = window_ ? window_->window() : nullptr; window && !replay_) {
        const bool away =
            (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) || !hasFocus_;
        if (away != inBackground_)
            deliver({away ? InputEvent::Kind::Background : InputEvent::Kind::Foreground});
    }
}

// The order of the branches matters: back keys and the full-screen keys are taken first, so
// Alt+Enter does not also press something in the game. Those two ignore auto-repeat, while the
// commands at the end accept it, so a held arrow goes on moving. A key's release matters only to
// the tilt.
void Host::takeKey(const SDL_KeyboardEvent& key) {
    using Kind = InputEvent::Kind;
    const bool down = key.type == SDL_KEYDOWN, fresh = down && !key.repeat;
    const SDL_Keycode sym = key.keysym.sym;
    const Uint16 modifiers = key.keysym.mod;
    if (fresh && KeyBindings::isBackKey(sym)) {
        deliver(keys_.linePicked() ? InputEvent::key(NavCommand::Cancel) : InputEvent{Kind::Back});
    } else if (fresh && (sym == SDLK_F11 ||
                         ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (modifiers & KMOD_ALT)))) {
        if (window_) fullscreen_.toggle(window_->window());
    } else if (const auto tilt = KeyBindings::tiltFor(sym, KMOD_CTRL)) {
        // Ctrl+arrow tilts while held; letting go of the arrow levels that axis again.
        if (down && !(modifiers & KMOD_CTRL)) {
            if (const auto command = KeyBindings::commandFor(sym, modifiers))
                deliver(InputEvent::key(*command));
            return;
        }
        int& axis = tilt->x ? tiltX_ : tiltY_;
        const int now = down ? (tilt->x ? tilt->x : tilt->y) : 0;
        // Drops auto-repeat, which asks for the tilt already set, and the release of an arrow that
        // was pressed without Ctrl, whose axis is still 0.
        if (axis == now) return;
        axis = now;
        queueTilt();
    } else if (down) {
        if (const auto command = KeyBindings::commandFor(sym, modifiers)) deliver(InputEvent::key(*command));
    }
}

eng::SdlRenderer::Offscreen Host::offscreenKind() const {
    // A saved frame takes SDL's software drawing about 25 ms more than a GL driver's (Mesa's too),
    // and starting the driver takes about 0.1 s and 100 MB: worth it from five saved frames on.
    constexpr long kFewestForGl = 5;
    // With a picture every 60 frames, a run of 240 saves 4 and stays with software, one of 300
    // saves 5 and takes the driver. A negative frame count means no set end, so it takes the
    // driver as well.
    const bool few = options_.screenshotEvery <= 0 ||
                     (options_.frames >= 0 && options_.frames / options_.screenshotEvery < kFewestForGl);
    return few ? eng::SdlRenderer::Offscreen::Software : eng::SdlRenderer::Offscreen::Accelerated;
}

std::string Host::screenshotDue() const {
    // Counts frames from 1: with a picture every 60, the first is due when frameNumber_ is 59 and
    // is named frame-000060.png.
    if (options_.screenshotEvery <= 0 || (frameNumber_ + 1) % options_.screenshotEvery != 0) return {};
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06ld.png", frameNumber_ + 1);
    return (std::filesystem::path(options_.screenshotDir) / name).string();
}

void Host::saveOffscreenFrame(const std::string& path) {
    const eng::SdlRenderer::Rows frame = offscreen_->target().frameRows();
    const int width = static_cast<int>(frame_.width), height = static_cast<int>(frame_.height);
    // The writer is given the frame's full width and height, so a smaller read-back would make it
    // run past the rows.
    if (!frame.pixels || frame.width < width || frame.height < height) {
        std::fprintf(stderr, "rivavede3: cannot read the frame for %s\n", path.c_str());
        return;
    }
    if (!screenshots_)
        screenshots_ = std::make_unique<ScreenshotWriter>(
            [](const std::string& error) { std::fprintf(stderr, "rivavede3: %s\n", error.c_str()); });
    screenshots_->save(path, frame.pixels, width, height, frame.pitch);
}

// Called once after each frame, with the level line that frame produced or an empty one. Recording
// stores a value for each line with its frame; a replay compares lines against the stored checks
// in order and reports the first mismatch only.
void Host::checkLevelLine(const std::string& line, bool replayEnded) {
    const auto frame = static_cast<unsigned long>(frameNumber_);
    if (record_ && !line.empty()) record_->checks.push_back({frame, InputRecording::checkValue(line)});
    if (!replay_ || diverged_ || checked_ >= replay_->checks.size()) return;
    const InputRecording::Check& expected = replay_->checks[checked_];
    // No line is fine until the expected frame has passed: for a check at frame 500, silence at
    // 500 is accepted and at 501 is a divergence. At the replay's end a check still open counts as
    // missed at once.
    if (line.empty() && frame <= expected.frame && !replayEnded) return;
    if (!line.empty() && expected == InputRecording::Check{frame, InputRecording::checkValue(line)}) {
        ++checked_;
        return;
    }
    diverged_ = true;
    std::fprintf(
        stderr,
        "rivavede3: the replay goes another way than its recording by frame %lu: a level line differs "
        "or does not come (another seed or game version?)\n",
        frame);
}

bool Host::finished() const {
    if (quit_ || eng::Director::getInstance()->hasEnded()) return true;
    if (options_.frames > 0 && frameNumber_ >= options_.frames) return true;
    if (options_.levels > 0 && levels_ >= options_.levels) return true;
    return replay_ && frameNumber_ >= static_cast<long>(replay_->endFrame);
}

void Host::begin() {
    // Cleared before the handlers are set, so a signal from an earlier run cannot end this one.
    stopSignal = 0;
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    // A run that is to repeat (headless, recorded or replayed) takes a fixed step. Headless runs
    // that play or have an end go as fast as they can; every other run keeps real time.
    fixedStep_ = headless_ || record_ || replay_;
    paced_ = !headless_ || (options_.frames < 0 && options_.levels < 0 && !autoplayer_ && !replay_);
    frameStart_ = SDL_GetPerformanceCounter();
}

// Runs one frame and returns false when the run is over. Input comes first, then the time step,
// then the drawing, then the look at what the frame changed; moving input behind mainLoop would
// make it act a frame later.
bool Host::step() {
    auto* director = eng::Director::getInstance();
    if (finished()) return false;
    if (stopSignal) {
        // As the phone's background event: the board is stored and the record saved.
        deliver({InputEvent::Kind::Background});
        return false;
    }
    if (autoplayDevice_) autoplayDevice_->update();
    if (readsDevices_) pollEvents();
    if (replay_) {
        const auto& events = replay_->events;
        // Relies on the events being sorted by frame: replayed_ only moves forward and stops at
        // the first event of another frame.
        while (replayed_ < events.size() &&
               events[replayed_].frame == static_cast<unsigned long>(frameNumber_))
            deliver(events[replayed_++].event);
    }
    if (autoplayer_) autoplayer_->update(director->runningScene());
    keys_.update(director->runningScene());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - frameStart_) / ticksPerSecond();
    frameStart_ = now;
    // At an interval of 1/60 s a frame counts as late past 25 ms. Frame 0 is left out, as its time
    // runs from begin() and not from a frame before it.
    if (paced_ && frameNumber_ > 0 && elapsed > 1.5 * frameInterval()) ++framesLate_;
    const float dt = fixedStep_ ? kFixedStep : std::min(static_cast<float>(elapsed), kLongestStep);
    clock_ += dt;
    const std::string screenshot = screenshotDue();
    // Has to be settled before mainLoop, which draws or skips the frame accordingly; the pixels
    // are read back after it.
    if (offscreen_) offscreen_->drawNextFrame(!screenshot.empty());
    if (window_ && !screenshot.empty()) window_->captureNextFrame(screenshot);
    director->mainLoop(dt);
    if (offscreen_ && !screenshot.empty()) saveOffscreenFrame(screenshot);
    // Raised before the level check, so a check carries a number one above the events of its
    // frame. Recording and replay both come through here, so their numbers agree.
    ++frameNumber_;
    // A new scene has let the old one's pictures go: hand the freed pages back, so that the
    // program's size follows what it holds rather than every peak it has had.
    if (director->runningScene() != lastScene_) {
        lastScene_ = director->runningScene();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
    if (const auto result = watch_.observe(director->runningScene(), dt)) {
        // The line says the level is recorded: a record that did not reach the disk says so first.
        if (eng::SettingsStore::getInstance()->lastFlushFailed())
            std::fprintf(stderr,
                         "rivavede3: the record could not be written: the next level line is not kept\n");
        const std::string line = result->line();
        std::printf("%s\n", line.c_str());
        // Stdout into a pipe or file is buffered in blocks; the flush lets a reader see each level
        // as it ends.
        std::fflush(stdout);
        ++levels_;
        checkLevelLine(line);
    } else {
        // Silence is reported too, since that is how a replay notices a line that never comes.
        checkLevelLine({});
    }
    // Only a run that plays itself can be called stuck; a player may leave the board alone as long
    // as they like.
    if (autoplayer_ || replay_) {
        if (const auto stuck = watchdog_.observe(director->runningScene(), dt)) {
            std::fprintf(stderr, "rivavede3: stuck: %s\n", stuck->c_str());
            status_ = kStuck;
            return false;
        }
    }
    return true;
}

int Host::finish() {
    if (screenshots_) screenshots_->finish();
    // From here a second Ctrl-C ends the program at once, since no step() is left to look at
    // stopSignal.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    if (paced_) eng::log("Host: %ld frames, %ld of them late", frameNumber_, framesLate_);
    // Only a replay that reached its end is held to its remaining checks; one closed early is not
    // blamed for levels it never got to.
    if (replay_ && frameNumber_ >= static_cast<long>(replay_->endFrame)) checkLevelLine({}, true);
    if (record_) {
        record_->endFrame = static_cast<unsigned long>(frameNumber_);
        record_->lessons = Player::sharedPlayer()->lessonsShownThisRun;
        std::string error;
        if (!record_->write(options_.recordFile, error)) {
            std::fprintf(stderr, "rivavede3: %s\n", error.c_str());
            // A record that cannot be written outranks status_, so even a stuck run returns 1
            // here.
            return 1;
        }
    }
    return status_;
}

double Host::frameInterval() const {
    // Saving power halves the frame rate of screens that never stop moving.
    constexpr double kPowerSavingInterval = 1.0 / 30;
    const double normal = eng::Director::getInstance()->animationInterval();
    // The larger interval wins, so saving power can only slow a scene down: 1/60 s becomes 1/30 s,
    // while 1/20 s stays.
    return Player::sharedPlayer()->isPowerSaving ? std::max(normal, kPowerSavingInterval) : normal;
}

int Host::run() {
    begin();
    while (step()) {
        if (paced_) {
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / ticksPerSecond();
            // frameStart_ was set inside step(), so the work done since then comes off the wait:
            // with 16.7 ms a frame and 4 ms spent, 12.7 ms remain and the delay is cut to 12 whole
            // milliseconds.
            const double wait = frameInterval() - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    return finish();
}
