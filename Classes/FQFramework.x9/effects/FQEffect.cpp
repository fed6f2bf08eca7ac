/*
 * Plays short visual effects on nodes that the caller supplies. An effect usually builds its
 * sprites, labels or particles, adds them to the node and gives them a sequence that ends by
 * removing them, so nothing here keeps track of them. Others move or scale the caller's own node,
 * and these read its position or scale first, because that is the state they return to. Delays are
 * steps inside the sequences, while starting positions and scales are set at once. The shared
 * instance holds no state of the running effects in this code.
 */
#include "FQFramework.x9/effects/FQEffect.h"

#include <vector>

#include "FQFramework.x9/actions/FQEaseSmallBounceOut.h"
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/effects/FQParticleGemDust.h"
#include "FQFramework.x9/effects/FQParticleLightning.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Singletons.h"
#include "engine/Sprite.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"

namespace {

FQEffect* instance = nullptr;

// Seconds for one move of a shake; the number of moves follows from it.
constexpr double kShakeStep = 0.05;
constexpr const char* kNoTarget = "Target can't be NULL";

// Returns the common base type, so it can stand in a list beside other kinds of action.
eng::FiniteTimeAction* removeSelf() {
    return FQRemoveFromParentAndCleanUp::action();
}

// A picture of a sheet at `point`; the runtime logs a missing picture and still makes the sprite.
lh::LevelSprite* sheetSprite(const char* picture, const char* sheet, const char* document, eng::Vec2 point) {
    lh::LevelSprite* sprite = lh::LevelLoader::createSpriteFromSheet(picture, sheet, document);
    if (sprite) sprite->setPosition(point);
    return sprite;
}

// The black cover and the green grid of the scene transitions, each line already running its
// own steps; `fadeIn` makes them start unseen and appear instead of fading away.
void coverWithGrid(eng::Node* target, bool fadeIn, FQEffect::Callback selector) {
    const eng::Size screen = FQUtil::sharedManager()->screenSize;
    const float h = screen.width / 10;
    const auto lineSteps = [fadeIn](float t) {
        std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(t)};
        if (fadeIn) {
            steps.push_back(eng::FadeIn::create(0.2f));
            // On the way out the lines stay for 3 seconds after appearing, as the cover does, so
            // the screen remains covered while the selector's work goes on.
            steps.push_back(eng::DelayTime::create(3));
        } else {
            steps.push_back(eng::FadeOut::create(0.2f));
        }
        steps.push_back(removeSelf());
        return eng::Sequence::create(steps);
    };
    const auto addLine = [&](eng::Vec2 at, float rotation, float t) {
        lh::LevelSprite* line = sheetSprite("gp_greenLine", "dl", "dl.pshs", at);
        if (!line) return;
        // The anchor at the foot makes the line turn about its starting point: at 90 degrees it
        // runs to the right from the left edge.
        line->setAnchorPoint({0.5f, 0});
        line->setScale(2);
        line->setRotation(rotation);
        if (fadeIn) line->setOpacity(0);
        target->addChild(line, FQEffect::kEffectZOrder);
        line->runAction(lineSteps(t));
    };
    lh::LevelSprite* cover = sheetSprite("fixPt", "dl", "dl.pshs", FQccp(160, 240));
    if (cover) {
        cover->setScale(17, 30);
        cover->setColor(eng::colors::black);
        if (fadeIn) cover->setOpacity(0);
        // Added before the lines at the same z-order, so the lines are drawn over it.
        target->addChild(cover, FQEffect::kEffectZOrder);
    }
    float t = 0;
    for (float x = h; x < screen.width; x += h, t += 0.15f)
        addLine({x, 0}, 0, t);
    t = 0;
    for (float y = screen.height - h; y > 0; y -= h, t += 0.15f)
        addLine({0, y}, 90, t);
    // The selector is a step of the cover's sequence, so it is not called when there is no cover.
    if (!cover) return;
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(1)};
    // The two fades have different types; casting one to the base gives the conditional a common
    // type.
    steps.push_back(fadeIn ? static_cast<eng::FiniteTimeAction*>(eng::FadeIn::create(1))
                           : eng::FadeOut::create(1));
    if (selector) steps.push_back(eng::CallFunc::create(static_cast<eng::Ref*>(target), selector));
    if (fadeIn) steps.push_back(eng::DelayTime::create(3));
    steps.push_back(removeSelf());
    cover->runAction(eng::Sequence::create(steps));
}

