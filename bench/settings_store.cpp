// What a flush costs (one transaction, synchronous=FULL) against reads served from memory.
#include <benchmark/benchmark.h>

#include <string>

#include "common/TempDir.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "engine/Singletons.h"

namespace {

// The writable path is set before store() can first be called. The destructor's body runs before
// dir_ is destroyed, so the singletons are reset while the folder object still exists.
class FreshStore {
public:
    FreshStore() { eng::FileUtils::getInstance()->setWritablePath(dir_.path()); }
    ~FreshStore() { eng::resetSingletons(); }
    eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }

private:
    rvtest::TempDir dir_;
};

void BM_FlushChangedKeys(benchmark::State& state) {
    FreshStore fresh;
    const int keys = static_cast<int>(state.range(0));
    int n = 0;
    for (auto _ : state) {
        // A new n on each pass gives every key a value it did not have before: on pass 3 with 20
        // keys, level0 to level19 go from 2 to 3.
        ++n;
        for (int i = 0; i < keys; ++i)
            fresh.store()->setIntegerForKey("level" + std::to_string(i), n);
        benchmark::DoNotOptimize(fresh.store()->flush());
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_FlushChangedKeys)->Arg(1)->Arg(20)->Arg(500);

void BM_ReadConvertedValue(benchmark::State& state) {
    // The score is set as a string and read as an integer.
    FreshStore fresh;
    fresh.store()->setStringForKey("score", "123456");
    for (auto _ : state)
        benchmark::DoNotOptimize(fresh.store()->getIntegerForKey("score"));
}
BENCHMARK(BM_ReadConvertedValue);

} // namespace
