/*
 * Drives the director by hand: nothing moves until a test steps it. Touches are queued and then
 * delivered by the frame stepped right after, so a tap takes two frames.
 */
#include "common/SceneTest.h"

#include <cmath>

namespace rvtest {

using Phase = eng::TouchDispatcher::Phase;

void SceneTest::SetUp() {
    // Comes first because it resets the singletons, and the settings below go into the director.
    EngineTest::SetUp();
    auto& d = director();
    d.setFrameSize({640, 960});
    d.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    d.setContentScaleFactor(2);
    d.setRenderer(std::make_unique<eng::NullRenderer>());
}

void SceneTest::run(eng::Scene* scene) {
    if (director().runningScene()) {
        director().replaceScene(scene);
    } else {
        director().runWithScene(scene);
    }
    step();
}

void SceneTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        director().mainLoop(kStep);
}

void SceneTest::stepSeconds(float seconds) {
    // Rounds to the nearest whole frame, so 0.05 s is 3 frames even if the division lands just
    // below 3.
    step(static_cast<int>(std::lround(seconds / kStep)));
}

void SceneTest::touchBegan(eng::Vec2 point, int id) {
    director().touchDispatcher().queue(Phase::Began, id, point);
    step();
}

void SceneTest::touchMoved(eng::Vec2 point, int id) {
    director().touchDispatcher().queue(Phase::Moved, id, point);
    step();
}

void SceneTest::touchEnded(eng::Vec2 point, int id) {
    director().touchDispatcher().queue(Phase::Ended, id, point);
    step();
}

void SceneTest::tap(eng::Vec2 point, int id) {
    touchBegan(point, id);
    touchEnded(point, id);
}

void SceneTest::drag(eng::Vec2 from, eng::Vec2 to, int steps, int id) {
    touchBegan(from, id);
    // From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100; with the touch down and
    // up the drag takes 7 frames. Zero steps sends no move.
    for (int i = 1; i <= steps; ++i)
        touchMoved(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchEnded(to, id);
}

} // namespace rvtest
