// A running scene with one plain node to run actions on, stepped at a fixed 1/60 s.
#pragma once

#include "common/SceneTest.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace rvtest {

class ActionTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = eng::Scene::create();
        run(scene_);
        node_ = eng::Node::create();
        scene_->addChild(node_);
    }

    // Steps until the node has no action left; the number of frames that took (at most `limit`).
    int framesUntilDone(eng::Node* node, int limit = 10000) {
        int frames = 0;
        while (node->runningActionCount() > 0 && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    eng::Scene* scene_ = nullptr;
    eng::Node* node_ = nullptr;
};

} // namespace rvtest