// Returns the running system so that a caller can still change its colours, or null when there is
// no node or the file gives no system. The system removes itself when it has finished.
eng::ParticleSystem* burst(eng::Node* node, const char* file, eng::Vec2 point) {
    if (!node) return nullptr;
    eng::ParticleSystem* system = eng::ParticleSystem::create(file);
    if (!system) return nullptr;
    system->setAutoRemoveOnFinish(true);
    system->setPosition(point);
    node->addChild(system, FQEffect::kEffectZOrder);
    return system;
}

// Moves each named sprite by `lift` at once, then back over `duration` with `ease`.
template <class Ease>
void moveNamedSprites(const char* operation, lh::LevelLoader* loader, const std::vector<std::string>& names,
                      float lift, float duration, float delay) {
    if (!loader) {
        eng::logWarning("%s: no loader", operation);
        return;
    }
    for (const std::string& name : names) {
        // An empty name ends the list, it is not skipped: of "a", "" and "b" only "a" moves. A
        // name that is not found is logged and the rest go on.
        if (name.empty()) break;
        lh::LevelSprite* sprite = loader->spriteWithUniqueName(name);
        if (!sprite) {
            eng::logWarning("%s: uniqueName %s not found", operation, name.c_str());
            continue;
        }
        // The shift happens before the delay, so the sprites wait at the shifted place. The later
        // move is its exact opposite and brings them back to where they were.
        sprite->setPosition(sprite->position() + eng::Vec2(0, lift));
        sprite->runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay), Ease::create(eng::MoveBy::create(duration, {0, -lift}))}));
    }
}

} // namespace

// The instance is stored only after init succeeds, so a failed attempt returns null and the next
// call tries again. Registering the reset here ties it to an instance that exists.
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
    // Cleared before the release, so a call that comes in during destruction does not get the
    // object that is going away.
    instance = nullptr;
    old->release();
}

// The moves go to absolute points around (0, 0), so this suits a node whose resting place is the
// origin, such as a full-screen layer. The node is put there at once, even before the delay.
void FQEffect::shakeScreen(eng::Node* node, int amplitude, float duration, float delay) {
    if (!node) return;
    const int a = static_cast<int>(FQdistW(static_cast<float>(amplitude)));
    const double steps = duration / kShakeStep;
    // One move more than fits the duration: 0.5 seconds gives 10 + 1 = 11 moves, or 0.55 seconds.
    // A negative or NaN duration fails the comparison and gives none, leaving just the delay and
    // the final placing.
    const int moves = steps >= 0 ? static_cast<int>(steps) + 1 : 0;
    std::vector<eng::FiniteTimeAction*> actions{eng::DelayTime::create(delay)};
    for (int i = 0; i < moves; ++i) {
        const int x = FQMath::RandomIntStartAtendAt(-a, a);
        const int y = FQMath::RandomIntStartAtendAt(-a, a);
        actions.push_back(eng::MoveTo::create(static_cast<float>(kShakeStep),
                                              eng::Vec2(static_cast<float>(x), static_cast<float>(y))));
    }
    actions.push_back(eng::Place::create(eng::Vec2()));
    // The tag finds an earlier shake still running; two at once would both set the position. Other
    // actions of the node carry on.
    node->stopActionByTag(kShakeActionTag);
    node->setPosition(eng::Vec2());
    eng::Action* shake = eng::Sequence::create(actions);
    shake->setTag(kShakeActionTag);
    node->runAction(shake);
}

