// A fixture that runs the director frame by frame at a fixed 1/60 s step with the null renderer
// and a 320 x 480 design at content scale 2, and injects touches at design points.
#pragma once

#include "common/EngineTest.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace rvtest {

class SceneTest : public EngineTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override;

    eng::Director& director() { return *eng::Director::getInstance(); }
    // Runs `scene` and steps one frame so it has entered.
    void run(eng::Scene* scene);
    void step(int frames = 1);
    void stepSeconds(float seconds);

    // Each queues the event and steps one frame so it is delivered.
    void touchBegan(eng::Vec2 point, int id = 0);
    void touchMoved(eng::Vec2 point, int id = 0);
    void touchEnded(eng::Vec2 point, int id = 0);
    void tap(eng::Vec2 point, int id = 0);
    // A drag in `steps` moves, one frame each.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 5, int id = 0);
};

} // namespace rvtest
