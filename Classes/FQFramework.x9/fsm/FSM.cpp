/*
 * Keeps one current state in a tree whose links are parent names, looked up in the table at each
 * step. The owner adds the states, then calls setInitialState, which enters the first one and lets
 * tick run. tick calls the execute handler and hands over to exitState when the time limit has
 * passed. changeState splits a long move into steps for changeSingleState, which runs the exit and
 * enter handlers and tells the listeners. pushState and popState set the current state directly
 * and keep their way back on a stack.
 */
#include "FQFramework.x9/fsm/FSM.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"

FSM* FSM::create() {
    return eng::createAutoreleased(new FSM, [](FSM* fsm) { return fsm->init(); });
}

bool FSM::init() {
    states_.clear();
    transitionStack_.clear();
    transitionStack_.reserve(kMaxChain);
    listeners_.clear();
    return true;
}

FSM::~FSM() {
    // A sprite that ends its path after the machine is gone must not call into it.
    if (observingPathEnd_)
        eng::NotificationCenter::getInstance()->removeObserver(this, kPathMovementEndedNotification);
}

FSMState* FSM::find(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : it->second.get();
}

// The walk ends at an empty parent name, or at a parent that is not in the table.
std::vector<FSMState*> FSM::chainOf(FSMState* state) const {
    std::vector<FSMState*> chain;
    while (state) {
        if (chain.size() == kMaxChain) {
            // Deeper trees, and parent cycles, are cut here rather than walked for ever.
            eng::logWarning("FSM: chain of %s holds more than %d states", chain.front()->stateName.c_str(),
                            kMaxChain);
            ENG_ASSERT(false, "FSM: state chain too long");
            break;
        }
        chain.push_back(state);
        state = state->parentStateName.empty() ? nullptr : find(state->parentStateName);
    }
    return chain;
}

// A state with a name already in the table replaces the earlier one; if that one is current, it
// stays so until the next move.
void FSM::addState(FSMState* state) {
    ENG_ASSERT(state, "addState: state cannot be NULL");
    if (state) states_[state->stateName] = state;
}

void FSM::removeState(const std::string& name) {
    ENG_ASSERT(!name.empty(), "removeState: stateName cannot be NULL");
    if (!name.empty()) states_.erase(name);
}

FSMState* FSM::getStateByName(const std::string& name) const {
    FSMState* state = find(name);
    ENG_ASSERT(state, "getStateByName: state not found");
    return state;
}

std::string FSM::getCurrentStateName() const {
    return currentState_ ? currentState_->stateName : std::string();
}

bool FSM::isStateActive(const std::string& name) const {
    for (FSMState* state : chainOf(currentState_.get()))
        if (state->stateName == name) return true;
    return false;
}

// This is a single step, so on a machine with no state a nested state is entered without the enter
// handlers of its ancestors.
void FSM::setInitialState(const std::string& name) {
    ENG_ASSERT(!name.empty(), "setInitialState: stateName cannot be NULL");
    changeSingleState(name);
    pause(false);
}

// A parent stays active while its child is current. A move to a sibling therefore runs exit and
// enter, a move to the parent only the child's exit, and a move to a child only the child's enter.
// Two states without a parent count as siblings. Moving to the current state does nothing.
void FSM::changeSingleState(const std::string& name) {
    ENG_ASSERT(!name.empty(), "changeSingleState: stateName cannot be NULL");
    bool enter = true;
    if (eng::RefPtr<FSMState> current = currentState_) {
        if (name == current->stateName) return;
        FSMState* target = find(name);
        if (!target) {
            ENG_ASSERT(false, "changeSingleState: not defined");
            fireEventToListener(kStateLeaving);
        } else {
            if (current->parentStateName == target->parentStateName) {
                current->performOnExit();
            } else if (current->parentStateName == target->stateName) {
                current->performOnExit();
                enter = false;
            } else if (target->parentStateName != current->stateName) {
                eng::logWarning("Invalid State move %s -> %s", current->stateName.c_str(), name.c_str());
                ENG_ASSERT(false, "Invalid State move");
                return;
            }
            // Sent while the old state is still current, so the listener under its name hears it.
            fireEventToListener(kStateLeaving);
        }
    }
    // Looked up again: the exit handler may have changed the table.
    currentState_ = find(name);
    if (!currentState_) {
        eng::logWarning("changeSingleState: %s not defined", name.c_str());
        ENG_ASSERT(false, "changeSingleState: not defined");
        return;
    }
    // Held because the enter handler may move the machine on or remove this state while it runs.
    eng::RefPtr<FSMState> entered = currentState_;
    if (enter) entered->performOnEnter();
    // Also reached when a child returns to its parent, so the parent's time limit starts over.
    elapsed_ = 0;
    fireEventToListener(kStateEntered);
}

