/*
 * Runs the inner action on the bounce curve turned round in both time and value. At progress 3/11
 * the inner action gets 1 - bounceTime(8/11), which is 0, and the main rise follows.
 */
#include "FQFramework.x9/actions/FQEaseSmallBounceIn.h"

#include "FQFramework.x9/actions/FQEaseSmallBounceOut.h"

FQEaseSmallBounceIn* FQEaseSmallBounceIn::create(eng::ActionInterval* inner) {
    return createAs<FQEaseSmallBounceIn>(inner);
}

void FQEaseSmallBounceIn::update(float progress) {
    inner()->update(1 - bounceTime(1 - progress));
}

eng::ActionEase* FQEaseSmallBounceIn::reverse() const {
    eng::ActionInterval* reversed = reversedInner();
    return reversed ? FQEaseSmallBounceOut::create(reversed) : nullptr;
}
