// The common part of the timed particle effects: a duration the owner sets (-1 until then), the
// seconds run since startEffect, and stopping, which takes the effect off the screen at once.
#pragma once

#include "engine/Node.h"

namespace eng {
class ParticleSystem;
}

class FQParticleEffect : public eng::Node {
public:
    static constexpr float kNotSet = -1;

    virtual float getDuration() const { return duration; }
    virtual void setDuration(float seconds) { duration = seconds; }

    virtual void startEffect() = 0;
    // Unschedules every call of the node and removes it from its parent with clean-up.
    void stopEffect();

protected:
    FQParticleEffect() = default;
    // A particle system from `file`, scaled for the screen, that leaves when it has finished; none
    // (logged by the engine) when the file is missing.
    static eng::ParticleSystem* makeSystem(const char* file);
    // The one-shot form of stopEffect for the scheduler.
    void stopEffectLater(float) { stopEffect(); }

    float duration = kNotSet;
    float total = 0;
};
