/*
 * Sends two star systems outward from the rectangle's centre while a per-frame call adds up the
 * time and finally removes the node. The duration must be set before startEffect, because the
 * emitters and their moves take it over at launch.
 */
#include "FQFramework.x9/effects/FQParticleRectStarTransition.h"

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

FQParticleRectStarTransition* FQParticleRectStarTransition::initWithType(int type, eng::Rect rect) {
    return eng::createAutoreleased(
        alloc(), [&](FQParticleRectStarTransition* effect) { return effect->_initWithType(type, rect); });
}

bool FQParticleRectStarTransition::_initWithType(int kind, eng::Rect area) {
    if (!init()) return false;
    type = kind;
    rect = area;
    duration = kNotSet;
    return true;
}

void FQParticleRectStarTransition::startEffect() {
    total = 0;
    schedule(&FQParticleRectStarTransition::playEffect);
    playTransition();
}

void FQParticleRectStarTransition::playTransition() {
    const float w = rect.size.width;
    const float h = rect.size.height;
    const eng::Vec2 centre(rect.origin.x + w / 2, rect.origin.y + h / 2);
    for (const float direction : {-1.0f, 1.0f}) {
        eng::ParticleSystem* stars = makeSystem(kParticleFile);
        // Both sweep from one file: a missing one is logged once, not twice.
        if (!stars) return;
        stars->setDuration(duration);
        stars->setPosition(centre);
        // Variance reaches to both sides of the centre, so half the height covers all of it. For a
        // width of 200 the two moves below are -100 and 100.
        stars->setPositionVariance({0, h / 2});
        addChild(stars);
        stars->runAction(eng::MoveBy::create(duration, {direction * w / 2, 0}));
    }
}

void FQParticleRectStarTransition::playEffect(float dt) {
    // The unset duration is -1, so without this check the node would leave after about 2 s.
    if (duration <= 0) return;
    total += dt;
    if (total > duration + kLinger) stopEffect();
}
