/*
 * Removes the target as soon as the step starts, without waiting for an update. The base class
 * starts first, because the cleanup then stops the node's actions, this one among them.
 */
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"

#include "engine/Node.h"

FQRemoveFromParentAndCleanUp* FQRemoveFromParentAndCleanUp::action() {
    return eng::createAutoreleased(new FQRemoveFromParentAndCleanUp, [](auto*) { return true; });
}

void FQRemoveFromParentAndCleanUp::startWithTarget(eng::Node* target) {
    ActionInstant::startWithTarget(target);
    if (target) target->removeFromParentAndCleanup(true);
}
