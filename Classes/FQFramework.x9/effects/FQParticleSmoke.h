// A puff of smoke where the node stands, for its duration.
#pragma once

#include "FQFramework.x9/effects/FQParticleEffect.h"

class FQParticleSmoke : public FQParticleEffect {
public:
    static constexpr const char* kParticleFile = "smoke.plist";
    static constexpr float kCheckInterval = 0.1f;

    static FQParticleSmoke* node();

    void startEffect() override;
    // Every 0.1 s: once the duration has passed the node leaves.
    void playEffect(float dt);

private:
    FQParticleSmoke() = default;
};
