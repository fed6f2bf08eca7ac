/*
 * Fades a node's opacity and switches its visibility. The fades share one update, which
 * interpolates between two opacities; FadeIn and FadeOut differ in fixing both ends themselves.
 * Blink notes the visibility when it starts and puts it back in stop, so its updates can toggle
 * freely. Show and Hide act in a single update and are each other's reverse.
 */
#include "engine/ActionsVisibility.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased(new FadeTo, [&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float progress) {
    if (!target_) return;
    // Eased progress may overshoot: keep the opacity in range rather than let it wrap.
    const float opacity = std::lerp(float(from_), float(to_), progress);
    // On a fade from 0 to 255, a progress of 1.2 gives 306, which is set as 255, and -0.1 is set
    // as 0. The bounds are long to match what std::lround returns.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(opacity), 0L, 255L)));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased(new FadeIn, [&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Has to follow the base call, which takes the node's current opacity as the start.
    from_ = 0;
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased(new FadeOut, [&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    from_ = 255;
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

Blink* Blink::create(float duration, unsigned times) {
    return createAutoreleased(new Blink, [&](Blink* a) { return a->initWithDuration(duration, times); });
}

bool Blink::initWithDuration(float duration, unsigned times) {
    ENG_ASSERT(times > 0, "a blink needs at least one toggle");
    // Keeps times_ above zero for the division in update.
    if (times == 0) return false;
    times_ = times;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float progress) {
    if (!target_) return;
    // Each of the `times` slices is hidden for its first half and shown for its second.
    const float slice = 1.0f / times_;
    // With 4 times a slice is 0.25: progress 0.1 hides the node, 0.2 shows it, and 0.3 is 0.05
    // into the next slice and hides it again.
    target_->setVisible(std::fmod(progress, slice) > slice / 2);
}

void Blink::stop() {
    // A blink cut short in a hidden half would otherwise leave the node hidden.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return create(duration_, times_);
}

Show* Show::create() {
    return createAutoreleased(new Show, [](Show*) { return true; });
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return createAutoreleased(new Hide, [](Hide*) { return true; });
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

} // namespace eng
