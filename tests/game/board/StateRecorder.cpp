/*
 * Wraps the enter and exit handlers of the named states in hooks that share one call list, which
 * entered() filters; unknown names are skipped.
 */
#include "StateRecorder.h"

namespace rvtest {

StateRecorder::StateRecorder(FSM& fsm, const std::vector<std::string>& states) {
    for (const std::string& name : states) {
        FSMState* state = fsm.getStateByName(name);
        if (!state) continue;
        for (auto [prefix, handler] :
             {std::pair{"enter ", &state->enterHandler}, std::pair{"exit ", &state->exitHandler}}) {
            // The hook takes the old handler before that is overwritten, and joins hooks_ before
            // release() drops the reference from new.
            Hook* hook = new Hook(prefix + name, *handler, &calls_);
            hooks_.emplace_back(hook);
            hook->release();
            *handler = FSMHandler(hook, &Hook::run);
        }
    }
}

std::vector<std::string> StateRecorder::entered() const {
    std::vector<std::string> names;
    for (const std::string& call : calls_)
        if (call.rfind("enter ", 0) == 0) names.push_back(call.substr(6));
    return names;
}

} // namespace rvtest
