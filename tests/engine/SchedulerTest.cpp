/*
 * Checks on which frames, and in which order, scheduled callbacks run, by stepping a scene by hand
 * and reading what the nodes logged. All tickers of a test append to one list in the fixture; a
 * test either compares that list after a step or has framesOf turn it into frame numbers. The
 * expected numbers rest on a step of a sixtieth of a second, so 0.1 s is 6 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using Calls = std::vector<std::string>;

// A node whose scheduled members write "<name> <what>" into a shared list.
class Ticker : public eng::Node {
public:
    // The ticker comes back autoreleased: a parent or a RefPtr must take it if it is to last. The
    // list is set here, before anything can be scheduled, because the callbacks use it unchecked.
    static Ticker* make(Calls* calls, std::string name) {
        auto* ticker = eng::createAutoreleased(new Ticker, [](Ticker* t) { return t->init(); });
        ticker->calls_ = calls;
        ticker->setName(std::move(name));
        return ticker;
    }
    void update(float) override {
        // Logged before the hook runs, so whatever the hook sets off appears after this entry.
        calls_->push_back(name() + " update");
        if (onUpdate) onUpdate();
    }
    void tick(float) { calls_->push_back(name() + " tick"); }
    void once(float) { calls_->push_back(name() + " once"); }
    std::function<void()> onUpdate;

private:
    Calls* calls_ = nullptr;
};

class SchedulerTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = eng::Scene::create();
        run(scene_);
    }
    Ticker* add(const std::string& name) {
        Ticker* ticker = Ticker::make(&calls_, name);
        scene_->addChild(ticker);
        return ticker;
    }
    // The frames, counted from now, at which `what` was called within `frames` frames.
    std::vector<int> framesOf(const std::string& what, int frames) {
        // A frame is added once per matching call, so a callback that fires twice in one frame
        // shows up as a repeated number. The list is cleared before each step, which also discards
        // entries from before the call.
        std::vector<int> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            calls_.clear();
            step();
            for (const auto& call : calls_)
                if (call == what) seen.push_back(frame);
        }
        return seen;
    }

    eng::Scene* scene_ = nullptr;
    Calls calls_;
};

struct Timing {
    const char* name;
    float interval;
    // Counts the calls after the first one: 2 gives three calls, at frames 6, 12 and 18.
    unsigned repeat;
    // Replaces the first interval instead of adding to it: 0.25 s with an interval of 0.1 s fires
    // at frame 15, then at 21 and 27.
    float delay;
    std::vector<int> frames; // within 40 frames
};

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(SchedulerTimingTest, FiresOnItsFrames) {
    const Timing& t = GetParam();
    add("a")->schedule(&Ticker::tick, t.interval, t.repeat, t.delay);
    EXPECT_EQ(framesOf("a tick", 40), t.frames);
}

// Also expected for an interval of 0.005 s: a frame holds more than three of those, yet the
// callback runs once per frame and does not catch up.
std::vector<int> everyFrame() {
    std::vector<int> all;
    for (int frame = 1; frame <= 40; ++frame)
        all.push_back(frame);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Timings, SchedulerTimingTest,
    ::testing::Values(Timing{"Interval", 0.1f, eng::Scheduler::kRepeatForever, 0, {6, 12, 18, 24, 30, 36}},
                      Timing{"Repeat2", 0.1f, 2, 0, {6, 12, 18}},
                      Timing{"Delayed", 0.1f, eng::Scheduler::kRepeatForever, 0.25f, {15, 21, 27, 33, 39}},
                      Timing{"OneShot", 0, 0, 0.5f, {30}},
                      Timing{"EveryFrame", 0, eng::Scheduler::kRepeatForever, 0, everyFrame()},
                      Timing{"ShorterThanAFrame", 0.005f, eng::Scheduler::kRepeatForever, 0, everyFrame()}),
    [](const ::testing::TestParamInfo<Timing>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ScheduleOnceFiresOnceThenIsGone) {
    Ticker* a = add("a");
    a->scheduleOnce(&Ticker::once, 0.1f);
    EXPECT_TRUE(a->isScheduled(&Ticker::once));
    EXPECT_EQ(framesOf("a once", 30), std::vector<int>{6});
    EXPECT_FALSE(a->isScheduled(&Ticker::once));
}

TEST_F(SchedulerTest, UpdatesByPriorityThenTimersInTheOrderScheduled) {
    add("late")->scheduleUpdate(5);
    add("t1")->schedule(&Ticker::tick);
    add("o1")->scheduleOnce(&Ticker::once, 0);
    add("first")->scheduleUpdate(-5);
    add("t2")->schedule(&Ticker::tick);
    add("mid")->scheduleUpdate(0);
    step();
    // Updates come first, by priority -5, 0, 5 whatever the order of the calls above. The timers
    // follow as scheduled, the one-shot in its place between the others.
    EXPECT_EQ(calls_, (Calls{"first update", "mid update", "late update", "t1 tick", "o1 once", "t2 tick"}));
}

TEST_F(SchedulerTest, WhatACallbackSchedulesStartsNextFrameWithoutDisturbingThisOne) {
    Ticker* a = add("a");
    Ticker* b = add("b");
    Ticker* c = add("c");
    Ticker* d = add("d");
    a->scheduleUpdate(0);
    b->scheduleUpdate(0);
    c->scheduleUpdate(1);
    a->onUpdate = [&] {
        d->scheduleUpdate(0);
        d->schedule(&Ticker::tick);
        // Keeps the second step from scheduling d again. It replaces the closure that is running,
        // so nothing after it may use the captures.
        a->onUpdate = nullptr;
    };
    step();
    EXPECT_EQ(calls_, (Calls{"a update", "b update", "c update"}));
    calls_.clear();
    step();
    // d was scheduled last but has priority 0, so it runs after b and before c, which has priority
    // 1.
    EXPECT_EQ(calls_, (Calls{"a update", "b update", "d update", "c update", "d tick"}));
}

TEST_F(SchedulerTest, WhatACallbackUnschedulesStopsAtOnce) {
    Ticker* a = add("a");
    Ticker* b = add("b");
    a->scheduleUpdate(0);
    b->scheduleUpdate(1);
    b->schedule(&Ticker::tick);
    // Both the update and the timer of b were still due in this frame, and neither may run.
    a->onUpdate = [&] { b->unscheduleAllSelectors(); };
    step();
    EXPECT_EQ(calls_, (Calls{"a update"}));
}

TEST_F(SchedulerTest, NodesTickOnlyWhileRunningAndStopWhenCleanedUp) {
    Ticker* a = Ticker::make(&calls_, "a");
    // Holds the node through the removals below, when the scene no longer does.
    eng::RefPtr<Ticker> keep = a;
    a->schedule(&Ticker::tick, 0.1f);
    EXPECT_TRUE(framesOf("a tick", 12).empty()); // not in the scene yet
    scene_->addChild(a);
    EXPECT_EQ(framesOf("a tick", 12), (std::vector<int>{6, 12}));
    scene_->removeChild(a, false); // leaves, keeps its schedule
    EXPECT_TRUE(framesOf("a tick", 12).empty());
    scene_->addChild(a);
    // Six frames again: the time spent outside the scene did not count towards the interval.
    EXPECT_EQ(framesOf("a tick", 6), (std::vector<int>{6}));
    scene_->removeChild(a, true);
    scene_->addChild(a);
    EXPECT_FALSE(a->isScheduled(&Ticker::tick));
    EXPECT_TRUE(framesOf("a tick", 12).empty());
}

TEST_F(SchedulerTest, SchedulingAgainChangesTheInterval) {
    Ticker* a = add("a");
    a->schedule(&Ticker::tick, 0.5f);
    a->schedule(&Ticker::tick, 0.1f);
    // The 0.5 s interval alone would first fire at frame 30, outside this window.
    EXPECT_EQ(framesOf("a tick", 12), (std::vector<int>{6, 12}));
}

} // namespace
