/*
 * Draws a bolt sprite between two stored points, plays its sound, and takes the node off its
 * parent after a set time. The initialisers store the points and the duration, then run buildBolt
 * and scheduleRemoval in that order, at once or after a delay. Removal is scheduled even when no
 * sprite could be made, so the node still leaves on time.
 */
#include "FQFramework.x9/effects/FQParticleLightning.h"

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Log.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"
#include "leveldoc/SheetLibrary.h"

FQParticleLightning* FQParticleLightning::node() {
    return eng::createAutoreleased(new FQParticleLightning,
                                   [](FQParticleLightning* effect) { return effect->init(); });
}

void FQParticleLightning::initWithPoint(eng::Vec2 from, eng::Vec2 to) {
    initWithPointDuration(from, to, 0);
}

void FQParticleLightning::initWithPointDuration(eng::Vec2 from, eng::Vec2 to, float duration) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    buildBolt();
    scheduleRemoval();
}

void FQParticleLightning::initWithPointDelayDuration(eng::Vec2 from, eng::Vec2 to, float delay,
                                                     float duration) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    // Without a delay the bolt exists when this call returns; with one, bolt() stays null until
    // the call-back, and the duration counts from then.
    if (delay == 0) {
        buildBolt();
        scheduleRemoval();
    } else {
        scheduleOnce(&FQParticleLightning::buildBoltAfterDelay, delay);
    }
}

void FQParticleLightning::buildBoltAfterDelay(float) {
    buildBolt();
    scheduleRemoval();
}

void FQParticleLightning::scheduleRemoval() {
    scheduleOnce(&FQParticleLightning::remove, duration_);
}

void FQParticleLightning::remove(float) {
    unscheduleAllSelectors();
    removeFromParentAndCleanup(true);
}

void FQParticleLightning::buildBolt() {
    FQMusicBox::sharedEngine()->playEffect(kSound);
    // With the node at its parent's origin, both points are read in the parent's coordinates.
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    // Without its picture the bolt has nothing to draw: one line, and no sprite that would log
    // its animation and frame as well.
    if (!lh::SheetLibrary::getInstance()->frame(kDocument, kSheet, kPicture)) {
        eng::logWarning("FQParticleLightning: no picture %s in sheet %s", kPicture, kSheet);
        return;
    }
    lh::LevelSprite* bolt = lh::LevelLoader::createSpriteFromSheet(kPicture, kSheet, kDocument);
    if (!bolt) return;
    const float length = FQMath::distanceFromPointtoPoint(from_, to_);
    bolt->playAnimationNamed(kAnimation, kDocument);
    bolt->setFrame(FQMath::RandomIntStartAtendAt(0, 3));
    // The middle of the bottom edge is pinned to from_, so rotation and scaling move only the far
    // end.
    bolt->setAnchorPoint({0.5f, 0});
    bolt->setRotation(FQMath::degreesFromPointtoPoint(from_, to_));
    bolt->setPosition(from_);
    // Points 123 apart give 123 / 246 = 0.5, which is then divided by FQdistChildH(1).
    bolt->setScale(length / kBoltLength / FQdistChildH(1));
    addChild(bolt);
    bolt_ = bolt;
}