// Works on the label's children, one per letter. The three points are drawn once and then repeated
// every 0.3 seconds, and since each is relative to the same p, the letter does not drift away.
void FQEffect::jumpyText(eng::Node* label) {
    if (!label) return;
    constexpr float kStep = 0.1f;
    for (eng::Node* letter : label->children()) {
        // Ends a jump started earlier, so that calling this again does not stack endless actions
        // on a letter.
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

void FQEffect::sceneEnterEffectWithTarget(eng::Node* target, Callback selector) {
    if (!target) {
        eng::logWarning("%s", kNoTarget);
        return;
    }
    coverWithGrid(target, false, selector);
}

void FQEffect::sceneExitEffectWithTarget(eng::Node* target, Callback selector) {
    if (!target) {
        eng::logWarning("%s", kNoTarget);
        return;
    }
    coverWithGrid(target, true, selector);
}

// The label is added at once but stays hidden until the delay is over. It then rises by 50 for 1
// second, shrinks to half its size while fading for 0.4, and is gone 1.4 seconds after it
// appeared.
void FQEffect::showPopUpScore(eng::Node* node, eng::Vec2 point, int score, float delay) {
    if (!node) return;
    eng::LabelBMFont* label = eng::LabelBMFont::create(std::to_string(score), "white.fnt");
    if (!label) return;
    label->setColor(eng::colors::white);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setScale(FQFontScaleBM(1.8f));
    label->setVisible(false);
    label->setPosition(point);
    node->addChild(label, 999);
    label->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::Show::create(),
         eng::EaseExponentialOut::create(eng::MoveBy::create(1, {0, 50})),
         eng::Spawn::create({eng::ScaleTo::create(0.4f, FQFontScaleBM(0.9f)), eng::FadeTo::create(0.4f, 50)}),
         removeSelf()}));
}

void FQEffect::tileDestory(eng::Node* node, eng::Vec2 point) {
    // The colours replace those of the particle file: opaque yellow at birth, turning to a fully
    // transparent blue.
    if (eng::ParticleSystem* system = burst(node, "tileDestory.plist", point)) {
        system->setStartColor({1, 1, 0, 1});
        system->setEndColor({0, 0, 1, 0});
    }
}

void FQEffect::bomb(eng::Node* node, eng::Vec2 point) {
    burst(node, "explosion2.plist", point);
}

void FQEffect::effectSuper(eng::Node* node, eng::Vec2 point) {
    if (!node) return;
    eng::Sprite* flash = eng::Sprite::create("gp_effectSuper.png");
    if (!flash) {
        eng::logWarning("effectSuper: no picture gp_effectSuper.png");
        return;
    }
    flash->setPosition(point);
    // Starts with no width and half height. It widens while moving to x = 320, then its height
    // collapses to 0 as it fades; with the first wait this takes 1.1 seconds.
    flash->setScale(0, 0.5f);
    node->addChild(flash, kEffectZOrder);
    flash->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.1f),
         eng::Spawn::create(
             {eng::ScaleTo::create(0.3f, 0.5f, 0.5f), eng::MoveTo::create(0.3f, {320, point.y})}),
         eng::Spawn::create({eng::ScaleTo::create(0.7f, 0.5f, 0), eng::FadeOut::create(0.7f)}),
         removeSelf()}));
}

void FQEffect::shootLaserOnNode(eng::Node* node, eng::Vec2 from, eng::Vec2 to, float delay, float duration) {
    if (!node) return;
    lh::LevelSprite* laser = sheetSprite("gp_blueLaser", "gp", "gp.pshs", from);
    if (!laser) return;
    const float width = FQscaleChild(1);
    // The direction from the target back to the start, needed later when the beam is held by its
    // other end.
    const float back = FQMath::degreesFromPointtoPoint(to, from);
    laser->setRotation(FQMath::degreesFromPointtoPoint(from, to));
    laser->setAnchorPoint({0.5f, 0});
    laser->setScale(width, 0);
    laser->setVisible(false);
    node->addChild(laser, kEffectZOrder);
    // L is the picture's own length and D the distance to cover; which is longer decides whether
    // the beam has to travel.
    const float L = laser->contentSize().height;
    const float D = FQMath::distanceFromPointtoPoint(from, to);
    // The beam grows out of `from`, then shrinks into `to` from its tail.
    eng::FiniteTimeAction* turn = eng::CallFuncN::create([back](eng::Node* n) { n->setRotation(back); });
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(delay), eng::Show::create()};
    float shrink = duration / 2;
    if (L >= D) {
        // The picture reaches the target by itself, so it is stretched to D / L of its length: 200
        // long over a distance of 50 gives 0.25. The inner test avoids dividing by zero when both
        // lengths are 0.
        steps.push_back(eng::ScaleTo::create(duration / 2, width, L > 0 ? D / L : 0));
    } else {
        // Growing, travelling and shrinking share the duration so that the beam keeps one speed.
        // With L = 100, D = 300 and 1 second they take 0.25, 0.5 and 0.25; the foot travels D - L
        // = 200 and the tip then touches the target.
        shrink = L / (D + L) * duration;
        steps.push_back(eng::ScaleTo::create(shrink, width));
        const eng::Vec2 end = FQMath::pointFromPointatDistanceatDegree(from, D - L, laser->rotation());
        steps.push_back(eng::MoveTo::create((D - L) / (D + L) * duration, end));
    }
    // Placing the foot on the target and turning the beam round take no time and leave it covering
    // the same line. Scaling pulls towards the anchor, so the beam now shrinks into the target
    // instead of back to the start.
    steps.push_back(eng::Place::create(to));
    steps.push_back(turn);
    steps.push_back(eng::ScaleTo::create(shrink, width, 0));
    steps.push_back(eng::Hide::create());
    steps.push_back(removeSelf());
    laser->runAction(eng::Sequence::create(steps));
}

