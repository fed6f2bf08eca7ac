/*
 * Composites start, update and stop their inner actions themselves. Sequence, Spawn and Repeat
 * turn their progress back into seconds and work out a progress for each inner action, so they
 * also run correctly under an ease; RepeatForever instead passes the frame's dt to its inner
 * action's step. An inner call may run code that stops the composite, which clears target_, so
 * stopped() is tested after such a call before the work goes on.
 */
#include "engine/ActionsComposite.h"

#include <algorithm>

#include "engine/ActionTime.h"
#include "engine/Log.h"

namespace eng {
namespace {
bool validList(const std::vector<FiniteTimeAction*>& actions, const char* what) {
    const bool valid =
        !actions.empty() && std::find(actions.begin(), actions.end(), nullptr) == actions.end();
    ENG_ASSERT(valid, what);
    return valid;
}

// Reversed actions in the order given; empty when one has no reverse.
std::vector<FiniteTimeAction*> reversedEach(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions) {
        FiniteTimeAction* r = action->reverse();
        // An empty list can only mean this, since neither a sequence nor a spawn can be made
        // without actions.
        if (!r) return {};
        reversed.push_back(r);
    }
    return reversed;
}

std::vector<FiniteTimeAction*> clonedEach(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> clones;
    for (const auto& action : actions)
        clones.push_back(action->clone());
    return clones;
}
} // namespace

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased(new DelayTime, [&](DelayTime* a) { return a->initWithDuration(duration); });
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased(new Sequence, [&](Sequence* a) { return a->initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!validList(actions, "a sequence needs one action or more, none of them null")) return false;
    float end = 0;
    for (FiniteTimeAction* action : actions) {
        actions_.emplace_back(action);
        // Durations of 1, 0 and 2 give ends_ of 1, 1 and 3, so action i begins at ends_[i - 1]. A
        // negative duration counts as 0, which keeps ends_ from decreasing.
        end += std::max(0.0f, action->duration());
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    started_ = 0;
    activeOpen_ = false;
}

void Sequence::stop() {
    if (target_ && activeOpen_) {
        // Cleared before the inner stop, so a stop of the sequence made from in there does not
        // stop the action a second time.
        activeOpen_ = false;
        actions_[started_ - 1]->stop();
    }
    ActionInterval::stop();
}

// Brings the open action to progress 1 and stops it; false means that this stopped the sequence.
// When the update did so, Sequence::stop has already closed the action, hence the return before
// the stop here.
bool Sequence::finishActive() {
    if (!activeOpen_) return true;
    FiniteTimeAction* active = actions_[started_ - 1];
    active->update(1);
    if (stopped()) return false;
    activeOpen_ = false;
    active->stop();
    return !stopped();
}

void Sequence::update(float progress) {
    const float time = progress * duration_;
    // Starts each action whose time has come. With ends_ of 1, 1 and 3, a time moving from 0.9 to
    // 1.1 finishes the first action, runs the instant second one whole and starts the third, which
    // then gets (1.1 - 1) / 2 = 0.05 below.
    while (started_ < actions_.size() && (started_ == 0 || reachedTime(time, ends_[started_ - 1]))) {
        if (!finishActive()) return;
        // Counted before its start, because stop and finishActive look for the open action at
        // started_ - 1.
        FiniteTimeAction* next = actions_[started_++];
        activeOpen_ = next->duration() > 0; // before its start, so a stop from there reaches it
        next->startWithTarget(target_);
        if (stopped()) return;
        if (activeOpen_) continue;
        next->update(1);
        if (stopped()) return;
        next->stop();
        if (stopped()) return;
    }
    // Nothing is open when the last action started had no duration or the whole sequence is over.
    if (!activeOpen_) return;
    // started_ does not go back during a run: if an ease lowers the progress past a boundary, the
    // current action gets a progress below 0 and the earlier ones stay finished.
    const std::size_t i = started_ - 1;
    const float begin = i == 0 ? 0 : ends_[i - 1];
    // The last action ends exactly with the sequence; before that, its share of the time.
    const bool ending = i + 1 == actions_.size() && progress == 1;
    actions_[i]->update(ending ? 1 : (time - begin) / actions_[i]->duration());
}

Sequence* Sequence::clone() const {
    return create(clonedEach(actions_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reversedEach(actions_);
    if (reversed.empty()) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased(new Spawn, [&](Spawn* a) { return a->initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!validList(actions, "a spawn needs one action or more, none of them null")) return false;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        actions_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    running_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(running_.begin(), running_.end(), false);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Marked before its start, so a stop made from in there reaches this action but not those
        // still to be started.
        running_[i] = true;
        actions_[i]->startWithTarget(target);
        if (stopped()) return;
    }
}

void Spawn::stop() {
    if (target_) {
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (!running_[i]) continue;
            running_[i] = false;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const float time = progress * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const float own = action->duration();
        // A shorter action is finished once and then skipped; one as long as the spawn stays
        // running until stop closes it. In a spawn of 2 s, an action of 0.5 s gets 0.4 at 0.2 s
        // and 1 at 0.5 s.
        if (own < duration_ && (own <= 0 || reachedTime(time, own))) {
            action->update(1);
            if (stopped()) return;
            running_[i] = false;
            action->stop();
        } else {
            // Equal durations take the progress as it is, which gives an exact 1 at the end and
            // avoids dividing by 0 when the whole spawn has no duration.
            action->update(own == duration_ ? progress : time / own);
        }
        if (stopped()) return;
    }
}

Spawn* Spawn::clone() const {
    return create(clonedEach(actions_));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reversedEach(actions_);
    if (reversed.empty()) return nullptr;
    for (FiniteTimeAction*& action : reversed) {
        // In a spawn of 3 s, the reverse of a 1 s action waits 2 s first, mirroring the forward
        // run, where it was over after 1 s.
        const float wait = duration_ - action->duration();
        if (wait > 0) action = Sequence::create({DelayTime::create(wait), action});
    }
    return create(reversed);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased(new Repeat, [&](Repeat* a) { return a->initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    ENG_ASSERT(action && times > 0, "a repeat needs an action and one round or more");
    if (!action || times == 0) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(std::max(0.0f, action->duration()) * times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    const float round = inner_->duration();
    const float time = progress * duration_;
    // Closes the rounds that are over, except the last, which stays open until stop. With 3 rounds
    // of 0.5 s and a time of 1.1, round_ goes from 0 to 2 and the update below gets (1.1 - 1) /
    // 0.5 = 0.2. Rounds of no duration all run in the first update.
    while (round_ + 1 < times_ && (round <= 0 || reachedTime(time, (round_ + 1) * round))) {
        inner_->update(1);
        if (stopped()) return;
        inner_->stop();
        if (stopped()) return;
        ++round_;
        inner_->startWithTarget(target_);
        if (stopped()) return;
    }
    // Without a duration ending is true, so the division by round is not reached.
    const bool ending = round <= 0 || (round_ + 1 == times_ && progress == 1);
    inner_->update(ending ? 1 : (time - round_ * round) / round);
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased(new RepeatForever, [&](RepeatForever* a) { return a->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    ENG_ASSERT(action && action->duration() > 0, "a repeat-forever needs an action with a duration");
    // Written as a negated comparison so that a NaN duration is refused too.
    if (!action || !(action->duration() > 0)) return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (!stopped() && inner_->isDone()) {
        // Read before the restart, which sets elapsed back to 0. A dt of 1.2 s on rounds of 0.5 s
        // leaves 0.7, then 0.2, so two rounds finish and the third starts 0.2 s in.
        const float leftover = inner_->elapsed() - inner_->duration();
        inner_->stop();
        if (stopped()) return;
        inner_->startWithTarget(target_);
        if (stopped()) return;
        inner_->step(leftover);
        if (leftover <= 0) break; // a round that ended a hair early: the next frame goes on
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

} // namespace eng
