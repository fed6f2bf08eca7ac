#include "FQFramework.x9/effects/FQEffect.h"

#include <vector>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Actions.h"
#include "engine/Singletons.h"

namespace {

FQEffect* instance = nullptr;

constexpr double kShakeStep = 0.05;

} // namespace

FQEffect* FQEffect::sharedManager() {
    if (!instance) {
        auto* made = new FQEffect;
        if (!made->init()) {
            delete made;
            return nullptr;
        }
        instance = made;
        eng::registerSingletonReset(&FQEffect::destroyInstance);
    }
    return instance;
}

void FQEffect::destroyInstance() {
    if (!instance) return;
    FQEffect* old = instance;
    instance = nullptr;
    old->release();
}

void FQEffect::shakeScreen(eng::Node* node, int amplitude, float duration, float delay) {
    if (!node) return;
    const int a = static_cast<int>(FQdistW(static_cast<float>(amplitude)));
    const double steps = duration / kShakeStep;
    const int moves = steps >= 0 ? static_cast<int>(steps) + 1 : 0;
    std::vector<eng::FiniteTimeAction*> actions{eng::DelayTime::create(delay)};
    for (int i = 0; i < moves; ++i) {
        const int x = FQMath::RandomIntStartAtendAt(-a, a);
        const int y = FQMath::RandomIntStartAtendAt(-a, a);
        actions.push_back(eng::MoveTo::create(static_cast<float>(kShakeStep),
                                              eng::Vec2(static_cast<float>(x), static_cast<float>(y))));
    }
    actions.push_back(eng::Place::create(eng::Vec2()));
    node->stopActionByTag(kShakeActionTag);
    node->setPosition(eng::Vec2());
    eng::Action* shake = eng::Sequence::create(actions);
    shake->setTag(kShakeActionTag);
    node->runAction(shake);
}

void FQEffect::jumpyText(eng::Node* label) {
    if (!label) return;
    constexpr float kStep = 0.1f;
    for (eng::Node* letter : label->children()) {
        letter->stopAllActions();
        const eng::Vec2 p = letter->position();
        std::vector<eng::FiniteTimeAction*> moves;
        for (int i = 0; i < 3; ++i) {
            const float rx = FQMath::RandomFloatStartAtendAt(-1, 1);
            const float ry = FQMath::RandomFloatStartAtendAt(-2, 2);
            moves.push_back(eng::MoveTo::create(kStep, p + FQdistWH(rx, ry)));
        }
        letter->runAction(eng::RepeatForever::create(eng::Sequence::create(moves)));
    }
}
