/*
 * Hands over one queued touch phase per call, oldest first.
 */
#include "input/KeyFinger.h"

#include "engine/Director.h"

void KeyFinger::update() {
    if (pending_.empty()) return;
    const Step step = pending_.front();
    pending_.pop_front();
    eng::Director::getInstance()->touchDispatcher().queue(step.phase, kId, step.at);
}
