// A lightning bolt stretched from one point to another for a while, then gone.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace lh {
class LevelSprite;
}

class FQParticleLightning : public eng::Node {
public:
    static constexpr const char* kSound = "spark.mp3";
    static constexpr const char* kPicture = "gp_lightning1";
    static constexpr const char* kSheet = "gp";
    static constexpr const char* kDocument = "gp.pshs";
    static constexpr const char* kAnimation = "lightning";
    // The bolt artwork's length in points.
    static constexpr float kBoltLength = 246;

    static FQParticleLightning* node();

    // Duration 0: the bolt goes on the next frame.
    void initWithPoint(eng::Vec2 from, eng::Vec2 to);
    void initWithPointDuration(eng::Vec2 from, eng::Vec2 to, float duration);
    void initWithPointDelayDuration(eng::Vec2 from, eng::Vec2 to, float delay, float duration);

    lh::LevelSprite* bolt() const { return bolt_; }

private:
    FQParticleLightning() = default;
    void buildBolt();
    void buildBoltAfterDelay(float);
    void scheduleRemoval();
    void remove(float);

    eng::Vec2 from_;
    eng::Vec2 to_;
    float duration_ = 0;
    lh::LevelSprite* bolt_ = nullptr; // a child: the node owns it
};
