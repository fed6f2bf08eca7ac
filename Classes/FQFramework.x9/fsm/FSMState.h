// One state of a machine: its name, place in the tree, time limit, successor and handlers.
#pragma once

#include <string>

#include "FQFramework.x9/fsm/NewFSMState.h"
#include "engine/Ref.h"

class FSMState : public eng::Ref, public NewFSMState {
public:
    static NewFSMState newFSMStateEmpty() { return NewFSMState{}; }
    // A record with the given handlers; a state without any handler is a failed check.
    static NewFSMState newFSMState(std::string name, FSMHandler enter, FSMHandler execute, FSMHandler exit,
                                   std::string parent = "", float duration = -1.0f, std::string next = "");
    // A new state, marked for automatic release, with every field copied from the record.
    static FSMState* newState(const NewFSMState& record);

    virtual bool init();

    void performOnEnter() const { enterHandler(0.0f); }
    void performOnExecute(float dt) const { executeHandler(dt); }
    void performOnExit() const { exitHandler(0.0f); }
};

// The record of state `name` (an identifier such as fsmFillTiles) whose handlers are the target's
// `<name>OnEnter`, `<name>OnExecute` and `<name>OnExit`; the class must declare at least one of
// them. Parent, duration and next state may follow:
//     fsm->addState(FSMState::newState(FSM_STATE(this, fsmInit, "", 0.5f, "fsmGameInProgress")));
#define FSM_STATE(target, name, ...)                                                                         \
    FSMState::newFSMState(#name, FSM_HANDLER(target, name##OnEnter), FSM_HANDLER(target, name##OnExecute),   \
                          FSM_HANDLER(target, name##OnExit) __VA_OPT__(, ) __VA_ARGS__)