// Example: from C (parent B, then A) to E (parent D, then A) the list is C, B, D, E. The step to C
// is ignored as the current state, B is reached by leaving C, D is B's sibling and E is D's child.
// A is in both chains, so it is neither left nor entered.
void FSM::changeState(const std::string& name) {
    ENG_ASSERT(!name.empty(), "changeState: stateName cannot be nil");
    ENG_ASSERT(currentState_, "changeState: currentState cannot be nil");
    FSMState* target = find(name);
    ENG_ASSERT(target, "changeState: stateName not defined");

    // The whole path is fixed before the first step, so handlers that move the machine on the
    // way do not cut it short.
    std::vector<std::string> targetChain;
    // Names are kept instead of pointers, as a handler may remove or replace states between the
    // steps.
    for (FSMState* state : chainOf(target))
        targetChain.push_back(state->stateName);
    std::vector<bool> shared(targetChain.size(), false);
    std::vector<std::string> transitions;
    for (FSMState* state : chainOf(currentState_.get())) {
        auto common = std::find(targetChain.begin(), targetChain.end(), state->stateName);
        if (common != targetChain.end())
            shared[common - targetChain.begin()] = true;
        else
            transitions.push_back(state->stateName);
    }
    // The chain is innermost first, so it is read backwards to enter each parent before its child.
    for (size_t i = targetChain.size(); i-- > 0;)
        if (!shared[i]) transitions.push_back(targetChain[i]);

    const int count = static_cast<int>(transitions.size());
    for (int k = 0; k < count; ++k) {
        eng::log("TranserverStack %d/%d %s", k, count, transitions[k].c_str());
        changeSingleState(transitions[k]);
    }
}

// The successor is reached by a single step, so it must be a sibling, the parent or a child. A
// machine that pauses here keeps its current state. The final event goes out after the move, to
// the listener of the state that is current by then.
void FSM::exitState() {
    eng::RefPtr<FSMState> current = currentState_;
    if (current && !current->nextStateName.empty())
        changeSingleState(current->nextStateName);
    else if (current && !current->parentStateName.empty())
        changeSingleState(current->parentStateName);
    else
        pause(true);
    fireEventToListener(kExitFinished);
}

void FSM::tick(float dt) {
    if (!currentState_ || !running_) return;
    lastDelta_ = dt;
    elapsed_ += dt;
    // The time is added first, so elapsed() in the handler includes this frame; the extra
    // reference keeps the state alive if the handler moves away from it.
    eng::RefPtr<FSMState>(currentState_)->performOnExecute(dt);
    FSMState* now = currentState_.get();
    // The state is read again since the handler may have changed it. A negative duration means no
    // limit, and the comparison is strict: with 0.5 s and frames of 0.25 s the state ends on the
    // third tick, at 0.75.
    if (now && now->duration >= 0 && now->duration < elapsed_) exitState();
}

// The state underneath gets no exit call and listeners are not told; the pushed state may sit
// anywhere in the tree.
void FSM::pushState(const std::string& name) {
    FSMState* pushed = find(name);
    if (!pushed) {
        ENG_ASSERT(false, "pushState: not defined");
        return;
    }
    ENG_ASSERT(currentState_, "pushState: currentState cannot be nil");
    transitionStack_.emplace_back(FSMTransitionState::create(getCurrentStateName(), name));
    currentState_ = pushed;
    eng::RefPtr<FSMState>(pushed)->performOnEnter();
    elapsed_ = 0;
}

// The current state must be the pushed one or a descendant of it. If A pushed P and P moved to its
// child Q, the exit handlers of Q and P run and A is current again, without its enter handler.
void FSM::popState() {
    if (transitionStack_.empty()) {
        ENG_ASSERT(false, "popState: no state to pop");
        return;
    }
    eng::RefPtr<FSMTransitionState> entry = transitionStack_.back();
    // Taken off before any exit handler runs, so a handler that pushes or pops does not meet this
    // entry.
    transitionStack_.pop_back();

    // Leave whatever the pushed state moved into, up to the pushed state itself.
    for (int steps = 0; currentState_ && currentState_->stateName != entry->toStateName; ++steps) {
        if (steps == kMaxChain) {
            ENG_ASSERT(false, "popState: state chain too long");
            break;
        }
        eng::RefPtr<FSMState> leaving = currentState_;
        if (leaving->parentStateName.empty()) ENG_ASSERT(false, "popState: cannot pop back the same state");
        leaving->performOnExit();
        currentState_ = leaving->parentStateName.empty() ? nullptr : find(leaving->parentStateName);
    }
    if (eng::RefPtr<FSMState> pushed = currentState_; pushed && pushed->stateName == entry->toStateName)
        pushed->performOnExit();
    currentState_ = find(entry->fromStateName);
}

void FSM::addStateEventListener(const std::string& name, FSMHandler handler) {
    if (!name.empty()) listeners_[name] = FSMListenerObj::create(std::move(handler));
}

void FSM::removeStateEventListener(const std::string& name) {
    listeners_.erase(name);
}

void FSM::fireEventToListener(int event) {
    // Held while called: a listener may remove itself.
    auto it = listeners_.find("*");
    if (it != listeners_.end()) eng::RefPtr<FSMListenerObj>(it->second)->call(event);
    // The "*" listener may have moved the machine, so the current state is read only now.
    if (!currentState_) return;
    it = listeners_.find(currentState_->stateName);
    if (it != listeners_.end()) eng::RefPtr<FSMListenerObj>(it->second)->call(event);
}

void FSM::exitStateWhenLHPathMovementHasEnded(eng::Ref* sprite) {
    eng::NotificationCenter::getInstance()->addObserver(this, &FSM::exitStateForLHPathMovementHasEnded,
                                                        kPathMovementEndedNotification, sprite);
    observingPathEnd_ = true;
}

void FSM::exitStateForLHPathMovementHasEnded(eng::Ref*) {
    // Unregistered before exitState, so that a handler run by the exit can wait for another sprite
    // without losing that wait.
    eng::NotificationCenter::getInstance()->removeObserver(this, kPathMovementEndedNotification);
    observingPathEnd_ = false;
    exitState();
}
