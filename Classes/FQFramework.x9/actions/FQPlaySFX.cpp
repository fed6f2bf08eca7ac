/*
 * Hands an effect's name and pitch to the shared music box. The pitch is settled when the action
 * is made, and update only plays it, so running the same action again repeats the same sound.
 */
#include "FQFramework.x9/actions/FQPlaySFX.h"

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/sound/FQMusicBox.h"

FQPlaySFX* FQPlaySFX::actionWithSfxFile(const std::string& name) {
    return eng::createAutoreleased(new FQPlaySFX,
                                   [&](FQPlaySFX* a) { return a->initWithSfxFile(name, 1.0f); });
}

FQPlaySFX* FQPlaySFX::actionWithSfxFile(const std::string& name, float variation) {
    // A variation of 0.25 draws between 0.75 and 1.25. From 1 upwards the lower bound is 0 or
    // less.
    const float pitch = FQMath::RandomFloatStartAtendAt(1.0f - variation, 1.0f + variation);
    return eng::createAutoreleased(new FQPlaySFX,
                                   [&](FQPlaySFX* a) { return a->initWithSfxFile(name, pitch); });
}

bool FQPlaySFX::initWithSfxFile(const std::string& name, float pitch) {
    sfxFile_ = name;
    pitch_ = pitch;
    return true;
}

void FQPlaySFX::update(float) {
    execute();
}

void FQPlaySFX::execute() {
    if (!sfxFile_.empty()) FQMusicBox::sharedEngine()->playEffectPitch(sfxFile_, pitch_);
}

FQPlaySFX* FQPlaySFX::clone() const {
    // A copy sounds like its original.
    return eng::createAutoreleased(new FQPlaySFX,
                                   [&](FQPlaySFX* a) { return a->initWithSfxFile(sfxFile_, pitch_); });
}
