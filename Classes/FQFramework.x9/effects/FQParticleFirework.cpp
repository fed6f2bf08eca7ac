/*
 * Launches rockets through a timer that renews itself: playEffect clears the scheduler, fires one
 * rocket and schedules itself again after a new random wait. A rocket is a tail system on a curve
 * whose last action calls explode, which swaps the tail for a burst at the target. Both get their
 * particles from systemFrom, which remembers the files that failed to load.
 */
#include "FQFramework.x9/effects/FQParticleFirework.h"

#include <algorithm>
#include <cstdio>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

FQParticleFirework* FQParticleFirework::node() {
    return eng::createAutoreleased(new FQParticleFirework,
                                   [](FQParticleFirework* effect) { return effect->init(); });
}

void FQParticleFirework::startEffect() {
    total = 0;
    schedule(&FQParticleFirework::playEffect, FQMath::RandomFloatStartAtendAt(0.1f, 0.5f));
}

void FQParticleFirework::playEffect(float dt) {
    // A schedule repeats at a fixed interval, so the old one is dropped before another random wait
    // is set.
    unscheduleAllSelectors();
    if (duration > 0) {
        total += dt;
        // With a duration of 1 and waits of 0.4 and 0.7 s, total is 0.4 and then 1.1, so the
        // second call fires no rocket and only schedules the removal.
        if (total > duration) {
            scheduleOnce(&FQParticleFirework::stopEffectLater, kLinger);
            return;
        }
    }
    fireRocket();
    schedule(&FQParticleFirework::playEffect, FQMath::RandomFloatStartAtendAt(0.1f, 0.8f));
}

eng::ParticleSystem* FQParticleFirework::systemFrom(const std::string& file) {
    if (std::find(missingFiles_.begin(), missingFiles_.end(), file) != missingFiles_.end()) return nullptr;
    eng::ParticleSystem* system = eng::ParticleSystem::create(file);
    if (!system) {
        missingFiles_.push_back(file);
        return nullptr;
    }
    system->setAutoRemoveOnFinish(true);
    return system;
}

void FQParticleFirework::fireRocket() {
    eng::ParticleSystem* tail = systemFrom(kTailFile);
    if (!tail) return;
    const int x0 = static_cast<int>(FQMath::RandomFloatStartAtendAt(0, 320));
    const int x1 = static_cast<int>(FQMath::RandomFloatStartAtendAt(0, 320));
    const int y = static_cast<int>(FQMath::RandomFloatStartAtendAt(250, 480));
    const eng::Vec2 target = FQccp(static_cast<float>(x1), static_cast<float>(y));
    addChild(tail);
    tail->setScale(FQParticleScale(1));
    tail->setPosition(FQccp(static_cast<float>(x0), 0));
    // The curve is pulled through the point straight above the start, so the rocket climbs before
    // it bends sideways to the target.
    const eng::BezierConfig path{FQccp(static_cast<float>(x0), 0),
                                 FQccp(static_cast<float>(x0), static_cast<float>(y)), target};
    tail->runAction(eng::Sequence::create(
        {eng::BezierTo::create(FQMath::RandomFloatStartAtendAt(1, 2), path),
         eng::CallFuncN::create([this, target](eng::Node* rocket) { explode(rocket, target); })}));
}

void FQParticleFirework::explode(eng::Node* tail, eng::Vec2 target) {
    tail->removeFromParentAndCleanup(true);
    // The longest name, such as fireworkExplode3.plist, takes 22 characters and the terminator, so
    // it fits.
    char file[32];
    std::snprintf(file, sizeof file, kExplodeFormat, FQMath::RandomIntStartAtendAt(1, 3));
    eng::ParticleSystem* burst = systemFrom(file);
    if (!burst) return;
    burst->setPosition(target);
    burst->setScale(FQParticleScale(1));
    burst->setLifeVariance(FQMath::RandomFloatStartAtendAt(0.4f, 1));
    // Each channel is either off or full: 1, 0, 1 gives magenta.
    const float r = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 1));
    const float g = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 1));
    const float b = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 1));
    burst->setStartColor({r, g, b, 1});
    addChild(burst);
}
