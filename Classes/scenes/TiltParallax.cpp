/*
 * Smooths accelerometer readings into a running tilt and scales it to an offset.
 */
#include "scenes/TiltParallax.h"

#include "FQFramework.x9/util/FQUtilShortForms.h"

// After a reset, steady readings of 1 give 0.25, then 0.4375.
eng::Vec2 TiltParallax::follow(const eng::Acceleration& reading) {
    // Filtered in double precision, kept as float.
    x_ = static_cast<float>(x_ * (1.0 - kShare) + reading.x * kShare);
    y_ = static_cast<float>(y_ * (1.0 - kShare) + reading.y * kShare);
    return offset();
}

eng::Vec2 TiltParallax::offset() const {
    return FQdistWH(x_ * kReach, y_ * kReach);
}
