// Instant actions that call back: with nothing, with the node, or with the node and a datum.
// A call-back made from a target and a member function (of the target's class or a base of it)
// keeps the target alive while the action lives.
#pragma once

#include <functional>

#include "engine/Action.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    // Each fails on an empty function or a null target.
    static CallFunc* create(std::function<void()> function);
    template <class T, class U> static CallFunc* create(T* target, void (U::*method)()) {
        return target && method ? make<CallFunc>([target, method](Node*) { (target->*method)(); }, target)
                                : make<CallFunc>({}, nullptr);
    }
    void update(float progress) override;
    CallFunc* clone() const override { return make<CallFunc>(function_, keepAlive_); }

protected:
    using NodeFunction = std::function<void(Node*)>;
    bool initWithFunction(NodeFunction function, Ref* keepAlive);
    template <class Self> static Self* make(NodeFunction function, Ref* keepAlive) {
        return createAutoreleased(
            new Self, [&](Self* a) { return a->initWithFunction(std::move(function), keepAlive); });
    }
    NodeFunction function_;
    RefPtr<Ref> keepAlive_;
};

// Calls back with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> function) {
        return make<CallFuncN>(std::move(function), nullptr);
    }
    template <class T, class U> static CallFuncN* create(T* target, void (U::*method)(Node*)) {
        return target && method
                   ? make<CallFuncN>([target, method](Node* node) { (target->*method)(node); }, target)
                   : make<CallFuncN>({}, nullptr);
    }
    CallFuncN* clone() const override { return make<CallFuncN>(function_, keepAlive_); }
};

// Calls back with the node and a datum that the caller owns.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data) {
        return function ? make<CallFuncND>([function, data](Node* node) { function(node, data); }, nullptr)
                        : make<CallFuncND>({}, nullptr);
    }
    template <class T, class U>
    static CallFuncND* create(T* target, void (U::*method)(Node*, void*), void* data) {
        return target && method
                   ? make<CallFuncND>([target, method, data](Node* node) { (target->*method)(node, data); },
                                      target)
                   : make<CallFuncND>({}, nullptr);
    }
    CallFuncND* clone() const override { return make<CallFuncND>(function_, keepAlive_); }
};

} // namespace eng
