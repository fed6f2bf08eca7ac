/*
 * Keeps a tree of nodes, works out where they sit and what colour and opacity they show, and walks
 * them to draw. A parent retains its children, and a child points back with a plain pointer that
 * is cleared when the two part. Entering and leaving the running scene travels down the tree and
 * resumes or pauses the node's scheduled calls and actions, which live in the Director's scheduler
 * and action manager. Adding or reordering a child only marks the list dirty; visit sorts it
 * later, after settling the displayed colours that the children build on.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {
namespace {
// One counter serves the children of every parent, so a later call gives a higher number. Numbers
// start at 1, leaving 0 for a node that was never added.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

// The children as they are now, held, so that a walk survives a child that removes another.
std::vector<RefPtr<Node>> held(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
} // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased(new Node, [](Node* node) { return node->init(); });
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // Only reached with no parent and no scheduler or action entries holding the node alive,
    // but make sure nothing keeps pointing at it.
    if (Director::hasInstance()) {
        // Nodes can outlive the Director, and then there is nothing left to unregister from.
        Director::getInstance()->scheduler().unscheduleAllForTarget(this);
        Director::getInstance()->actionManager().removeAllActionsFromTarget(this);
    }
    for (Node* child : children_) {
        // A child held elsewhere survives the release, so its parent pointer is cleared first and
        // cannot dangle. No exit or cleanup callbacks run on this path.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    ENG_ASSERT(child, "addChild: child must not be null");
    ENG_ASSERT(!child || !child->parent_, "addChild: child already has a parent");
    // Repeats the asserted conditions, so that a failed check that lets the program go on leaves
    // the tree unchanged.
    if (!child || child->parent_) return;
    // This reference belongs to children_ and is given back in detachChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    // The child is fully linked by now, so its callbacks can use parent() and its siblings. Under
    // a parent that is not running the callbacks wait until the parent itself enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Callers have checked that the child belongs to this node. The exit callbacks and cleanup run
// while it is still attached; the release comes last because it may destroy the child. Without
// cleanup, its actions and scheduled calls stay registered but paused, and resume when it enters a
// running parent again.
void Node::detachChild(Node* child, bool cleanupChild) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->release();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    // An exit callback may remove a sibling, which changes children_ during the loop. The walk
    // therefore uses a held copy, and the parent test skips those already gone.
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) detachChild(child, cleanupChildren);
}

void Node::removeFromParentAndCleanup(bool cleanupNode) {
    if (parent_) parent_->removeChild(this, cleanupNode);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh number puts the child after its siblings of equal z, even when zOrder is the value
    // it already had. With arrivals 1, 2 and 3 at z 0, reordering the first to 0 makes it 4, so it
    // draws last.
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        // Goes through the parent so that its list is marked for sorting. Without a parent the
        // value is just kept, and the one-argument addChild uses it later.
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::childByTag(int tag) const {
    // When tags repeat, the first in the current list order wins, and sorting can change which one
    // that is. Asking for kInvalidTag finds the first untagged child.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::sortChildren() {
    if (!childrenDirty_) return;
    // Arrival breaks ties in z: children given as (z, arrival) (0, 7), (-1, 9), (0, 3) end up as
    // (-1, 9), (0, 3), (0, 7).
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
}
void Node::setContentSize(Size size) {
    contentSize_ = size;
}
void Node::setScaleX(float scale) {
    scaleX_ = scale;
}
void Node::setScaleY(float scale) {
    scaleY_ = scale;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    // Uses the virtual setters, so a subclass that overrides them sees uniform scaling too.
    setScaleX(scaleX);
    setScaleY(scaleY);
}

float Node::scale() const {
    ENG_ASSERT(scaleX_ == scaleY_, "Node::scale: scaleX and scaleY differ");
    return scaleX_;
}

AffineTransform Node::nodeToParentTransform() const {
    // translate(position) * rotate(-rotation) * scale * translate(-anchor)
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Rotation is kept clockwise, hence the negated angle above for the counter-clockwise matrix.
    const Vec2 anchor = anchorPointInPoints();
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = sine * scaleX_;
    t.c = -sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands exactly on position_. With position (100, 50), size 20 by
    // 10, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (10, 5) and the translation
    // (80, 40); 2 * 10 + 80 gives 100 again.
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Ancestors are applied on the left, nearest first. Nothing is cached, so the cost grows with
    // the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::boundingBox() const {
    // Built from this node's own content size; children reaching beyond it do not widen the
    // result.
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::onEnter() {
    // Set before the children enter, so that anything scheduled from here on starts unpaused. An
    // override must call this version, or the node stays paused and its children never enter.
    running_ = true;
    resumeSchedulerAndActions();
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // From here on, new actions and scheduled calls are registered as paused, until the next
    // onEnter.
    running_ = false;
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) child->onExit();
}

void Node::cleanup() {
    // Removes for good what onExit merely pauses.
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : held(children_))
        if (child->parent_ == this) child->cleanup();
}

void Node::scheduleUpdate(int priority) {
    // The callback captures a bare this and calls the virtual update, so the entry must not
    // outlive the node; cleanup and the destructor both take it out.
    Director::getInstance()->scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, !running_);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleSelector(Scheduler::Selector selector, float interval, unsigned repeat, float delay) {
    Director::getInstance()->scheduler().schedule(this, selector, interval, repeat, delay, !running_);
}

void Node::unscheduleSelector(Scheduler::Selector selector) {
    Director::getInstance()->scheduler().unschedule(this, selector);
}

bool Node::isSelectorScheduled(Scheduler::Selector selector) const {
    return Director::getInstance()->scheduler().isScheduled(const_cast<Node*>(this), selector);
}

void Node::unscheduleAllSelectors() {
    Director::getInstance()->scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    Director::getInstance()->scheduler().pauseTarget(this);
    Director::getInstance()->actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::getInstance()->scheduler().resumeTarget(this);
    Director::getInstance()->actionManager().resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    ENG_ASSERT(action, "runAction: action must not be null");
    if (!action) return nullptr;
    Director::getInstance()->actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    // Passes only the action, not this node, unlike the lookups by tag below.
    Director::getInstance()->actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::getInstance()->actionManager().removeActionByTag(tag, this);
}
Action* Node::actionByTag(int tag) const {
    return Director::getInstance()->actionManager().actionByTag(tag, const_cast<Node*>(this));
}
unsigned Node::runningActionCount() const {
    return Director::getInstance()->actionManager().runningActionCount(const_cast<Node*>(this));
}

void Node::updateDisplayed(const Node* parent) {
    const bool opacityFromParent = parent && parent->cascadeOpacity_;
    const bool colorFromParent = parent && parent->cascadeColor_;
    // The parent's flag decides, and its displayed value already includes its own ancestors, so
    // the parent has to be updated first. An opacity of 128 under a displayed 128 gives 128 * 128
    // / 255 = 64. The product is computed as int and cannot overflow.
    displayedOpacity_ =
        opacityFromParent ? static_cast<uint8_t>(opacity_ * parent->displayedOpacity_ / 255) : opacity_;
    if (colorFromParent) {
        const Color3B tint = parent->displayedColor_;
        displayedColor_ = {static_cast<uint8_t>(color_.r * tint.r / 255),
                           static_cast<uint8_t>(color_.g * tint.g / 255),
                           static_cast<uint8_t>(color_.b * tint.b / 255)};
    } else {
        displayedColor_ = color_;
    }
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Skips the whole subtree, whose order and displayed values stay as they were at the last
    // visit.
    if (!visible_) return;
    updateDisplayed(parent_);
    const bool drawing = renderer.drawsNextFrame();
    // Only drawing places anything, so a frame that is not drawn skips the trigonometry.
    const AffineTransform world = drawing ? parentToWorld.concat(nodeToParentTransform()) : parentToWorld;
    sortChildren();
    // Drawing never changes the tree, so the children are walked in place.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, world);
    // A frame that is not drawn still walks the tree: what the walk settles (the order of the
    // children, the colours and opacities shown) is what the game reads.
    if (drawing) draw(renderer, world);
    // Continues from where the first loop stopped, so children at z 0 and above come after the
    // node's own drawing.
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace eng
