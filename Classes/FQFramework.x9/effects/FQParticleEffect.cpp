/*
 * Shared ending and loading for the timed effects: stopping cancels scheduled calls, then detaches
 * the node, which may free it unless someone else holds a reference.
 */
#include "FQFramework.x9/effects/FQParticleEffect.h"

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ParticleSystem.h"

void FQParticleEffect::stopEffect() {
    unscheduleAllSelectors();
    removeFromParentAndCleanup(true);
}

eng::ParticleSystem* FQParticleEffect::makeSystem(const char* file) {
    eng::ParticleSystem* system = eng::ParticleSystem::create(file);
    if (!system) return nullptr;
    system->setAutoRemoveOnFinish(true);
    system->setScale(FQParticleScale(1));
    return system;
}
