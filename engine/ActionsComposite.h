// Actions made of actions: one after another, together, repeated, and the plain wait.
//
// A composite hands its inner actions the time of the frame split at their boundaries, so what
// one does not use goes to the next in the same frame, and instant actions between them run in
// that frame too. When an inner action stops the composite (a call-back that removes the node
// with clean-up, or that stops its actions), nothing after it runs.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Action.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return clone(); }
};

class Sequence : public ActionInterval {
public:
    // Each fails on an empty list or a null action.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; none when one of them has no reverse.
    Sequence* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> ends_; // when each action ends, from the sequence's start
    std::size_t started_ = 0; // actions started so far
    bool activeOpen_ = false; // the last started action is an interval not yet finished
    bool stopped() const { return !target_; }
    bool finishActive();
};

// Runs its actions together; it lasts as long as the longest, and each shorter one is
// finished when its own time is up.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Spawn* clone() const override;
    // Each action reversed and delayed so that all of them end together.
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> running_;
    bool stopped() const { return !target_; }
};

// Runs an action `times` times, each round starting where the last one left it.
class Repeat : public ActionInterval {
public:
    // Fails on a null action or zero times.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* inner() const { return inner_.get(); }
    unsigned times() const { return times_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned round_ = 0;
    bool stopped() const { return !target_; }
};

// Runs an interval action round after round until stopped; each round gets the time the last
// one left over, so the rounds do not drift.
class RepeatForever : public Action {
public:
    // Fails on a null action or one of no duration (it would go round forever in one frame).
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ActionInterval* inner() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

private:
    RefPtr<ActionInterval> inner_;
    bool stopped() const { return !target_; }
};

} // namespace eng
