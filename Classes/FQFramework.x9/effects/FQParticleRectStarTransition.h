// Two star emitters that sweep from the centre of a rectangle to its left and right edges.
#pragma once

#include "FQFramework.x9/effects/FQParticleEffect.h"
#include "engine/Geometry.h"

class FQParticleRectStarTransition : public FQParticleEffect {
public:
    static constexpr const char* kParticleFile = "RectStarTransition.plist";
    // Seconds the node stays after the sweep, so the last stars can fade.
    static constexpr float kLinger = 3;

    static FQParticleRectStarTransition* alloc() { return new FQParticleRectStarTransition; }
    // Marked for automatic release.
    static FQParticleRectStarTransition* initWithType(int type, eng::Rect rect);
    bool _initWithType(int type, eng::Rect rect);

    void startEffect() override;
    void playTransition();
    // Per frame: once the sweep and its linger have passed, the effect stops. Without a duration
    // it stays until its owner removes it.
    void playEffect(float dt);

    int getType() const { return type; }
    eng::Rect getRect() const { return rect; }

private:
    FQParticleRectStarTransition() = default;
    int type = 0;
    eng::Rect rect;
};
