// The last step of an effect sequence: the node leaves its parent and its actions stop.
#pragma once

#include "engine/Action.h"

class FQRemoveFromParentAndCleanUp : public eng::ActionInstant {
public:
    static FQRemoveFromParentAndCleanUp* action();
    void startWithTarget(eng::Node* target) override;
    FQRemoveFromParentAndCleanUp* clone() const override { return action(); }

private:
    FQRemoveFromParentAndCleanUp() = default;
};
