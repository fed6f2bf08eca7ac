// Runs the actions of every node, one step a frame, after the scheduler.
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

class Node;

class ActionManager {
public:
    ~ActionManager();
    // The manager keeps the target alive while it has actions; a paused target's actions wait.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* actionByTag(int tag, Node* target) const;
    unsigned runningActionCount(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Actions may add and remove actions (also their own, or their target's) while they run:
    // removals take effect at once, added actions take their first step in the next frame.
    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions; // a removed action leaves an empty slot until compaction
        bool paused = false;
    };
    std::vector<Element> elements_;
    bool updating_ = false;

    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void compact();
};

} // namespace eng
