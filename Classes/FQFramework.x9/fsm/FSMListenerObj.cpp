/*
 * Builds a listener by moving the given handler into a new autoreleased object.
 */
#include "FQFramework.x9/fsm/FSMListenerObj.h"

FSMListenerObj* FSMListenerObj::create(FSMHandler handler) {
    return eng::createAutoreleased(new FSMListenerObj, [&](FSMListenerObj* listener) {
        listener->handler_ = std::move(handler);
        return true;
    });
}
