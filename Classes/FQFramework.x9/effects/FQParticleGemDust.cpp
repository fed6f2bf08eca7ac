#include "FQFramework.x9/effects/FQParticleGemDust.h"

#include "FQFramework.x9/util/FQMath.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

FQParticleGemDust* FQParticleGemDust::node() {
    return eng::createAutoreleased(new FQParticleGemDust,
                                   [](FQParticleGemDust* effect) { return effect->init(); });
}

void FQParticleGemDust::startEffect() {
    total = 0;
    playEffect();
}

void FQParticleGemDust::playEffect() {
    // The node keeps the time itself: the dust leaves on its own once its particles are out,
    // which would cut short a sequence of its own.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(duration + kLinger), eng::CallFunc::create([this] { stopEffect(); })}));
    eng::ParticleSystem* dust = makeSystem(kParticleFile);
    if (!dust) return;
    dust->setDuration(duration);
    dust->setPosition(fromPos);
    addChild(dust);
    // The curve bends through a random point of the design screen.
    const float x = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 320));
    const float y = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 480));
    dust->runAction(eng::BezierTo::create(duration, eng::BezierConfig{fromPos, {x, y}, toPos}));
}
