/*
 * Starts one smoke system and a repeating check that adds up the time and removes the node; the
 * check runs even when the particle file is missing, so the node still leaves.
 */
#include "FQFramework.x9/effects/FQParticleSmoke.h"

#include "engine/ParticleSystem.h"

FQParticleSmoke* FQParticleSmoke::node() {
    return eng::createAutoreleased(new FQParticleSmoke,
                                   [](FQParticleSmoke* effect) { return effect->init(); });
}

void FQParticleSmoke::startEffect() {
    total = 0;
    schedule(&FQParticleSmoke::playEffect, kCheckInterval);
    if (eng::ParticleSystem* smoke = makeSystem(kParticleFile)) {
        smoke->setDuration(duration);
        addChild(smoke);
    }
}

void FQParticleSmoke::playEffect(float dt) {
    if (duration <= 0) return;
    total += dt;
    if (total > duration) stopEffect();
}
