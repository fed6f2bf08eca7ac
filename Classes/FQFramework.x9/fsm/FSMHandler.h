// A call-back on a target object taking one float: how the state machine reaches its owner.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/Ref.h"

class FSMHandler {
public:
    FSMHandler() = default;
    // `method` may be declared in a base of the target's class.
    template <class T, class C> FSMHandler(T* target, void (C::*method)(float)) : target_(target) {
        C* self = target;
        if (target && method) callback_ = [self, method](float value) { (self->*method)(value); };
    }

    // A handler without target or without call-back does nothing.
    void operator()(float value) const {
        if (target_ && callback_) callback_(value);
    }
    explicit operator bool() const { return target_ && callback_; }
    eng::Ref* target() const { return target_; }

private:
    eng::Ref* target_ = nullptr; // not retained: the target owns the machine
    std::function<void(float)> callback_;
};

// The handler `target->member` when the target's class declares `member`, else an empty one, so
// a state may leave out the handlers it does not need. Access is checked where the macro is used.
#define FSM_HANDLER(target, member)                                                                          \
    [](auto* self) {                                                                                         \
        using Self = std::remove_pointer_t<decltype(self)>;                                                  \
        if constexpr (requires { &Self::member; })                                                           \
            return FSMHandler(self, &Self::member);                                                          \
        else                                                                                                 \
            return FSMHandler();                                                                             \
    }(target)
