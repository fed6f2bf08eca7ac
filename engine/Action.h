// The bases of every action: a step of behaviour run on a node over time.
#pragma once

#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called when the action is done or removed; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds of the frame.
    virtual void step(float dt);
    // Sets the progress, 0 to 1 (eased values may overshoot).
    virtual void update(float progress);
    virtual bool isDone() const;
    // A fresh copy, marked for automatic release, that has not started.
    virtual Action* clone() const = 0;

    Node* target() const { return target_; }
    Node* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // The action that undoes this one, marked for automatic release; none where it has no reverse.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// An action with a duration; progress is elapsed / duration. The first step already counts its dt,
// so under a fixed step of h an action of n x h seconds is done after exactly n frames.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float elapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    float elapsed_ = 0;
};

// An action of no duration: its one update runs at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

} // namespace eng
