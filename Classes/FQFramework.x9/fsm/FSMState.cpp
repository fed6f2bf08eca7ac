/*
 * Builds state records and turns them into reference-counted states that a machine can hold.
 */
#include "FQFramework.x9/fsm/FSMState.h"

#include "engine/Log.h"

NewFSMState FSMState::newFSMState(std::string name, FSMHandler enter, FSMHandler execute, FSMHandler exit,
                                  std::string parent, float duration, std::string next) {
    // A handler counts as missing when it lacks a target or a call-back, as FSM_HANDLER gives for
    // an undeclared member.
    if (!enter && !execute && !exit) {
        eng::logWarning("newFSMState: %s has no handler", name.c_str());
        ENG_ASSERT(false, "newFSMState: state has no handler");
    }
    return NewFSMState{std::move(name),  std::move(parent),  duration,       std::move(next),
                       std::move(enter), std::move(execute), std::move(exit)};
}

FSMState* FSMState::newState(const NewFSMState& record) {
    return eng::createAutoreleased(new FSMState, [&](FSMState* state) {
        if (!state->init()) return false;
        // The cast limits the assignment to the record's fields and leaves the Ref base untouched.
        static_cast<NewFSMState&>(*state) = record;
        return true;
    });
}

bool FSMState::init() {
    static_cast<NewFSMState&>(*this) = NewFSMState{};
    return true;
}
