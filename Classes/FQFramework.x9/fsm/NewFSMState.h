// The description of a state before it is added to a machine.
#pragma once

#include <string>

#include "FQFramework.x9/fsm/FSMHandler.h"

struct NewFSMState {
    std::string stateName;
    std::string parentStateName; // empty for a top-level state
    float duration = -1.0f;      // seconds; negative: no limit
    std::string nextStateName;   // where exitState goes; empty: back to the parent
    FSMHandler enterHandler;
    FSMHandler executeHandler;
    FSMHandler exitHandler;
};
