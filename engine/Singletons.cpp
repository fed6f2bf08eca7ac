/*
 * Keeps a list of destroy functions that grows as singletons register and is emptied from the
 * back.
 */
#include "engine/Singletons.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<void (*)()>& registry() {
    static std::vector<void (*)()> functions;
    return functions;
}
} // namespace

void registerSingletonReset(void (*destroy)()) {
    auto& functions = registry();
    if (std::find(functions.begin(), functions.end(), destroy) == functions.end())
        functions.push_back(destroy);
}

void resetSingletons() {
    auto& functions = registry();
    while (!functions.empty()) {
        // Taken off the list before the call, so a destroy function that registers another
        // singleton leaves the loop to drain it too.
        auto destroy = functions.back();
        functions.pop_back();
        destroy();
    }
}

} // namespace eng
