// Bounces at the start: the mirror of FQEaseSmallBounceOut.
#pragma once

#include "FQFramework.x9/actions/FQEaseSmallBounce.h"

class FQEaseSmallBounceIn : public FQEaseSmallBounce {
public:
    static FQEaseSmallBounceIn* create(eng::ActionInterval* inner);
    void update(float progress) override;
    FQEaseSmallBounceIn* clone() const override { return create(inner()->clone()); }
    // FQEaseSmallBounceOut around the inner action's reverse.
    eng::ActionEase* reverse() const override;
};
