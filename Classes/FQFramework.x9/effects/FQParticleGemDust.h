// A trail of dust that flies on a curve from one point to another, then leaves.
#pragma once

#include "FQFramework.x9/effects/FQParticleEffect.h"
#include "engine/Geometry.h"

class FQParticleGemDust : public FQParticleEffect {
public:
    static constexpr const char* kParticleFile = "gemDust.plist";
    // Seconds after the flight before the node goes, so the trail can fade.
    static constexpr float kLinger = 4;

    static FQParticleGemDust* node();

    virtual eng::Vec2 getFromPos() const { return fromPos; }
    virtual void setFromPos(eng::Vec2 point) { fromPos = point; }
    virtual eng::Vec2 getToPos() const { return toPos; }
    virtual void setToPos(eng::Vec2 point) { toPos = point; }

    void startEffect() override;
    void playEffect();

private:
    FQParticleGemDust() = default;
    eng::Vec2 fromPos;
    eng::Vec2 toPos;
};
