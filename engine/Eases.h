// The eases: each runs its inner action with the progress reshaped by a curve that starts at 0
// and ends at 1 (back and elastic curves overshoot on the way).
#pragma once

#include "engine/ActionEase.h"

namespace eng {

// An ease whose curve is a pure function of the progress, `Self::curve`.
template <class Self> class EaseCurve : public ActionEase {
public:
    static Self* create(ActionInterval* inner) {
        return createAutoreleased(new Self, [&](Self* ease) { return ease->initWithAction(inner); });
    }
    ActionEase* clone() const override { return create(inner()->clone()); }
    void update(float progress) override { inner()->update(Self::curve(progress)); }
    // None, unless the set holds the mirrored ease.
    ActionEase* reverse() const override { return nullptr; }

protected:
    template <class Mirror> ActionEase* reversedAs() const {
        ActionInterval* reversed = reversedInner();
        return reversed ? Mirror::create(reversed) : nullptr;
    }
};

class EaseSineIn : public EaseCurve<EaseSineIn> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

class EaseSineOut : public EaseCurve<EaseSineOut> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

class EaseSineInOut : public EaseCurve<EaseSineInOut> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

// Pulls back by the usual overshoot (1.70158) before going forward.
class EaseBackIn : public EaseCurve<EaseBackIn> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

class EaseBackOut : public EaseCurve<EaseBackOut> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

// Reaches 1 at 1/2.75 of the time, then bounces back up to it three times, lower each time.
class EaseBounceOut : public EaseCurve<EaseBounceOut> {
public:
    static float curve(float t);
};

// Exact at both ends: 0 at 0 and 1 at 1, so the inner action ends where it should.
class EaseExponentialIn : public EaseCurve<EaseExponentialIn> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

class EaseExponentialOut : public EaseCurve<EaseExponentialOut> {
public:
    static float curve(float t);
    ActionEase* reverse() const override;
};

// Overshoots and rings down to 1; the period is a fraction of the duration.
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    static EaseElasticOut* create(ActionInterval* inner, float period = kDefaultPeriod);
    // Fails on a null inner action or a period that is not above zero.
    bool initWithAction(ActionInterval* inner, float period);
    float period() const { return period_; }
    static float curve(float t, float period);

    void update(float progress) override;
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override { return nullptr; }

private:
    float period_ = kDefaultPeriod;
};

} // namespace eng
