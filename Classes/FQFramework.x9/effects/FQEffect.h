// Ready-made visual effects built from engine actions, run on a node the caller passes in.
#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

class FQEffect : public eng::Ref {
public:
    // Marks the shake on the shaken node, so a new shake replaces a running one.
    static constexpr int kShakeActionTag = 0xE008;

    static FQEffect* sharedManager();
    static void destroyInstance();

    virtual bool init() { return true; }

    // Jolts `node` to random offsets of up to `amplitude` design points, one every 0.05 s for
    // `duration` seconds after `delay`, and leaves it at the origin.
    void shakeScreen(eng::Node* node, int amplitude, float duration, float delay);

private:
    FQEffect() = default;
};