void FQEffect::lightning(eng::Node* node, eng::Vec2 from, eng::Vec2 to, float delay, float duration) {
    if (!node) return;
    FQParticleLightning* bolt = FQParticleLightning::node();
    node->addChild(bolt, kEffectZOrder);
    bolt->initWithPointDelayDuration(from, to, delay, duration);
}

void FQEffect::wormHole(eng::Node* node, eng::Vec2 point, float delay) {
    if (!node) return;
    // Adds one glow sprite at the point, or returns null. The loops skip a null sprite but still
    // advance t, so the other sprites keep their times.
    const auto glow = [&](float scale) {
        lh::LevelSprite* sprite = sheetSprite("gp_wordsBallGlow", "gp", "gp.pshs", point);
        if (sprite) {
            sprite->setScale(scale);
            node->addChild(sprite, kEffectZOrder);
        }
        return sprite;
    };
    // Implosion: glows shrink into the point while they appear.
    float t = delay;
    // The five glows start at delay and then every 0.3 seconds, and the first is the largest.
    // After the loop t is delay + 1.5, which is where the dark rings begin.
    for (int i = 0; i < 5; ++i, t += 0.3f) {
        lh::LevelSprite* sprite = glow(FQscale(i == 0 ? 10 : 3));
        if (!sprite) continue;
        sprite->setOpacity(0);
        sprite->runAction(eng::Sequence::create(
            {eng::DelayTime::create(t),
             eng::Spawn::create({eng::ScaleTo::create(0.8f, 0), eng::FadeIn::create(0.8f)}), removeSelf()}));
    }
    // Explosion: dark rings spread out and fade, the last one widest; the first goes with the
    // first bolt.
    for (int i = 0; i < 8; ++i, t += 0.2f) {
        lh::LevelSprite* sprite = glow(0);
        if (!sprite) continue;
        sprite->setColor(eng::colors::black);
        const bool last = i == 7;
        const float time = last ? 0.7f : 0.4f;
        sprite->runAction(
            eng::Sequence::create({eng::DelayTime::create(t),
                                   eng::Spawn::create({eng::ScaleTo::create(time, FQscale(last ? 10 : 3)),
                                                       eng::FadeOut::create(time)}),
                                   removeSelf()}));
    }
    // Drawn and not used, so the bolts take the same numbers as they always have.
    FQMath::RandomFloatStartAtendAt(0, 119);
    // The bolts start 0.1 seconds apart from delay + 1.5, a time written out here because t has
    // moved on with the rings. Each turns half a circle about its foot in a random direction; the
    // last is gone at delay + 3.8.
    for (int j = 0; j < 12; ++j) {
        lh::LevelSprite* bolt = sheetSprite("gp_lightningBolt1", "upperLayer", "gp.pshs", point);
        if (!bolt) continue;
        bolt->playAnimationNamed("lightningBolt");
        bolt->setScale(FQscale(0.2f));
        bolt->setAnchorPoint({0.5f, 0});
        bolt->setRotation(FQMath::RandomFloatStartAtendAt(0, 360));
        bolt->setVisible(false);
        node->addChild(bolt, kEffectZOrder);
        const float turn = FQMath::RandomBoolean() ? 180.0f : -180.0f;
        bolt->runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay + 1.5f + 0.1f * static_cast<float>(j)), eng::Show::create(),
             eng::RotateBy::create(1, turn), eng::FadeOut::create(0.2f), removeSelf()}));
    }
}

