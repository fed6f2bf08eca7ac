#include "FQFramework.x9/actions/FQEaseSmallBounce.h"

FQEaseSmallBounce* FQEaseSmallBounce::create(eng::ActionInterval* inner) {
    return createAs<FQEaseSmallBounce>(inner);
}

float FQEaseSmallBounce::bounceTime(float t) const {
    // The rise in double precision, the bounces in single, as the curve was first tuned.
    const double wide = t;
    if (wide < 0.7272727272727273) return static_cast<float>(1.890625 * wide * wide);
    if (wide < 0.9090909090909091) {
        const float d = t - 0.8181818f;
        return 7.5625f * d * d + 0.9375f;
    }
    const float d = t - 0.95454544f;
    return 7.5625f * d * d + 0.984375f;
}
