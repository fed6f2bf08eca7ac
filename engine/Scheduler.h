// Per-frame, interval and one-shot callbacks, ticked by the director once a frame.
#pragma once

#include <climits>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Scheduler {
public:
    using Selector = void (Ref::*)(float);
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    // Calls `selector` on `target` every `interval` seconds (0: every frame), `repeat` + 1 times
    // (kRepeatForever: until unscheduled), the first time after `delay` (or after `interval` when
    // there is no delay). Scheduling the same target and selector again changes its interval.
    void schedule(Ref* target, Selector selector, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Ref* target, Selector selector);
    bool isScheduled(Ref* target, Selector selector) const;

    // `update(dt)` of the target every frame, lower priority first, before the interval timers.
    void scheduleUpdate(Ref* target, std::function<void(float)> update, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Runs what is due; callbacks may schedule and unschedule freely: removals take effect at
    // once, additions from the next frame on.
    void update(float dt);

private:
    struct Timer {
        Ref* target;
        Selector selector;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0;
        unsigned fired = 0;
        bool delayDone = false;
        bool removed = false;
    };
    struct UpdateEntry {
        Ref* target;
        std::function<void(float)> update;
        int priority;
        bool removed = false;
    };
    std::vector<Timer> timers_;
    std::vector<UpdateEntry> updates_;
    std::unordered_set<Ref*> pausedTargets_; // every node out of the scene that still lives
    bool updating_ = false;

    bool due(Timer& timer, float dt, float& passed);
    void compact();
};

} // namespace eng
