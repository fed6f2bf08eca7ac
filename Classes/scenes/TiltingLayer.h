// A screen whose background follows the tilt: the accelerometer is on while the screen is shown
// and the game runs, unless the player saves power; the filter starts afresh on every entry.
#pragma once

#include "FQFramework.x9/layer/FQLayer.h"
#include "scenes/TiltParallax.h"

namespace lh {
class LevelSprite;
}

class TiltingLayer : public FQLayer {
public:
    void onEnter() override;
    void onExit() override;
    // Moves the background against the tilt.
    void didAccelerate(const eng::Acceleration& reading) override;
    void gameWillPause() override;
    void gameWillResume() override;

protected:
    // The sprite moved against the tilt (none is fine); where it is now is where it rests.
    void setTiltBackground(lh::LevelSprite* background);
    lh::LevelSprite* tiltBackground() const { return background_; }
    TiltParallax& tilt() { return tilt_; }

private:
    lh::LevelSprite* background_ = nullptr;
    eng::Vec2 backgroundRest_;
    TiltParallax tilt_;
};
