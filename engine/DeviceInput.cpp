/*
 * Delivers back presses, then accelerometer readings; each queue is emptied before its delivery,
 * so input queued by a delegate waits for the next call.
 */
#include "engine/DeviceInput.h"

namespace eng {

void DeviceInput::dispatchQueued() {
    const int presses = backPresses_;
    backPresses_ = 0;
    for (int i = 0; i < presses; ++i)
        keypad_.forEach([](KeypadDelegate* d) { d->keyBackClicked(); });
    std::vector<Acceleration> readings;
    readings.swap(readings_);
    for (const Acceleration& reading : readings)
        accelerometer_.forEach([&](AccelerometerDelegate* d) { d->didAccelerate(reading); });
}

} // namespace eng
