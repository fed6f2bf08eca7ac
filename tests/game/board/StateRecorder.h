// Records the play machine's enter and exit calls in order, as "enter fsmX" and "exit fsmX",
// by wrapping the handlers of every state; the wrapped handlers still run.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/fsm/FSM.h"
#include "engine/Ref.h"

namespace rvtest {

class StateRecorder {
public:
    StateRecorder(FSM& fsm, const std::vector<std::string>& states);
    const std::vector<std::string>& calls() const { return calls_; }
    // Only the entered states, in order.
    std::vector<std::string> entered() const;
    void clear() { calls_.clear(); }

private:
    class Hook : public eng::Ref {
    public:
        Hook(std::string call, FSMHandler inner, std::vector<std::string>* calls)
            : call_(std::move(call)), inner_(std::move(inner)), calls_(calls) {}
        void run(float value) {
            calls_->push_back(call_);
            inner_(value);
        }

    private:
        std::string call_;
        FSMHandler inner_;
        std::vector<std::string>* calls_;
    };
    std::vector<std::string> calls_;
    std::vector<eng::RefPtr<Hook>> hooks_;
};

} // namespace rvtest
