// A hierarchical machine of named states, ticked by its owner once a frame.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "FQFramework.x9/fsm/FSMListenerObj.h"
#include "FQFramework.x9/fsm/FSMState.h"
#include "FQFramework.x9/fsm/FSMTransitionState.h"
#include "engine/Ref.h"

class FSM : public eng::Ref {
public:
    // Events sent to listeners.
    enum Event { kStateEntered = 0, kStateLeaving = 1, kExitFinished = 2 };
    // The deepest state tree and the longest move the machine is built for.
    static constexpr int kMaxChain = 30;

    // A stopped machine with no state, marked for automatic release.
    static FSM* create();
    virtual bool init();
    ~FSM() override;

    void addState(FSMState* state);
    void removeState(const std::string& name);
    FSMState* getStateByName(const std::string& name) const;
    FSMState* getCurrentState() const { return currentState_.get(); }
    std::string getCurrentStateName() const;
    // The current state or one of its ancestors.
    bool isStateActive(const std::string& name) const;

    void setInitialState(const std::string& name);
    // One step between a state and its sibling, parent or child.
    void changeSingleState(const std::string& name);
    // Leaves states up to the common ancestor, then enters down to the target.
    void changeState(const std::string& name);
    // To the successor, else back to the parent, else the machine pauses.
    void exitState();
    void pushState(const std::string& name);
    void popState();

    void pause(bool paused) { running_ = !paused; }
    void tick(float dt);

    bool isRunning() const { return running_; }
    // Seconds spent in the current state.
    float elapsed() const { return elapsed_; }
    float lastDelta() const { return lastDelta_; }

    // One listener per state name; "*" hears every state.
    void addStateEventListener(const std::string& name, FSMHandler handler);
    template <class T>
    void addStateEventListener(const std::string& name, T* target, void (T::*callback)(float)) {
        addStateEventListener(name, FSMHandler(target, callback));
    }
    // Removes the listener under `name`, whoever it calls.
    void removeStateEventListener(const std::string& name);
    template <class T> void removeStateEventListener(const std::string& name, T*, void (T::*)(float)) {
        removeStateEventListener(name);
    }
    void fireEventToListener(int event);

    // Calls exitState() once when `sprite` posts that its path movement has ended.
    void exitStateWhenLHPathMovementHasEnded(eng::Ref* sprite);
    void exitStateForLHPathMovementHasEnded(eng::Ref* observer);

    static constexpr const char* kPathMovementEndedNotification = "LHPathMovementHasEndedNotification";

private:
    FSM() = default;
    FSMState* find(const std::string& name) const;
    // The state and its ancestors, innermost first.
    std::vector<FSMState*> chainOf(FSMState* state) const;

    std::unordered_map<std::string, eng::RefPtr<FSMState>> states_;
    std::vector<eng::RefPtr<FSMTransitionState>> transitionStack_;
    std::unordered_map<std::string, eng::RefPtr<FSMListenerObj>> listeners_;
    bool running_ = false;
    float elapsed_ = 0;
    // Held so that a handler removing the current state cannot pull it from under the machine.
    eng::RefPtr<FSMState> currentState_;
    float lastDelta_ = 0;
    bool observingPathEnd_ = false;
};
