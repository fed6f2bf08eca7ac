// The engine demo shown until the game's first scene takes over: moving and turning candies,
// a bitmap-font and a TTF label, particles, a pie timer and a clipped strip. A tap bursts
// stars where it lands; the back key ends the run.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"

namespace eng {
class ClippingRectNode;
class LabelBMFont;
class ParticleSystem;
class ProgressTimer;
class Sprite;
} // namespace eng

class DemoScene : public eng::Layer {
public:
    static eng::Scene* scene();

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch) override;
    void keyBackClicked() override;
    void didAccelerate(const eng::Acceleration& reading) override;

private:
    DemoScene() = default;
    void addBackground();
    void addOrbit();
    void addLabels();
    void addClippedStrip();
    void addEffects();

    float time_ = 0;
    eng::Vec2 centre_;
    eng::Vec2 tilt_;
    eng::Sprite* background_ = nullptr;
    std::vector<eng::Sprite*> orbit_;
    std::vector<eng::Sprite*> strip_;
    eng::LabelBMFont* score_ = nullptr;
    eng::ProgressTimer* pie_ = nullptr;
};
