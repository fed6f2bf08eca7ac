// Ready-made visual effects built from engine actions, sprites and particle systems, run on a node
// the caller passes in. Every effect removes what it adds when it is done; the caller keeps
// nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace lh {
class LevelLoader;
}

class FQEffect : public eng::Ref {
public:
    // Marks the shake on the shaken node, so a new shake replaces a running one.
    static constexpr int kShakeActionTag = 0xE008;
    // Where the effects put their sprites on the given node, unless an effect says otherwise.
    static constexpr int kEffectZOrder = 90;

    // A member call-back without arguments; `FQEffect::callback(&MyLayer::done)` makes one.
    using Callback = void (eng::Ref::*)();
    template <class T> static Callback callback(void (T::*method)()) { return static_cast<Callback>(method); }

    static FQEffect* sharedManager();
    static void destroyInstance();

    virtual bool init() { return true; }

    // Jolts `node` to random offsets of up to `amplitude` design points, one every 0.05 s for
    // `duration` seconds after `delay`, and leaves it at the origin.
    void shakeScreen(eng::Node* node, int amplitude, float duration, float delay);
    // Makes every letter (child) of a bitmap-font label jitter around where it stands, for ever.
    void jumpyText(eng::Node* label);

    // A black cover with green grid lines that fade away (enter) or in (exit) on `target`; the
    // call-back, when given, runs on `target` once the cover has faded.
    void sceneEnterEffectWithTarget(eng::Node* target, Callback selector);
    void sceneExitEffectWithTarget(eng::Node* target, Callback selector);
    void showPopUpScore(eng::Node* node, eng::Vec2 point, int score, float delay);
    void tileDestory(eng::Node* node, eng::Vec2 point);
    void bomb(eng::Node* node, eng::Vec2 point);
    void effectSuper(eng::Node* node, eng::Vec2 point);
    void shootLaserOnNode(eng::Node* node, eng::Vec2 from, eng::Vec2 to, float delay, float duration);
    void lightning(eng::Node* node, eng::Vec2 from, eng::Vec2 to, float delay, float duration);
    void wormHole(eng::Node* node, eng::Vec2 point, float delay);
    // These animate `node` itself from where it stands.
    void easeBounceMove(eng::Node* node, float delay);
    void easeBounceScale(eng::Node* node, float delay);
    void easeBounceScaleReverse(eng::Node* node, float delay);
    void showAndScale(eng::Node* node, float delay);
    void showWithDelay(eng::Node* node, float delay);
    void gemDust(eng::Node* node, eng::Vec2 from, eng::Vec2 to);
    // Calls `selector` on `target` after `delay` seconds, as an action of `target`.
    void ccCallFuncWithDelay(eng::Node* target, Callback selector, float delay);
    // Each list ends at its end or at its first empty name; a missing sprite is logged and skipped.
    void popDownLHSpritesWithAnimationLH(lh::LevelLoader* loader, const std::vector<std::string>& names,
                                         int distance, float duration, float delay);
    void slideVerticalLHSpritesWithAnimationLH(lh::LevelLoader* loader, const std::vector<std::string>& names,
                                               int distance, float duration, float delay);

private:
    FQEffect() = default;
};
