// The device a run that plays itself goes through (--autoplay-input): the mouse hands the
// autoplayer's touches on; the keyboard sends its commands as SDL key events, the controller as
// button presses of a virtual controller, so that the host reads them as a player's.
#pragma once

#include <functional>
#include <string>

#include "HostOptions.h"
#include "VirtualPad.h"
#include "autoplay/InputEvent.h"

class AutoplayDevice {
public:
    using Deliver = std::function<void(const InputEvent&)>;

    AutoplayDevice(HostOptions::AutoplayInput input, Deliver deliver)
        : input_(input), deliver_(std::move(deliver)) {}
    // False, with `error` set, when the device cannot be made.
    bool open(std::string& error);
    void send(const InputEvent& event);
    // Once a frame, before the events are read.
    void update() { pad_.update(); }
    HostOptions::AutoplayInput input() const { return input_; }

private:
    HostOptions::AutoplayInput input_;
    Deliver deliver_;
    VirtualPad pad_;
};
