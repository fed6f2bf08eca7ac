/*
 * Gives the target a new colour from three separate draws at each update. Progress is ignored, so
 * the flicker follows the rate of updates and the duration only sets when it ends.
 */
#include "FQFramework.x9/actions/FQColorFlash.h"

#include <cstdint>

#include "FQFramework.x9/util/FQMath.h"
#include "engine/Node.h"

FQColorFlash* FQColorFlash::actionWithDuration(float duration) {
    return eng::createAutoreleased(new FQColorFlash,
                                   [&](FQColorFlash* a) { return a->initWithDuration(duration); });
}

void FQColorFlash::update(float) {
    // Leaves before the draws, so a target without colour uses up no random numbers.
    if (!target_ || !target_->hasColor()) return;
    // Drawn red, green, blue in this order.
    const auto r = static_cast<uint8_t>(FQMath::RandomIntStartAtendAt(0, 255));
    const auto g = static_cast<uint8_t>(FQMath::RandomIntStartAtendAt(0, 255));
    const auto b = static_cast<uint8_t>(FQMath::RandomIntStartAtendAt(0, 255));
    target_->setColor({r, g, b});
}
