// A listener of a machine's state events, called with the event number as a float.
#pragma once

#include "FQFramework.x9/fsm/FSMHandler.h"
#include "engine/Ref.h"

class FSMListenerObj : public eng::Ref {
public:
    static FSMListenerObj* create(FSMHandler handler);

    void call(int event) const { handler_(static_cast<float>(event)); }

private:
    FSMListenerObj() = default;
    FSMHandler handler_;
};
