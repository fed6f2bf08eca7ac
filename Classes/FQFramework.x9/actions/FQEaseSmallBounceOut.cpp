/*
 * Runs the inner action on bounced time. At progress 0.5 it gets 1.890625 * 0.25, about 0.47, and
 * at 8/11 it reaches 1 for the first time, before the two bounces.
 */
#include "FQFramework.x9/actions/FQEaseSmallBounceOut.h"

#include "FQFramework.x9/actions/FQEaseSmallBounceIn.h"

FQEaseSmallBounceOut* FQEaseSmallBounceOut::create(eng::ActionInterval* inner) {
    return createAs<FQEaseSmallBounceOut>(inner);
}

void FQEaseSmallBounceOut::update(float progress) {
    inner()->update(bounceTime(progress));
}

eng::ActionEase* FQEaseSmallBounceOut::reverse() const {
    eng::ActionInterval* reversed = reversedInner();
    return reversed ? FQEaseSmallBounceIn::create(reversed) : nullptr;
}
