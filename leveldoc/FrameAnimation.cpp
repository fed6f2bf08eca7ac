/*
 * Turns elapsed time into a frame index that step hands to its target; create first clamps its
 * arguments and derives the duration from them.
 */
#include "leveldoc/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "leveldoc/LevelSprite.h"

namespace lh {

FrameAnimation* FrameAnimation::create(int frames, float delay, int loops) {
    return eng::createAutoreleased(new FrameAnimation, [&](FrameAnimation* a) {
        a->frames_ = std::max(1, frames);
        a->delay_ = delay > 0 ? delay : 0.1f;
        a->loops_ = std::max(0, loops);
        a->setTag(kTag);
        return a->initWithDuration(a->frames_ * a->delay_ * std::max(1, a->loops_));
    });
}

void FrameAnimation::step(float dt) {
    elapsed_ += dt;
    // The small nudge keeps float rounding just below a boundary from showing the previous frame.
    const double shown = std::floor(static_cast<double>(elapsed_) / delay_ + 1e-4);
    int index = static_cast<int>(std::fmod(shown, frames_));
    // fmod would wrap a finished run back to frame 0.
    if (isDone()) index = frames_ - 1;
    if (auto* sprite = dynamic_cast<LevelSprite*>(target_)) sprite->setFrame(index);
}

bool FrameAnimation::isDone() const {
    return loops_ != 0 && ActionInterval::isDone();
}

} // namespace lh
