// Keeps its target at the position of another node for as long as that node is in the running
// scene.
#pragma once

#include "engine/Action.h"
#include "engine/Node.h"

class FQFollowNode : public eng::Action {
public:
    static FQFollowNode* actionWithTarget(eng::Node* followed);
    bool initWithTarget(eng::Node* followed);

    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    // A copy follows the same node.
    FQFollowNode* clone() const override { return actionWithTarget(followed_.get()); }

private:
    FQFollowNode() = default;
    eng::RefPtr<eng::Node> followed_;
};
