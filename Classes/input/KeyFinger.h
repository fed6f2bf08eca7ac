// The finger that keys and controllers move: touches queued on the director, at most one phase
// a frame, so a press reads to the widgets as a short tap and a shift as a drag step.
#pragma once

#include <deque>

#include "engine/TouchDispatcher.h"

class KeyFinger {
public:
    // Apart from the mouse's finger, so that both can be used in one run.
    static constexpr int kId = 1;
    using Phase = eng::TouchDispatcher::Phase;

    void queue(Phase phase, eng::Vec2 at) { pending_.push_back({phase, at}); }
    void tap(eng::Vec2 at) {
        queue(Phase::Began, at);
        queue(Phase::Ended, at);
    }
    // Hands the next phase to the director; once a frame, before it runs.
    void update();
    bool idle() const { return pending_.empty(); }

private:
    struct Step {
        Phase phase;
        eng::Vec2 at;
    };
    std::deque<Step> pending_;
};
