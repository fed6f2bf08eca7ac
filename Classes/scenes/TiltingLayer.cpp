/*
 * Shifts a background sprite with the filtered tilt and switches the accelerometer as the layer
 * enters, leaves, pauses and resumes.
 */
#include "scenes/TiltingLayer.h"

#include "leveldoc/LevelSprite.h"
#include "player/Player.h"

void TiltingLayer::setTiltBackground(lh::LevelSprite* background) {
    background_ = background;
    if (background_) backgroundRest_ = background_->position();
}

void TiltingLayer::didAccelerate(const eng::Acceleration& reading) {
    const eng::Vec2 offset = tilt_.follow(reading);
    // Measured from the rest position, not the current one, so offsets don't add up.
    if (background_) background_->setPosition(backgroundRest_ - offset);
}

void TiltingLayer::onEnter() {
    // Cleared before gameWillResume can switch readings on.
    tilt_.reset();
    FQLayer::onEnter();
    gameWillResume();
}

void TiltingLayer::onExit() {
    gameWillPause();
    FQLayer::onExit();
}

void TiltingLayer::gameWillResume() {
    setAccelerometerEnabled(!Player::sharedPlayer()->isPowerSaving);
    FQLayer::gameWillResume();
}

void TiltingLayer::gameWillPause() {
    setAccelerometerEnabled(false);
    FQLayer::gameWillPause();
}
