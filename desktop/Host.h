// Runs the director frame by frame: in an SDL window with real elapsed time (capped), mouse as
// finger and keys as the phone's buttons, or headless into an offscreen frame at a fixed step.
#pragma once

#include "HostOptions.h"
#include "engine/SdlRenderer.h"

class Host {
public:
    explicit Host(const HostOptions& options) : options_(options) {}
    // Opens the window (or the offscreen frame when there is no display or --headless asks).
    bool open(eng::Size framePixels);
    // Until the window closes, the director ends or --frames have run; the process exit code.
    int run();
    bool isHeadless() const { return headless_; }

private:
    void pollEvents();
    void queueTilt();
    eng::Vec2 designPoint(int frameX, int frameY) const;
    void captureIfDue();

    HostOptions options_;
    bool headless_ = false;
    bool quit_ = false;
    eng::SdlRenderer* renderer_ = nullptr;
    eng::Size frame_;
    int tiltX_ = 0, tiltY_ = 0;
    double clock_ = 0;
};
