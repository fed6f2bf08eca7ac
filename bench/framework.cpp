// Framework costs against a 60 Hz frame (16.7 ms): parsing a full layout sheet, and ticking a
// state machine deep in its tree.
#include <benchmark/benchmark.h>

#include <string>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "FQFramework.x9/fsm/FSM.h"
#include "engine/Log.h"

namespace {

// 600 rows of 90 cell codes, like the largest layout sheet.
std::string layoutSheet() {
    std::string text;
    unsigned code = 7;
    for (int row = 0; row < 600; ++row) {
        for (int field = 0; field < 90; ++field) {
            code = code * 1103515245u + 12345u;
            text += std::to_string(code >> 28);
            text += ';';
        }
        text += "\r\n";
    }
    return text;
}

void BM_ParseLayoutSheet(benchmark::State& state) {
    const std::string text = layoutSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(FQCSVFileReader::parse(text, "bench.csv"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLayoutSheet)->Unit(benchmark::kMicrosecond);

class Owner : public eng::Ref {
public:
    Owner() = default;
    void onExecute(float) { ++ticks; }
    void onEvent(float) { ++events; }
    long ticks = 0, events = 0;
};

// A chain of ten states, s0 at the top; two siblings at the bottom swap on every tick when
// `swapping`, so each tick also runs an exit, an enter and the listeners.
struct DeepMachine {
    explicit DeepMachine(bool swapping) {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        owner = new Owner;
        owner->release(); // held by the RefPtr below
        fsm = FSM::create();
        for (int i = 0; i < 10; ++i) {
            NewFSMState record = FSMState::newFSMStateEmpty();
            record.stateName = "s" + std::to_string(i);
            record.parentStateName = i ? "s" + std::to_string(i - 1) : "";
            record.executeHandler = FSMHandler(owner.get(), &Owner::onExecute);
            if (swapping && i == 9) {
                record.duration = 0;
                record.nextStateName = "t9";
            }
            fsm->addState(FSMState::newState(record));
        }
        NewFSMState sibling = *fsm->getStateByName("s9");
        sibling.stateName = "t9";
        sibling.nextStateName = "s9";
        fsm->addState(FSMState::newState(sibling));
        fsm->addStateEventListener("*", owner.get(), &Owner::onEvent);
        fsm->changeState("s9");
        fsm->pause(false);
        eng::AutoreleasePool::shared().drain();
    }
    ~DeepMachine() { eng::setLogSink(nullptr); }
    eng::RefPtr<Owner> owner = nullptr;
    eng::RefPtr<FSM> fsm;
};

void BM_TickDeepChain(benchmark::State& state) {
    DeepMachine machine(false);
    for (auto _ : state) {
        machine.fsm->tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(machine.fsm->isStateActive("s0"));
    }
}
BENCHMARK(BM_TickDeepChain);

void BM_TickDeepChainWithTransition(benchmark::State& state) {
    DeepMachine machine(true);
    for (auto _ : state)
        machine.fsm->tick(1.0f / 60.0f);
    if (machine.owner->events == 0) state.SkipWithError("no transition ran");
}
BENCHMARK(BM_TickDeepChainWithTransition);

} // namespace
