/*
 * Wraps an interval action and drives it by update alone: start and stop are passed on, but the
 * time is counted by the ease, so the inner action's own step is not called.
 */
#include "engine/ActionEase.h"

#include "engine/Log.h"

namespace eng {

ActionEase* ActionEase::create(ActionInterval* inner) {
    return createAutoreleased(new ActionEase, [&](ActionEase* ease) { return ease->initWithAction(inner); });
}

bool ActionEase::initWithAction(ActionInterval* inner) {
    ENG_ASSERT(inner, "an ease needs an inner action");
    if (!inner || !initWithDuration(inner->duration())) return false;
    inner_ = inner;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // target_ is null before a start and after a stop, so a stop then does not reach the inner
    // action.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    inner_->update(progress);
}

ActionEase* ActionEase::clone() const {
    return create(inner_->clone());
}

ActionEase* ActionEase::reverse() const {
    ActionInterval* reversed = reversedInner();
    return reversed ? create(reversed) : nullptr;
}

ActionInterval* ActionEase::reversedInner() const {
    return dynamic_cast<ActionInterval*>(inner_->reverse());
}

} // namespace eng
