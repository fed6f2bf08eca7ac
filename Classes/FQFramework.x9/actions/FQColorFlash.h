// Sets a random colour on every update, for flickering pop-up scores.
#pragma once

#include "engine/Action.h"

class FQColorFlash : public eng::ActionInterval {
public:
    static FQColorFlash* actionWithDuration(float duration);
    // Nodes without colour are left alone.
    void update(float progress) override;
    FQColorFlash* clone() const override { return actionWithDuration(duration_); }

private:
    FQColorFlash() = default;
};
