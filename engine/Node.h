// The scene graph: children by z-order and tag, placement, colour and opacity, enter/exit,
// scheduled member functions and running actions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace eng {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Tree. Children draw in z-order; equal z keeps the order in which they were added.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }
    void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    Node* childByTag(int tag) const;
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // Placement, in the parent's points. The anchor is a fraction of the content size.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const; // logs a failed check when the two differ
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

    // Colour and opacity. Each reaches the children only where cascading is switched on (off by
    // default: a tile may hide itself while its pictures show). Nodes without colour of their own
    // answer false to hasColor().
    virtual bool hasColor() const { return false; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // What was drawn at the last visit: own values combined with the ancestors'.
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    Color3B displayedColor() const { return displayedColor_; }

    // Lifecycle: called when the node joins or leaves the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled calls of the node and of its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Scheduling of member functions; paused while the node is not running.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        scheduleSelector(static_cast<Scheduler::Selector>(method), interval, repeat, delay);
    }
    template <class T> void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleSelector(static_cast<Scheduler::Selector>(method), 0, 0, delay);
    }
    template <class T> void unschedule(void (T::*method)(float)) {
        unscheduleSelector(static_cast<Scheduler::Selector>(method));
    }
    template <class T> bool isScheduled(void (T::*method)(float)) const {
        return isSelectorScheduled(static_cast<Scheduler::Selector>(method));
    }
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    unsigned runningActionCount() const;

    // Drawing: children below zero, the node itself, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    Node();
    void sortChildren();
    void updateDisplayed(const Node* parent);

private:
    void scheduleSelector(Scheduler::Selector selector, float interval, unsigned repeat, float delay);
    void unscheduleSelector(Scheduler::Selector selector);
    bool isSelectorScheduled(Scheduler::Selector selector) const;
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    Color3B color_ = colors::white;
    uint8_t opacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    uint8_t displayedOpacity_ = 255;
    Color3B displayedColor_ = colors::white;
    bool running_ = false;
};

} // namespace eng
