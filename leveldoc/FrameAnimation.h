// Shows the frames of a sheet animation on a LevelSprite, one every `delay` seconds.
#pragma once

#include "engine/Action.h"

namespace lh {

class FrameAnimation : public eng::ActionInterval {
public:
    static constexpr int kTag = 0x4c48; // one frame animation per sprite at a time
    // loops 0 repeats for ever.
    static FrameAnimation* create(int frames, float delay, int loops);
    void step(float dt) override;
    bool isDone() const override;
    FrameAnimation* clone() const override { return create(frames_, delay_, loops_); }

private:
    FrameAnimation() = default;
    int frames_ = 1;
    float delay_ = 0.1f;
    int loops_ = 1;
};

} // namespace lh
