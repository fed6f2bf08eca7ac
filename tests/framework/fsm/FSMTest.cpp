/*
 * Drives a state machine with nested states through moves, timeouts, pushes, pops and misuse, and
 * compares the exact order of what it calls. `build` turns rows of names into states whose
 * handlers belong to Recorder objects. Recorders and Listeners append to one shared list, so a
 * single comparison covers handlers and events together. A test builds its states first, enters
 * one with `start` or `setInitialState`, and usually clears the list before the step it is about.
 * Refused or faulty calls are recognised by their lines in the log. The last test takes its
 * handlers from an owner class through a macro instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FQFramework.x9/fsm/FSM.h"
#include "common/EngineTest.h"
#include "engine/NotificationCenter.h"

namespace {

using Calls = std::vector<std::string>;

// Records "<state>.enter", "<state>.execute" and "<state>.exit"; a hook may move the machine.
class Recorder : public eng::Ref {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the recorder.
    Recorder(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    void onEnter(float) { record("enter", onEnterHook); }
    void onExecute(float) { record("execute", onExecuteHook); }
    void onExit(float) { record("exit", onExitHook); }
    std::function<void()> onEnterHook, onExecuteHook, onExitHook;

private:
    void record(const char* what, const std::function<void()>& hook) {
        // The entry is written before the hook runs, so calls caused by the hook stand after the
        // one that caused them.
        calls_.push_back(name_ + "." + what);
        // Most recorders have no hook, and calling an empty std::function would throw.
        if (hook) hook();
    }
    std::string name_;
    Calls& calls_;
};

class Listener : public eng::Ref {
public:
    Listener(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    // The events arrive as floats and are written as whole numbers. In the expectations below 0
    // follows an entry, 1 follows an exit, and 2 comes when a state's time has run out.
    void onEvent(float event) { calls_.push_back(name_ + "#" + std::to_string(static_cast<int>(event))); }

private:
    std::string name_;
    Calls& calls_;
};

// The constructor's defaults let a row stop early: a name alone gives a state at the top level,
// with a duration of -1, which sets no time limit, and no successor.
struct StateSpec {
    StateSpec(std::string n, std::string p = "", float d = -1.0f, std::string x = "")
        : name(std::move(n)), parent(std::move(p)), duration(d), next(std::move(x)) {}
    std::string name, parent;
    float duration;
    std::string next;
};

class FSMTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fsm = FSM::create();
    }
    void TearDown() override {
        // The machine goes first, because its states and listener entries point at the recorders
        // and listeners released after it.
        fsm.reset();
        recorders.clear();
        listeners.clear();
        EngineTest::TearDown();
    }

    // Parents and successors are given by name, so a row may refer to a state that is added only
    // by a later row.
    void build(const std::vector<StateSpec>& specs) {
        for (const StateSpec& spec : specs) {
            Recorder* recorder = recorders.emplace_back(adopt(new Recorder(spec.name, calls))).get();
            // Starts from the empty record, so fields not set below keep its values.
            NewFSMState record = FSMState::newFSMStateEmpty();
            record.stateName = spec.name;
            record.parentStateName = spec.parent;
            record.duration = spec.duration;
            record.nextStateName = spec.next;
            record.enterHandler = FSMHandler(recorder, &Recorder::onEnter);
            record.executeHandler = FSMHandler(recorder, &Recorder::onExecute);
            record.exitHandler = FSMHandler(recorder, &Recorder::onExit);
            fsm->addState(FSMState::newState(record));
            // Overwrites the entry of an earlier `build` with the same name, so a test that builds
            // several machines reaches the recorder of the newest.
            recorderOf[spec.name] = recorder;
        }
    }
    // Enters `name` and forgets the calls made on the way, with the log.
    void start(const std::string& name) {
        fsm->changeState(name);
        // Makes sure that the machine runs, as a paused one ignores its ticks.
        fsm->pause(false);
        calls.clear();
        // The first changeState on a new machine logs a failed check for the missing current
        // state. Left in the log, it would upset tests that expect no failed check.
        log().clear();
    }
    void listen(const std::string& name, const std::string& label = "") {
        // Without a label the listener signs with the state name. A label tells two listeners of
        // the same state apart.
        Listener* listener =
            listeners.emplace_back(adopt(new Listener(label.empty() ? name : label, calls))).get();
        fsm->addStateEventListener(name, listener, &Listener::onEvent);
    }
    Calls transitionLines() const {
        Calls lines;
        // The cast is needed because this method is const and log() is not callable on a const
        // fixture.
        for (const std::string& line : const_cast<FSMTest*>(this)->log().lines())
            if (line.rfind("TranserverStack", 0) == 0) lines.push_back(line);
        return lines;
    }
    // Takes over the reference that `new` gave.
    template <class T> static eng::RefPtr<T> adopt(T* object) {
        eng::RefPtr<T> held(object);
        // Only after `held` has taken its own reference; released earlier, the object would be
        // destroyed at once.
        object->release();
        return held;
    }

    eng::RefPtr<FSM> fsm;
    Calls calls;
    std::vector<eng::RefPtr<Recorder>> recorders;
    std::vector<eng::RefPtr<Listener>> listeners;
    // Plain pointers for setting hooks; `recorders` is what keeps the objects alive.
    std::map<std::string, Recorder*> recorderOf;
};

// A: B, C(F); B: D; C: E, F. X and Y at the top.
const std::vector<StateSpec> kTree = {
    {"A", ""}, {"B", "A"}, {"C", "A"}, {"D", "B"}, {"E", "C"}, {"F", "C"}, {"X", ""}, {"Y", ""},
};

struct MoveCase {
    std::string from, to;
    Calls calls;
    Calls transitions;
    std::string current;
};

// From D to E the common ancestor is A: D and B are left, C and E entered, and A sees nothing. The
// log numbers these four steps from 0/4 to 3/4. From B to its own ancestor A a step is logged, but
// no handler runs and B stays current. X and E share no ancestor, so A is entered too.
TEST_F(FSMTest, ChangeStateLeavesUpToTheCommonAncestorThenEntersDown) {
    const std::vector<MoveCase> cases = {
        {"B", "C", {"B.exit", "C.enter"}, {"TranserverStack 0/2 B", "TranserverStack 1/2 C"}, "C"},
        {"B", "A", {}, {"TranserverStack 0/1 B"}, "B"},
        {"B", "B", {}, {}, "B"},
        {"D",
         "E",
         {"D.exit", "B.exit", "C.enter", "E.enter"},
         {"TranserverStack 0/4 D", "TranserverStack 1/4 B", "TranserverStack 2/4 C", "TranserverStack 3/4 E"},
         "E"},
        {"A", "D", {"B.enter", "D.enter"}, {"TranserverStack 0/2 B", "TranserverStack 1/2 D"}, "D"},
        {"X",
         "E",
         {"X.exit", "A.enter", "C.enter", "E.enter"},
         {"TranserverStack 0/4 X", "TranserverStack 1/4 A", "TranserverStack 2/4 C", "TranserverStack 3/4 E"},
         "E"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        // A new machine for each case, so that no current state is carried over from the case
        // before.
        fsm = FSM::create();
        build(kTree);
        start(c.from);
        fsm->changeState(c.to);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(transitionLines(), c.transitions);
        EXPECT_EQ(fsm->getCurrentStateName(), c.current);
        EXPECT_FALSE(log().contains("Assert failed"));
    }
}

// The failed check does not stop the move: D's chain A, B, D is still entered from the top.
TEST_F(FSMTest, ChangeStateFromNothingEntersTheTargetsAncestorsOutermostFirst) {
    build(kTree);
    fsm->changeState("D");
    EXPECT_EQ(calls, (Calls{"A.enter", "B.enter", "D.enter"}));
    EXPECT_TRUE(log().contains("Assert failed: changeState: currentState cannot be nil"));
    EXPECT_TRUE(fsm->isStateActive("A"));
    EXPECT_TRUE(fsm->isStateActive("B"));
    EXPECT_FALSE(fsm->isStateActive("C"));
}

TEST_F(FSMTest, ChangeStateKeepsItsPathWhenAHandlerMovesTheMachine) {
    build(kTree);
    start("D");
    // The path from D to E is fixed before its handlers run. When C's hook moves on to F, the
    // outer move still has E left to do, so it leaves F and enters E.
    recorderOf["C"]->onEnterHook = [this] { fsm->changeState("F"); };
    fsm->changeState("E");
    EXPECT_EQ(calls, (Calls{"D.exit", "B.exit", "C.enter", "F.enter", "F.exit", "E.enter"}));
    EXPECT_EQ(fsm->getCurrentStateName(), "E");
}

TEST_F(FSMTest, SingleStepBetweenSiblingsSendsLeaveThenEnterEvents) {
    build(kTree);
    start("X");
    listen("*");
    listen("X");
    listen("Y");
    // Gives the clock a value other than 0, so that its reset by the move can be seen.
    fsm->tick(0.25f);
    calls.clear();
    fsm->changeSingleState("Y");
    // The exit handler runs before the leave event and the enter handler before the enter event.
    // For each event the "*" listener is called ahead of the one for the state itself.
    EXPECT_EQ(calls, (Calls{"X.exit", "*#1", "X#1", "Y.enter", "*#0", "Y#0"}));
    EXPECT_EQ(fsm->elapsed(), 0.0f);
}

TEST_F(FSMTest, SingleStepToTheParentDoesNotEnterItAgain) {
    build(kTree);
    start("D");
    fsm->tick(0.5f);
    // B has been active as D's parent all along, so only D is left. The clock still starts again
    // for B.
    fsm->changeSingleState("B");
    EXPECT_EQ(calls, (Calls{"D.execute", "D.exit"}));
    EXPECT_EQ(fsm->getCurrentStateName(), "B");
    EXPECT_EQ(fsm->elapsed(), 0.0f);
}

TEST_F(FSMTest, SingleStepToTheCurrentStateDoesNothing) {
    build(kTree);
    start("X");
    listen("*");
    fsm->tick(0.25f);
    fsm->changeSingleState("X");
    EXPECT_EQ(calls, (Calls{"X.execute"}));
    // Unlike a real move, this leaves the clock running on.
    EXPECT_EQ(fsm->elapsed(), 0.25f);
}

// D lies under B and E under C, so they are neither siblings nor parent and child. A single step
// does not cover that; changeState does.
TEST_F(FSMTest, SingleStepBetweenUnrelatedStatesIsRefused) {
    build(kTree);
    start("D");
    fsm->changeSingleState("E");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log().contains("Invalid State move D -> E"));
    EXPECT_TRUE(log().contains("Assert failed: Invalid State move"));
    EXPECT_EQ(fsm->getCurrentStateName(), "D");
}

TEST_F(FSMTest, SingleStepToAnUndefinedStateLeavesNoCurrentState) {
    build(kTree);
    start("X");
    listen("*");
    // The leave event is sent before the target turns out to be undefined, which is why the
    // listener hears 1 and no 0.
    fsm->changeSingleState("Nowhere");
    EXPECT_EQ(calls, (Calls{"*#1"})); // X's exit handler does not run
    EXPECT_TRUE(log().contains("changeSingleState: Nowhere not defined"));
    EXPECT_EQ(log().count("Assert failed: changeSingleState: not defined"), 2);
    EXPECT_EQ(fsm->getCurrentState(), nullptr);
    fsm->tick(1.0f); // nothing to run
    EXPECT_EQ(calls, (Calls{"*#1"}));
}

// The ticks are given in seconds and run one after the other. `running` is false where the machine
// is expected to have paused itself.
struct TimeoutCase {
    const char* what;
    std::vector<StateSpec> tree;
    std::string start;
    std::vector<float> ticks;
    Calls calls;
    std::string current;
    bool running;
};

// A tick runs execute first and then compares the time. With 0.5 s, two ticks of 0.25 only reach
// the limit and T stays; a third of 0.125 makes 0.625, so T executes once more and leaves in that
// same tick. N first executes on the next one. These fractions are exact in binary, so the sum
// really is 0.5. A child returning to its parent sends event 0 without running the parent's enter
// handler.
TEST_F(FSMTest, StateLeavesOnlyWhenItsDurationIsStrictlyExceeded) {
    const std::vector<TimeoutCase> cases = {
        {"exactly the duration stays",
         {{"T", "", 0.5f, "N"}, {"N", ""}},
         "T",
         {0.25f, 0.25f},
         {"T.execute", "T.execute"},
         "T",
         true},
        {"past the duration goes to the successor",
         {{"T", "", 0.5f, "N"}, {"N", ""}},
         "T",
         {0.25f, 0.25f, 0.125f, 0.125f},
         {"T.execute", "T.execute", "T.execute", "T.exit", "*#1", "N.enter", "*#0", "*#2", "N.execute"},
         "N",
         true},
        {"duration 0 runs execute once",
         {{"T", "", 0.0f, "N"}, {"N", ""}},
         "T",
         {0.01f},
         {"T.execute", "T.exit", "*#1", "N.enter", "*#0", "*#2"},
         "N",
         true},
        {"top level without successor pauses",
         {{"T", "", 0.5f}},
         "T",
         {0.375f, 0.375f, 0.375f},
         {"T.execute", "T.execute", "*#2"},
         "T",
         false},
        {"child without successor returns to its parent",
         {{"P", ""}, {"T", "P", 0.5f}},
         "T",
         {0.375f, 0.375f, 0.375f},
         {"T.execute", "T.execute", "T.exit", "*#1", "*#0", "*#2", "P.execute"},
         "P",
         true},
    };
    for (const TimeoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        fsm = FSM::create();
        build(c.tree);
        fsm->setInitialState(c.start);
        // Drops the enter call made by setInitialState, so the expected lists begin with the first
        // tick.
        calls.clear();
        listen("*");
        for (float dt : c.ticks)
            fsm->tick(dt);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(fsm->getCurrentStateName(), c.current);
        EXPECT_EQ(fsm->isRunning(), c.running);
    }
}

TEST_F(FSMTest, PausedMachineTicksAgainAfterPauseFalse) {
    build({{"T", "", 0.5f}});
    fsm->setInitialState("T");
    // One second exceeds the 0.5 s, and T has neither successor nor parent, so the machine pauses.
    fsm->tick(1.0f);
    calls.clear();
    fsm->tick(1.0f);
    EXPECT_TRUE(calls.empty());
    fsm->pause(false);
    fsm->tick(1.0f);
    EXPECT_EQ(calls, (Calls{"T.execute"}));
    EXPECT_EQ(fsm->lastDelta(), 1.0f);
}

TEST_F(FSMTest, StateEnteredByAHandlerIsTimedFromItsEntry) {
    build({{"T", "", -1.0f}, {"U", "", 0.5f, "T"}});
    fsm->setInitialState("T");
    recorderOf["T"]->onExecuteHook = [this] {
        if (fsm->getCurrentStateName() == "T") fsm->changeSingleState("U");
    };
    fsm->tick(10.0f); // T's execute moves to U; U's clock starts at 0, not at 10
    EXPECT_EQ(fsm->getCurrentStateName(), "U");
    // Exactly U's duration, so U must stay. Had the 10 s been counted for U, it would have gone
    // back to T.
    fsm->tick(0.5f);
    EXPECT_EQ(fsm->getCurrentStateName(), "U");
}

TEST_F(FSMTest, PushThenPopRunsOnlyThePushedStatesHandlers) {
    build({{"A", ""}, {"P", ""}});
    fsm->setInitialState("A");
    fsm->tick(0.25f);
    calls.clear();
    listen("*");
    fsm->pushState("P");
    EXPECT_EQ(fsm->getCurrentStateName(), "P");
    EXPECT_EQ(fsm->elapsed(), 0.0f);
    fsm->tick(0.125f);
    fsm->popState();
    // A is neither left nor entered again, and the "*" listener hears nothing of the push or the
    // pop.
    EXPECT_EQ(calls, (Calls{"P.enter", "P.execute", "P.exit"}));
    EXPECT_EQ(fsm->getCurrentStateName(), "A");
    // The 0.125 s belong to P; the 0.25 s that A had reached before the push do not come back.
    EXPECT_EQ(fsm->elapsed(), 0.125f); // not reset by the pop
}

TEST_F(FSMTest, PopLeavesTheStatesThePushedStateMovedInto) {
    build({{"A", ""}, {"P", ""}, {"Q", "P"}, {"Z", ""}});
    fsm->setInitialState("A");
    fsm->pushState("P");
    fsm->changeSingleState("Q");
    calls.clear();
    fsm->popState();
    // Q was entered below P, so the pop leaves both, innermost first, before it returns to A.
    EXPECT_EQ(calls, (Calls{"Q.exit", "P.exit"}));
    EXPECT_EQ(fsm->getCurrentStateName(), "A");

    fsm->pushState("P");
    // Z is outside P, so this move has already left P. The pop then has only Z to leave, and
    // although it logs a failed check it still returns to A.
    fsm->changeState("Z");
    calls.clear();
    fsm->popState();
    EXPECT_EQ(calls, (Calls{"Z.exit"}));
    EXPECT_TRUE(log().contains("Assert failed: popState: cannot pop back the same state"));
    EXPECT_EQ(fsm->getCurrentStateName(), "A");
}

TEST_F(FSMTest, ListenersAreReplacedAndRemovedByName) {
    build(kTree);
    start("X");
    listen("Y", "first");
    listen("Y", "second"); // replaces the first
    fsm->changeSingleState("Y");
    EXPECT_EQ(calls, (Calls{"X.exit", "Y.enter", "second#0"}));
    calls.clear();
    // Passes the first listener although the second is the one registered: the entry is found by
    // the state's name.
    fsm->removeStateEventListener("Y", listeners.front().get(), &Listener::onEvent);
    fsm->addStateEventListener("", listeners.front().get(), &Listener::onEvent); // ignored
    // Y has no parent and no successor, so there is nowhere to go: its exit handler does not run
    // and the machine stops.
    fsm->exitState();
    EXPECT_EQ(calls, Calls{});
    EXPECT_FALSE(fsm->isRunning());
}

// `message` is the text expected in the log after "Assert failed: ".
struct FailureCase {
    const char* message;
    std::function<void(FSM&)> act;
};

TEST_F(FSMTest, MisuseIsAFailedCheckAndChangesNothing) {
    const std::vector<FailureCase> cases = {
        {"addState: state cannot be NULL", [](FSM& m) { m.addState(nullptr); }},
        {"removeState: stateName cannot be NULL", [](FSM& m) { m.removeState(""); }},
        {"getStateByName: state not found", [](FSM& m) { EXPECT_EQ(m.getStateByName("Nowhere"), nullptr); }},
        {"pushState: not defined", [](FSM& m) { m.pushState("Nowhere"); }},
        {"popState: no state to pop", [](FSM& m) { m.popState(); }},
    };
    // One machine serves all the cases, since each of them has to leave B current for the next.
    build(kTree);
    start("B");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Otherwise a message from an earlier case could satisfy the check.
        log().clear();
        c.act(*fsm);
        EXPECT_TRUE(log().contains(std::string("Assert failed: ") + c.message));
        EXPECT_EQ(fsm->getCurrentStateName(), "B");
        EXPECT_TRUE(calls.empty());
    }
    for (const char* name : {"Nowhere", ""}) {
        SCOPED_TRACE(name);
        // The first round is already in B; the second comes from A, where the unknown name left
        // the machine.
        start("B");
        fsm->changeState(name); // leaves up to the top level, as no ancestor is shared
        EXPECT_TRUE(log().contains("Assert failed: changeState: stateName not defined"));
        // Only the empty name fails this additional check; `*name == 0` is true just for "".
        EXPECT_EQ(log().contains("Assert failed: changeState: stateName cannot be nil"), *name == 0);
        EXPECT_EQ(calls, (Calls{"B.exit"}));
        EXPECT_EQ(fsm->getCurrentStateName(), "A");
    }
}

TEST_F(FSMTest, SetInitialStateWithEmptyNameIsAFailedCheck) {
    build(kTree);
    fsm->setInitialState("");
    EXPECT_TRUE(log().contains("Assert failed: setInitialState: stateName cannot be NULL"));
    EXPECT_EQ(fsm->getCurrentState(), nullptr);
}

// L and M name each other as parent, so a walk upwards never reaches a top level. Looking for
// "Nowhere" matches nothing on the way, and only the limit on the chain's length ends it.
TEST_F(FSMTest, ParentCycleIsCutInsteadOfWalkedForever) {
    build({{"L", "M"}, {"M", "L"}});
    fsm->changeSingleState("L");
    EXPECT_FALSE(fsm->isStateActive("Nowhere"));
    EXPECT_TRUE(log().contains("Assert failed: FSM: state chain too long"));
}

TEST_F(FSMTest, HandlerMayRemoveTheCurrentState) {
    build({{"T", "", 0.0f, "N"}, {"N", ""}});
    fsm->setInitialState("T");
    // The state disappears during its own execute call. Its duration of 0 is exceeded in the same
    // tick, and the move to the successor N must still work.
    recorderOf["T"]->onExecuteHook = [this] { fsm->removeState("T"); };
    fsm->tick(0.1f);
    EXPECT_EQ(fsm->getCurrentStateName(), "N");
}

TEST_F(FSMTest, PathMovementEndExitsOnceForTheGivenSprite) {
    build({{"P", ""}, {"T", "P"}});
    start("T");
    // These two only serve as senders of the notification; their onEvent is not registered
    // anywhere.
    eng::RefPtr<Listener> sprite = adopt(new Listener("sprite", calls));
    eng::RefPtr<Listener> other = adopt(new Listener("other", calls));
    fsm->exitStateWhenLHPathMovementHasEnded(sprite.get());
    auto* center = eng::NotificationCenter::getInstance();
    center->postNotification("LHPathMovementHasEndedNotification", other.get());
    // The notification came from another object, so the wait goes on.
    EXPECT_EQ(fsm->getCurrentStateName(), "T");
    center->postNotification("LHPathMovementHasEndedNotification", sprite.get());
    EXPECT_EQ(fsm->getCurrentStateName(), "P");
    // T has no successor, so it returns to its parent P, which was active already and is not
    // entered again.
    EXPECT_EQ(calls, (Calls{"T.exit"}));
    fsm->exitStateWhenLHPathMovementHasEnded(sprite.get());
    fsm.reset(); // a machine destroyed while waiting is no longer called
    // Nothing is compared here: the test passes if the notification does not reach the destroyed
    // machine.
    center->postNotification("LHPathMovementHasEndedNotification", sprite.get());
}

// An owner in the form the game uses: handlers named after the state, some left out.
class Owner : public eng::Ref {
public:
    explicit Owner(Calls& calls) : calls_(calls) {}
    void setup(FSM& fsm) {
        // The macro gets the object and the state's name and looks for handlers called
        // fsmWaitOnEnter, fsmWaitOnExecute and fsmWaitOnExit. The last is not declared, so that
        // handler stays empty.
        fsm.addState(FSMState::newState(FSM_STATE(this, fsmWait, "", 0.5f, "fsmDone")));
        fsm.addState(FSMState::newState(FSM_STATE(this, fsmDone)));
    }
    void fsmWaitOnEnter(float) { calls_.push_back("wait.enter"); }
    // Virtual, so that a derived class can replace the handler although the state is set up here
    // in the base class.
    virtual void fsmWaitOnExecute(float) { calls_.push_back("wait.execute"); }

protected:
    Calls& calls_;

private:
    // Can be private because the macro is used inside a member function of this class.
    void fsmDoneOnEnter(float) { calls_.push_back("done.enter"); }
};

class DerivedOwner : public Owner {
public:
    using Owner::Owner;
    void fsmWaitOnExecute(float) override { calls_.push_back("derived.execute"); }
};

TEST_F(FSMTest, StateMacroBindsTheHandlersTheClassDeclares) {
    eng::RefPtr<DerivedOwner> owner = adopt(new DerivedOwner(calls));
    owner->setup(*fsm);
    FSMState* wait = fsm->getStateByName("fsmWait");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->enterHandler);
    EXPECT_TRUE(wait->executeHandler);
    EXPECT_FALSE(wait->exitHandler);
    EXPECT_EQ(wait->duration, 0.5f);
    EXPECT_EQ(wait->nextStateName, "fsmDone");
    fsm->setInitialState("fsmWait");
    fsm->tick(0.75f);
    // A single tick of 0.75 s exceeds the 0.5 s: the derived execute runs, the missing exit
    // handler is passed over and fsmDone is entered.
    EXPECT_EQ(calls, (Calls{"wait.enter", "derived.execute", "done.enter"}));
    EXPECT_FALSE(log().contains("Assert failed"));
}

} // namespace