// The node is lowered at once and bounces back up to its old place after the delay. It is not
// hidden here, so a visible node is seen at the lower place while it waits.
void FQEffect::easeBounceMove(eng::Node* node, float delay) {
    if (!node) return;
    const float drop = FQdistH(300);
    node->setPosition(node->position() - eng::Vec2(0, drop));
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create(),
                               eng::EaseBounceOut::create(eng::MoveBy::create(0.5f, {0, drop}))}));
}

// The horizontal scale is used for both axes, so this expects a node scaled evenly: one at (2, 1)
// would end at (2, 2). Scale 0 keeps the node out of sight during the delay.
void FQEffect::easeBounceScale(eng::Node* node, float delay) {
    if (!node) return;
    const float s = node->scaleX();
    node->setScale(0);
    node->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create(),
                                           FQEaseSmallBounceOut::create(eng::ScaleTo::create(0.2f, s))}));
}

// The old scale is put back only after the node is hidden, so it does not flash up at full size,
// and a later show finds it ready to be seen.
void FQEffect::easeBounceScaleReverse(eng::Node* node, float delay) {
    if (!node) return;
    const float s = node->scaleX();
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), FQEaseSmallBounceOut::create(eng::ScaleTo::create(0.2f, 0)),
         eng::Hide::create(), eng::CallFuncN::create([s](eng::Node* n) { n->setScale(s); })}));
}

void FQEffect::showAndScale(eng::Node* node, float delay) {
    if (!node) return;
    const float s = node->scaleX();
    const eng::Vec2 home = node->position();
    const float H = FQUtil::sharedManager()->screenSize.height;
    // Starts three times as far from the middle of the screen, in height only. With H = 480, a
    // node at 300 is 60 above the middle and starts at 420, which is 180 above it. A node below
    // the middle comes from further below.
    node->setPosition(home.x, home.y + 2 * (home.y - H / 2));
    node->setVisible(false);
    node->setScale(4 * s);
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::Show::create(),
         eng::Spawn::create({eng::ScaleTo::create(0.2f, s), eng::MoveTo::create(0.2f, home)})}));
}

// Does not hide the node itself, so the delay is only noticeable on a node that is already
// invisible.
void FQEffect::showWithDelay(eng::Node* node, float delay) {
    if (!node) return;
    node->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create()}));
}

// Length and end points are set before startEffect, which comes last, once the dust has its
// parent.
void FQEffect::gemDust(eng::Node* node, eng::Vec2 from, eng::Vec2 to) {
    if (!node) return;
    FQParticleGemDust* dust = FQParticleGemDust::node();
    dust->setDuration(1);
    dust->setFromPos(from);
    dust->setToPos(to);
    node->addChild(dust, kEffectZOrder);
    dust->startEffect();
}

// The wait is an action of the target itself, so stopping the target's actions also cancels the
// call. A missing selector is accepted silently, while a missing target is logged.
void FQEffect::ccCallFuncWithDelay(eng::Node* target, Callback selector, float delay) {
    if (!target) {
        eng::logWarning("%s", kNoTarget);
        return;
    }
    if (!selector) return;
    target->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::CallFunc::create(static_cast<eng::Ref*>(target), selector)}));
}

void FQEffect::popDownLHSpritesWithAnimationLH(lh::LevelLoader* loader, const std::vector<std::string>& names,
                                               int distance, float duration, float delay) {
    // The cast drops the fraction, so a converted distance of 10.7 becomes 10. With a positive
    // distance the sprites start above their places and drop into them, overshooting slightly
    // before they settle.
    const int d = static_cast<int>(FQdistH(static_cast<float>(distance)));
    moveNamedSprites<eng::EaseBackOut>("popDownLHSpritesWithAnimationLH", loader, names,
                                       static_cast<float>(d), duration, delay);
}

void FQEffect::slideVerticalLHSpritesWithAnimationLH(lh::LevelLoader* loader,
                                                     const std::vector<std::string>& names, int distance,
                                                     float duration, float delay) {
    // The distance is negated when it is passed on: with a positive one the sprites start below
    // their places and slide up, with a negative one they come down from above. The sine ease
    // slows them at the end without overshoot.
    const int d = static_cast<int>(FQdistH(static_cast<float>(distance)));
    moveNamedSprites<eng::EaseSineOut>("slideDownLHSpritesWithAnimationLH", loader, names,
                                       static_cast<float>(-d), duration, delay);
}
