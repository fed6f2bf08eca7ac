#include "FQFramework.x9/actions/FQFollowNode.h"

FQFollowNode* FQFollowNode::actionWithTarget(eng::Node* followed) {
    return eng::createAutoreleased(new FQFollowNode,
                                   [&](FQFollowNode* a) { return a->initWithTarget(followed); });
}

bool FQFollowNode::initWithTarget(eng::Node* followed) {
    followed_ = followed;
    return true;
}

void FQFollowNode::step(float) {
    // A node that has left the scene is no longer followed, not even for this last step.
    if (target_ && !isDone()) target_->setPosition(followed_->position());
}

bool FQFollowNode::isDone() const {
    return !followed_ || !followed_->isRunning();
}

void FQFollowNode::stop() {
    followed_.reset();
    Action::stop();
}
