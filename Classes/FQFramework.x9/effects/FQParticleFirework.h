// Rockets rising from the bottom edge at random intervals and bursting in random colours, until
// the duration has passed; the node leaves 2 s after that.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/effects/FQParticleEffect.h"
#include "engine/Geometry.h"

class FQParticleFirework : public FQParticleEffect {
public:
    static constexpr const char* kTailFile = "fireworkTail.plist";
    // Formatted with 1 to 3.
    static constexpr const char* kExplodeFormat = "fireworkExplode%d.plist";
    static constexpr float kLinger = 2;

    static FQParticleFirework* node();

    void startEffect() override;
    void playEffect(float dt);
    // Without its tail file the rocket is left out; the firework keeps its time.
    void fireRocket();
    // Removes the tail and bursts where it was headed.
    void explode(eng::Node* tail, eng::Vec2 target);

private:
    FQParticleFirework() = default;
    // A system of `file`, set to leave when finished; a missing file is logged the first time
    // only, so a firework without its files does not log every rocket.
    eng::ParticleSystem* systemFrom(const std::string& file);

    std::vector<std::string> missingFiles_;
};
