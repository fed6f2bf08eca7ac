/*
 * An action runs between startWithTarget, which sets the node, and stop, which clears it; in
 * between, step turns frame time into a progress and hands it to update, where subclasses do their
 * work.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/ActionTime.h"
#include "engine/Log.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

bool ActionInterval::initWithDuration(float duration) {
    // A negative or NaN duration would never end, or end with NaN progress: act at once instead.
    ENG_ASSERT(duration >= 0, "an action's duration must be zero or more");
    duration_ = duration >= 0 ? duration : 0;
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A duration of 0 counts as reached at the first step, so update gets 1 and nothing is divided
    // by 0. With a duration of 0.5, an elapsed time of 0.25 gives 0.5.
    update(reachedTime(elapsed_, duration_) ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
    return reachedTime(elapsed_, duration_);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

} // namespace eng
