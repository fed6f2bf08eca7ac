#include "Host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "android/AppEntry.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;
constexpr float kTilt = 0.5f;
constexpr int kMouseFinger = 0;

float fittingScale(eng::Size frame) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::clamp(std::min(usable.w * 0.95f / frame.width, usable.h * 0.95f / frame.height), 0.1f, 1.0f);
}
} // namespace

bool Host::open(eng::Size framePixels) {
    frame_ = framePixels;
    headless_ = options_.headless;
    std::unique_ptr<eng::SdlRenderer> renderer;
    if (!headless_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const float scale = options_.scale > 0 ? options_.scale : fittingScale(framePixels);
            renderer = eng::SdlRenderer::createWindow("Rivavede 3", framePixels, scale);
        }
        if (!renderer) {
            std::fprintf(stderr, "rivavede3: no display (%s); running headless\n", SDL_GetError());
            headless_ = true;
        }
    }
    if (headless_) renderer = eng::SdlRenderer::createOffscreen(framePixels);
    if (!renderer) return false;
    renderer_ = renderer.get();
    auto* director = eng::Director::getInstance();
    director->setFrameSize(framePixels);
    director->setHasView(true);
    director->setRenderer(std::move(renderer));
    if (!options_.screenshotDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options_.screenshotDir, error);
        if (error) {
            std::fprintf(stderr, "rivavede3: cannot make %s: %s\n", options_.screenshotDir.c_str(),
                         error.message().c_str());
            return false;
        }
    }
    return true;
}

eng::Vec2 Host::designPoint(int frameX, int frameY) const {
    // SDL reports the mouse in frame pixels, y down; the engine wants design points, y up.
    const eng::Vec2 framePoint(static_cast<float>(frameX), frame_.height - static_cast<float>(frameY));
    return eng::Director::getInstance()->designToFrameTransform().inverse().apply(framePoint);
}

void Host::queueTilt() {
    eng::Acceleration reading;
    reading.x = kTilt * tiltX_;
    reading.y = kTilt * tiltY_;
    reading.z = -1;
    reading.timestamp = clock_;
    eng::Director::getInstance()->deviceInput().queueAcceleration(reading);
}

void Host::pollEvents() {
    using Phase = eng::TouchDispatcher::Phase;
    auto& touches = eng::Director::getInstance()->touchDispatcher();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            // A minimised window is the phone's background; showing it again the foreground.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) rvEnterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) rvEnterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.queue(Phase::Began, kMouseFinger, designPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.queue(Phase::Ended, kMouseFinger, designPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                touches.queue(Phase::Moved, kMouseFinger, designPoint(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            if (down && !event.key.repeat &&
                (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)) {
                eng::Director::getInstance()->deviceInput().queueBackKey();
            } else if (down && key == SDLK_F11) {
                renderer_->toggleFullscreen();
            } else if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN) {
                const int amount = down ? 1 : 0;
                if (key == SDLK_LEFT) tiltX_ = -amount;
                if (key == SDLK_RIGHT) tiltX_ = amount;
                if (key == SDLK_DOWN) tiltY_ = -amount;
                if (key == SDLK_UP) tiltY_ = amount;
                if (!event.key.repeat) queueTilt();
            }
            break;
        }
        default:
            break;
        }
    }
}

void Host::captureIfDue() {
    if (options_.screenshotEvery <= 0) return;
    const unsigned long frame = eng::Director::getInstance()->frameCount() + 1;
    if (frame % static_cast<unsigned long>(options_.screenshotEvery) != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lu.png", frame);
    renderer_->captureNextFrame((std::filesystem::path(options_.screenshotDir) / name).string());
}

int Host::run() {
    auto* director = eng::Director::getInstance();
    // Headless runs with a frame budget go as fast as they can; every other run keeps real time.
    const bool paced = !(headless_ && options_.frames > 0);
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    long frames = 0;
    while (!quit_ && !director->hasEnded() && (options_.frames < 0 || frames < options_.frames)) {
        if (!headless_) pollEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        const float dt = headless_ ? kFixedStep : std::min(static_cast<float>(elapsed), kLongestStep);
        clock_ += dt;
        captureIfDue();
        director->mainLoop(dt);
        ++frames;
        if (paced) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double wait = director->animationInterval() - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    return 0;
}
