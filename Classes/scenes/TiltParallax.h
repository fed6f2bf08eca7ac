// The tilt the screens' backgrounds follow: accelerometer readings through a low-pass filter,
// turned into an offset of up to 15 design points.
#pragma once

#include "engine/DeviceInput.h"
#include "engine/Geometry.h"

class TiltParallax {
public:
    static constexpr float kShare = 0.25f;
    static constexpr float kReach = 15;

    void reset() { x_ = y_ = 0; }
    // Takes one reading and answers the offset it leads to.
    eng::Vec2 follow(const eng::Acceleration& reading);
    eng::Vec2 offset() const;
    float x() const { return x_; }
    float y() const { return y_; }

private:
    float x_ = 0;
    float y_ = 0;
};
