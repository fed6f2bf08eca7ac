// A node that can take touches, accelerometer readings and the back key while it is running.
#pragma once

#include "engine/DeviceInput.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

class Layer : public Node, public TouchDelegate, public AccelerometerDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    // Registration follows the layer's life: on while it runs, off when it leaves.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(int priority, bool swallows);
    int touchPriority() const { return touchPriority_; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;
    void didAccelerate(const Acceleration&) override {}

protected:
    virtual void registerWithTouchDispatcher();

private:
    void applyRegistrations(bool on);
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    bool keypadEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = false;
};

} // namespace eng
