#include "engine/ActionsCallback.h"

#include "engine/Log.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) return make<CallFunc>({}, nullptr);
    return make<CallFunc>([function = std::move(function)](Node*) { function(); }, nullptr);
}

bool CallFunc::initWithFunction(NodeFunction function, Ref* keepAlive) {
    ENG_ASSERT(function, "a call-back needs a function and, for a member function, a target");
    if (!function) return false;
    function_ = std::move(function);
    keepAlive_ = keepAlive;
    return true;
}

void CallFunc::update(float) {
    // The call may stop this action or release its last owner: hold both until it returns.
    RefPtr<CallFunc> self(this);
    function_(target_);
}

} // namespace eng
