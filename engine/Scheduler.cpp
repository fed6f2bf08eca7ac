/*
 * Runs the per-frame updates in priority order and then the timers that are due, both from
 * update(). Callbacks may schedule and unschedule during that walk: new entries go to the end and
 * removed ones are only marked, so indices stay valid until compact() erases and sorts afterwards.
 * Pausing is kept per target in a separate set and holds back both its update and its timers.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {
namespace {
// Absorbs float drift when a fixed step adds up to an interval (6 x 1/60 s = 0.1 s).
constexpr float kTolerance = 1e-5f;
} // namespace

void Scheduler::schedule(Ref* target, Selector selector, float interval, unsigned repeat, float delay,
                         bool paused) {
    for (Timer& timer : timers_) {
        // Scheduling a live timer again changes only its interval: its elapsed time and call count
        // go on, and the new repeat, delay and paused values are ignored.
        if (!timer.removed && timer.target == target && timer.selector == selector) {
            timer.interval = interval;
            return;
        }
    }
    timers_.push_back(Timer{target, selector, interval, repeat, delay});
    timers_.back().delayDone = delay <= 0;
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(Ref* target, Selector selector) {
    for (Timer& timer : timers_)
        if (timer.target == target && timer.selector == selector) timer.removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(Ref* target, Selector selector) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        return !timer.removed && timer.target == target && timer.selector == selector;
    });
}

void Scheduler::scheduleUpdate(Ref* target, std::function<void(float)> update, int priority, bool paused) {
    // A target has one live update; a second call keeps the first callback and priority.
    for (UpdateEntry& entry : updates_)
        if (!entry.removed && entry.target == target) return;
    if (updating_) {
        // Inserting now would shift the entries this frame still walks; compact() sorts it in.
        updates_.push_back(UpdateEntry{target, std::move(update), priority});
    } else {
        // Stable: equal priorities keep the order in which they were scheduled.
        auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                   [](int p, const UpdateEntry& entry) { return p < entry.priority; });
        updates_.insert(at, UpdateEntry{target, std::move(update), priority});
    }
    if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (UpdateEntry& entry : updates_)
        if (entry.target == target) entry.removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.removed = true;
    for (UpdateEntry& entry : updates_)
        if (entry.target == target) entry.removed = true;
    // A pause left behind would also hold back whatever is scheduled for this target later.
    pausedTargets_.erase(target);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& timer : timers_)
        timer.removed = true;
    for (UpdateEntry& entry : updates_)
        entry.removed = true;
    pausedTargets_.clear();
    if (!updating_) compact();
}

void Scheduler::pauseTarget(Ref* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(Ref* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(Ref* target) const {
    return pausedTargets_.count(target) > 0;
}

bool Scheduler::due(Timer& timer, float dt, float& passed) {
    timer.elapsed += dt;
    const float wait = timer.delayDone ? timer.interval : timer.delay;
    if (timer.elapsed + kTolerance < wait) return false;
    passed = timer.elapsed;
    timer.elapsed = std::max(0.0f, timer.elapsed - wait);
    // A timer fires at most once a frame; what an interval shorter than the step misses is dropped.
    if (timer.interval > 0 && timer.elapsed + kTolerance >= timer.interval) timer.elapsed = 0;
    // Such a timer fires every frame; without the reset, passed would grow from call to call.
    if (timer.interval <= 0) timer.elapsed = 0;
    timer.delayDone = true;
    return true;
}

void Scheduler::update(float dt) {
    updating_ = true;
    const size_t updateCount = updates_.size();
    const size_t timerCount = timers_.size(); // timers scheduled by the updates wait a frame too
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].removed || isTargetPaused(updates_[i].target)) continue;
        auto update = updates_[i].update; // the entry may move if a callback schedules more
        update(dt);
    }
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& timer = timers_[i];
        if (timer.removed || isTargetPaused(timer.target)) continue;
        float passed = 0;
        if (!due(timer, dt, passed)) continue;
        // fired counts the earlier calls, so repeat 0 gives one call and repeat 2 gives three.
        const bool last = timer.repeat != kRepeatForever && timer.fired >= timer.repeat;
        ++timer.fired;
        // Marked before the call, so the callback can schedule the same selector again as a new
        // timer.
        if (last) timer.removed = true;
        // Copied out first; the callback may grow timers_, after which the timer reference must
        // not be used.
        Ref* target = timer.target;
        Selector selector = timer.selector;
        (target->*selector)(passed);
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
    updates_.erase(
        std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& u) { return u.removed; }),
        updates_.end());
    // Updates added during the walk sit at the end. The stable sort puts them behind older ones of
    // equal priority, the same order that scheduleUpdate() gives when it inserts directly.
    auto byPriority = [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; };
    if (!std::is_sorted(updates_.begin(), updates_.end(), byPriority))
        std::stable_sort(updates_.begin(), updates_.end(), byPriority);
}

} // namespace eng
