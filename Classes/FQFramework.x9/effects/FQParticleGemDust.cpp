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
    eng::ParticleSystem* dust = makeSystem(kParticleFile);
    if (!dust) {
        // Nothing to fly: the node goes as it would after the flight.
        stopEffect();
        return;
    }
    dust->setDuration(duration);
    dust->setPosition(fromPos);
    addChild(dust);
    // The curve bends through a random point of the design screen.
    const float x = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 320));
    const float y = static_cast<float>(FQMath::RandomIntStartAtendAt(0, 480));
    const eng::BezierConfig curve{fromPos, {x, y}, toPos};
    dust->runAction(
        eng::Sequence::create({eng::BezierTo::create(duration, curve), eng::DelayTime::create(kLinger),
                               eng::CallFunc::create([this] { stopEffect(); })}));
}
