/*
 * Moves, scales, turns and places a node by interpolating between values taken when an action
 * starts. create stores only the request; startWithTarget then reads the node's state and works
 * out the range, so it has to run before update, which writes the value for the given progress.
 * clone builds a fresh action from the request, not from the running state. Moves and curves carry
 * over position changes made between their steps, while scaling and turning overwrite what the
 * node has.
 */
#include "engine/ActionsTransform.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {
namespace {
// Exact at both ends, so an action ends on the value asked for.
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

// The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 only `from` counts and
// at 1 only the end position, so the curve meets both.
Vec2 cubicBezier(Vec2 from, const BezierConfig& c, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) +
           c.endPosition * (t * t * t);
}

BezierConfig shifted(const BezierConfig& c, Vec2 by) {
    return {c.controlPoint1 + by, c.controlPoint2 + by, c.endPosition + by};
}
} // namespace

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return createAutoreleased(new MoveBy, [&](MoveBy* a) { return a->initWithDuration(duration, offset); });
}

bool MoveBy::initWithDuration(float duration, Vec2 offset) {
    offset_ = offset;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ starts at the node's own position, so the first update finds no drift unless
    // something moved the node in between.
    from_ = previous_ = target->position();
    to_ = from_ + offset_;
}

void MoveBy::update(float progress) {
    if (!target_) return;
    // Keep what someone else moved the node by since the last step.
    const Vec2 drift = target_->position() - previous_;
    // Both ends shift, so the way keeps its length: at 50 on a move from 0 to 100, a push to 60
    // makes it 10 to 110, and progress 0.6 then gives 70.
    if (drift != Vec2()) {
        from_ += drift;
        to_ += drift;
    }
    previous_ = lerp(from_, to_, progress);
    target_->setPosition(previous_);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, offset_);
}
MoveBy* MoveBy::reverse() const {
    return create(duration_, -offset_);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createAutoreleased(new MoveTo, [&](MoveTo* a) { return a->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, Vec2 position) {
    end_ = position;
    // The offset stays zero because the way to go is unknown until the node's position is read;
    // startWithTarget replaces the end.
    return MoveBy::initWithDuration(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call, which sets to_ to the start plus the zero offset. Drift later
    // shifts to_ but not end_, which clone needs.
    to_ = end_;
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased(new ScaleTo,
                              [&](ScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    givenX_ = scaleX;
    givenY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // Kept apart from the given values because ScaleBy overwrites the end at each start, while its
    // clone and reverse still need the factors.
    endX_ = givenX_;
    endY_ = givenY_;
}

void ScaleTo::update(float progress) {
    if (target_) target_->setScale(std::lerp(startX_, endX_, progress), std::lerp(startY_, endY_, progress));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, givenX_, givenY_);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased(new ScaleBy,
                              [&](ScaleBy* a) { return a->initWithDuration(duration, factorX, factorY); });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call has just read the start scale and put the bare factors in as the end. A node
    // at scale 2 with factor 1.5 ends at 3.
    endX_ = startX_ * givenX_;
    endY_ = startY_ * givenY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, givenX_, givenY_);
}

ScaleBy* ScaleBy::reverse() const {
    // No factor undoes a scale by zero, so callers must expect null. Otherwise a factor of 4 gives
    // 0.25.
    if (givenX_ == 0 || givenY_ == 0) return nullptr;
    return create(duration_, 1 / givenX_, 1 / givenY_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased(new RotateTo,
                              [&](RotateTo* a) { return a->initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    end_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

// std::remainder gives a difference from -180 to 180. From 350 to 10 it turns -340 into 20, so the
// start becomes -10 and the node turns 20 degrees forward instead of 340 back.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The same direction as the node has now, within half a turn of the end.
    start_ = end_ - std::remainder(end_ - target->rotation(), 360.0f);
}

void RotateTo::update(float progress) {
    if (target_) target_->setRotation(std::lerp(start_, end_, progress));
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased(new RotateBy,
                              [&](RotateBy* a) { return a->initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    degrees_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float progress) {
    if (target_) target_->setRotation(std::lerp(start_, start_ + degrees_, progress));
}

RotateBy* RotateBy::clone() const {
    return create(duration_, degrees_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -degrees_);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased(new BezierBy,
                              [&](BezierBy* a) { return a->initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = previous_ = target->position();
    // Only path_ takes on the start position and later drift; config_ keeps the offsets for clone
    // and reverse.
    path_ = shifted(config_, from_);
}

void BezierBy::update(float progress) {
    if (!target_) return;
    const Vec2 drift = target_->position() - previous_;
    if (drift != Vec2()) {
        from_ += drift;
        path_ = shifted(path_, drift);
    }
    previous_ = cubicBezier(from_, path_, progress);
    target_->setPosition(previous_);
}

BezierBy* BezierBy::clone() const {
    return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end.
    const Vec2 end = config_.endPosition;
    // Offsets now count from the old end, and the control points swap. Points (10, 0), (20, 10),
    // (30, 0) become (-10, 10), (-20, 0), (-30, 0).
    return create(duration_, {config_.controlPoint2 - end, config_.controlPoint1 - end, -end});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased(new BezierTo,
                              [&](BezierTo* a) { return a->initWithDuration(duration, config); });
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The points are already in the parent's space, so they replace the shifted ones; from_ stays
    // the node's position.
    path_ = config_;
}

BezierTo* BezierTo::clone() const {
    return create(duration_, config_);
}

Place* Place::create(Vec2 position) {
    return createAutoreleased(new Place, [&](Place* a) { return a->initWithPosition(position); });
}

bool Place::initWithPosition(Vec2 position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const {
    return create(position_);
}

} // namespace eng
