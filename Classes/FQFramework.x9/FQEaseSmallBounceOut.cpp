/*
 * Runs the inner action on bounced time instead of plain progress. Reversing pairs this ease with
 * its opposite, built around the reversed inner action.
 */
#include "FQFramework.x9/FQEaseSmallBounceOut.h"

#include "FQFramework.x9/FQEaseSmallBounceIn.h"

FQEaseSmallBounceOut* FQEaseSmallBounceOut::create(eng::ActionInterval* inner) {
    return createAs<FQEaseSmallBounceOut>(inner);
}

void FQEaseSmallBounceOut::update(float progress) {
    inner()->update(bounceTime(progress));
}

eng::ActionEase* FQEaseSmallBounceOut::reverse() const {
    eng::ActionInterval* reversed = reversedInner();
    // Without a reversed inner action the result is null, not an ease around nothing.
    return reversed ? FQEaseSmallBounceIn::create(reversed) : nullptr;
}
