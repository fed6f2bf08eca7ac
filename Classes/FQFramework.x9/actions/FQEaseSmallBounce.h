// Eases with a small bounce at the end: the first rise takes 8/11 of the time and only the two
// smallest bounces of the usual bounce curve remain. This base passes time through unchanged.
#pragma once

#include "engine/ActionEase.h"

class FQEaseSmallBounce : public eng::ActionEase {
public:
    static FQEaseSmallBounce* create(eng::ActionInterval* inner);
    // The bounce curve over [0, 1]; 1 at 8/11 and 10/11 and, within rounding, at 1.
    virtual float bounceTime(float t) const;
    FQEaseSmallBounce* clone() const override { return create(inner()->clone()); }

protected:
    FQEaseSmallBounce() = default;
    template <class Ease> static Ease* createAs(eng::ActionInterval* inner) {
        return eng::createAutoreleased(new Ease, [&](Ease* ease) { return ease->initWithAction(inner); });
    }
};
