// One entry of the push/pop stack: the state that was current and the state pushed over it.
#pragma once

#include <string>

#include "engine/Ref.h"

class FSMTransitionState : public eng::Ref {
public:
    static FSMTransitionState* create(std::string from, std::string to);

    std::string fromStateName;
    std::string toStateName;

private:
    FSMTransitionState() = default;
};
