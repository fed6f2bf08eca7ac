/*
 * Creates a stack entry that owns both state names, taken by value and moved in.
 */
#include "FQFramework.x9/fsm/FSMTransitionState.h"

FSMTransitionState* FSMTransitionState::create(std::string from, std::string to) {
    return eng::createAutoreleased(new FSMTransitionState, [&](FSMTransitionState* entry) {
        entry->fromStateName = std::move(from);
        entry->toStateName = std::move(to);
        return true;
    });
}
