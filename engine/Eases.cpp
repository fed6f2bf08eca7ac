/*
 * Curves that reshape an action's linear progress, each running from 0 at the start to 1 at the
 * end. Reversing an ease goes through reversedAs with its mirror curve, in for out. The elastic
 * ease carries a period of its own, so it has its own creation, update and clone.
 */
#include "engine/Eases.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"

namespace eng {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
} // namespace

float EaseSineIn::curve(float t) {
    return 1 - std::cos(t * kPi / 2);
}
ActionEase* EaseSineIn::reverse() const {
    return reversedAs<EaseSineOut>();
}

float EaseSineOut::curve(float t) {
    return std::sin(t * kPi / 2);
}
ActionEase* EaseSineOut::reverse() const {
    return reversedAs<EaseSineIn>();
}

float EaseSineInOut::curve(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}
ActionEase* EaseSineInOut::reverse() const {
    // The curve is symmetric about its middle, so it serves as its own mirror.
    return reversedAs<EaseSineInOut>();
}

float EaseBackIn::curve(float t) {
    // Goes below zero first: at t = 0.5 it gives about -0.088, so the inner action must accept
    // progress outside 0 to 1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
ActionEase* EaseBackIn::reverse() const {
    return reversedAs<EaseBackOut>();
}

float EaseBackOut::curve(float t) {
    const float u = t - 1;
    // Equals 1 minus the back-in curve at 1 - t, so it overshoots to about 1.088 at t = 0.5.
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
ActionEase* EaseBackOut::reverse() const {
    return reversedAs<EaseBackIn>();
}

float EaseBounceOut::curve(float t) {
    // A parabola to the top, then three shrinking bounces; 7.5625 = 2.75^2 makes each part
    // meet the next at 1.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    // Each branch shifts t to the middle of its bounce and adds that bounce's lowest value. At t =
    // 0.5 the shifted t is about -0.045, giving 0.765625.
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float EaseExponentialIn::curve(float t) {
    // The formula alone would start at 2^-10, about 0.001, so the start is pinned to 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
ActionEase* EaseExponentialIn::reverse() const {
    return reversedAs<EaseExponentialOut>();
}

float EaseExponentialOut::curve(float t) {
    // Pinned for the same reason: the formula alone would end about 0.001 short of 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}
ActionEase* EaseExponentialOut::reverse() const {
    return reversedAs<EaseExponentialIn>();
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createAutoreleased(new EaseElasticOut,
                              [&](EaseElasticOut* ease) { return ease->initWithAction(inner, period); });
}

bool EaseElasticOut::initWithAction(ActionInterval* inner, float period) {
    ENG_ASSERT(period > 0, "an elastic ease needs a period above zero");
    // Written as a negated comparison so that a NaN period is refused too.
    if (!(period > 0) || !ActionEase::initWithAction(inner)) return false;
    period_ = period;
    return true;
}

float EaseElasticOut::curve(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float shift = period / 4; // starts the sine at its zero crossing
    // A sine around 1 whose swing halves with every tenth of the progress. With a period of 0.3
    // the shift is 0.075, and t = 0.15 gives a peak near 1.35.
    return std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

void EaseElasticOut::update(float progress) {
    inner()->update(curve(progress, period_));
}

EaseElasticOut* EaseElasticOut::clone() const {
    // The inner action is cloned as well, so the two eases do not drive the same one.
    return create(inner()->clone(), period_);
}

} // namespace eng
