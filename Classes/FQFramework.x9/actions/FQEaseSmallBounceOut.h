// Rises, then bounces twice on the end value.
#pragma once

#include "FQFramework.x9/actions/FQEaseSmallBounce.h"

class FQEaseSmallBounceOut : public FQEaseSmallBounce {
public:
    static FQEaseSmallBounceOut* create(eng::ActionInterval* inner);
    void update(float progress) override;
    FQEaseSmallBounceOut* clone() const override { return create(inner()->clone()); }
    // FQEaseSmallBounceIn around the inner action's reverse.
    eng::ActionEase* reverse() const override;
};
