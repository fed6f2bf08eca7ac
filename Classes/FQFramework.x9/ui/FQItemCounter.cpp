/*
 * Shows a whole number as a row or column of copies of one picture, the first value_ of them
 * visible. postInit limits the record's values, builds the copies as children and notes their
 * scales. setValue animates just the items between the old and new value, then stores the value
 * and tells the delegate, while setValueInstantly switches visibility without sound, effect or
 * report. Both go through startEffect, which ends a running effect cleanly before an item is
 * changed again.
 */
#include "FQFramework.x9/ui/FQItemCounter.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHItemCounter.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Eases.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "leveldoc/LevelLoader.h"

namespace {

enum : uint32_t { kStylePlain = 0, kStyleBlink = 1, kStyleGrow = 2 };
enum : uint32_t { kRightwards = 0, kLeftwards = 2, kDownwards = 3, kUpwards = 4 };
constexpr float kBlinkDuration = 1.6f;
constexpr unsigned kBlinks = 8;
constexpr int kSparkleZ = 90;
constexpr const char* kSparkleFile = "explosingYellowStarsInRoundSmall.plist";

// Shown at half size, swells past its own scale and settles on it.
eng::FiniteTimeAction* growIn(eng::Vec2 scale) {
    // ScaleTo goes to absolute scales, so the argument must be the resting scale, not one caught
    // in mid-effect. For a scale of 1 the item goes from 0.5 to 1.5 in 0.5 seconds, then to 1 in
    // 0.3.
    return eng::Sequence::create(
        {eng::Show::create(),
         eng::Spawn::create(
             {eng::EaseSineInOut::create(eng::ScaleTo::create(0.5f, scale.x * 1.5f, scale.y * 1.5f)),
              eng::FadeIn::create(0.5f)}),
         eng::EaseSineInOut::create(eng::ScaleTo::create(0.3f, scale.x, scale.y)), eng::Show::create()});
}

// Swells, shrinks away fading, and is hidden at its own scale and opacity for the next time.
eng::FiniteTimeAction* growOut(eng::Vec2 scale) {
    // The item is hidden before its scale and opacity are restored, so it is not seen again at
    // full size. The lambda copies scale because it runs long after this function has returned.
    return eng::Sequence::create(
        {eng::EaseSineInOut::create(eng::ScaleTo::create(0.5f, scale.x * 1.5f, scale.y * 1.5f)),
         eng::Spawn::create(
             {eng::EaseSineInOut::create(eng::ScaleTo::create(0.3f, 0.5f)), eng::FadeOut::create(0.3f)}),
         eng::Hide::create(), eng::CallFuncN::create([scale](eng::Node* node) {
             node->setScale(scale.x, scale.y);
             node->setOpacity(255);
         })});
}

} // namespace

void FQItemCounter::postInit() {
    const LHItemCounter* record = recordOf<LHItemCounter>();
    if (!record) {
        FQLogMissingRecord("FQItemCounter", LHItemCounter::kClassName, uniqueName());
        return;
    }
    style_ = FQRecordChoice(record->style, "FQItemCounter", uniqueName(), "Style");
    alignment_ = FQRecordChoice(record->alignment, "FQItemCounter", uniqueName(), "Alignment");
    sfx_ = record->sfx;
    offset_ = std::isfinite(record->offset) ? record->offset : 0;
    const float wanted = record->maxValue;
    // Fractions are dropped and the result stays within the slots: 3.7 gives 3, 12 gives 10, and a
    // negative number or NaN gives 0.
    maxValue_ = wanted >= kSlots ? kSlots : wanted > 0 ? static_cast<int>(wanted) : 0;
    // Written as a negated range so that NaN, which fails both comparisons, is warned about too.
    // 10.5 passes quietly as 10.
    if (!(wanted >= 0 && wanted < kSlots + 1))
        eng::logWarning("FQItemCounter: sprite %s has MaxValue %g, using %d", uniqueName().c_str(), wanted,
                        maxValue_);
    // Needs maxValue_ to be set already, as clamped uses it for the upper limit.
    value_ = clamped(static_cast<long>(FQRecordWhole(record->defaultValue)), "DefaultValue");
    setOpacity(0);
    const eng::Size size = contentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    for (int i = 0; i < maxValue_; ++i) {
        lh::LevelSprite* item =
            lh::LevelLoader::createSpriteFromSheet(pictureName(), sheetName(), sheetDocument());
        // The remaining slots stay null, which item() and showEffect accept. maxValue_ is not
        // lowered, so the value can exceed the number of items made.
        if (!item) break;
        item->setScale(scaleX(), scaleY());
        switch (alignment_) {
        case kRightwards:
            // Item 0 sits on the sprite's centre. With a width of 40 and a converted offset of 5,
            // item 2 lies 90 to the right.
            item->setPosition(centre + eng::Vec2(i * (size.width + FQdistW(offset_)), 0));
            break;
        case kLeftwards:
            item->setPosition(centre - eng::Vec2(i * (size.width + FQdistW(offset_)), 0));
            break;
        case kDownwards:
            item->setPosition(centre - eng::Vec2(0, i * (size.height + FQdistH(offset_))));
            break;
        case kUpwards:
            item->setPosition(centre + eng::Vec2(0, i * (size.height + FQdistH(offset_))));
            break;
        default:
            break;
        }
        item->setVisible(i < value_);
        addChild(item);
        items_[i] = item;
        itemScales_[i] = {item->scaleX(), item->scaleY()};
    }
}

long FQItemCounter::clamped(long value, const char* operation) const {
    const long limited = std::clamp(value, 0L, static_cast<long>(maxValue_));
    if (limited != value)
        eng::logWarning("FQItemCounter: %s of sprite %s was %ld, kept to %ld", operation,
                        uniqueName().c_str(), value, limited);
    return limited;
}

eng::Vec2 FQItemCounter::startEffect(eng::Sprite* item) {
    int slot = 0;
    while (slot < kSlots && items_[slot] != item)
        ++slot;
    // A sprite that is not one of the items just has its current scale returned, and its actions
    // keep running.
    if (slot == kSlots) return {item->scaleX(), item->scaleY()};
    // An effect cut short would hand its passing scale and opacity to this one as the start.
    if (item->runningActionCount() > 0) {
        item->stopAllActions();
        item->setScale(itemScales_[slot].x, itemScales_[slot].y);
        item->setOpacity(255);
    }
    // With no effect running the present scale is read afresh, so one set from outside becomes the
    // new resting scale.
    itemScales_[slot] = {item->scaleX(), item->scaleY()};
    return itemScales_[slot];
}

eng::Sprite* FQItemCounter::item(int index) const {
    return index >= 0 && index < kSlots ? items_[index] : nullptr;
}

void FQItemCounter::setValueInstantly(long value) {
    value_ = clamped(value, "setValueInstantly");
    for (int i = 0; i < kSlots; ++i) {
        if (!items_[i]) continue;
        // An effect still running would show or hide the item again later.
        startEffect(items_[i]);
        items_[i]->setVisible(i < value_);
    }
}

void FQItemCounter::setValue(long value) {
    value = clamped(value, "setValue");
    // An unchanged value, including one that clamping brings back to the current value, plays no
    // sound and makes no report.
    if (value == value_) return;
    if (!sfx_.empty()) FQMusicBox::sharedEngine()->playEffect(sfx_);
    if (value > value_) {
        // Going from 2 to 5 shows items 2, 3 and 4; going from 5 to 2 hides the same three.
        for (int64_t i = value_; i < value; ++i)
            showIncreaseEffect(item(static_cast<int>(i)));
    } else {
        for (int64_t i = value; i < value_; ++i)
            showDecreaseEffect(item(static_cast<int>(i)));
    }
    // Stored after the loops, which need the old value, and before the delegate is called, so
    // value() already returns the new one there.
    value_ = value;
    if (delegate_) delegate_->FQItemCounterValueChanged(value, uniqueName());
}

void FQItemCounter::showIncreaseEffect(eng::Sprite* item) {
    showEffect(item, true);
}

void FQItemCounter::showDecreaseEffect(eng::Sprite* item) {
    showEffect(item, false);
}

void FQItemCounter::showEffect(eng::Sprite* item, bool appear) {
    if (!item) return;
    const eng::Vec2 scale = startEffect(item);
    switch (style_) {
    case kStylePlain:
        item->setVisible(appear);
        return;
    case kStyleBlink:
        // Blink toggles visibility, so the closing Show or Hide fixes the final state. The cast
        // gives both branches of the conditional one pointer type.
        item->runAction(eng::Sequence::create(
            {eng::Blink::create(kBlinkDuration, kBlinks),
             appear ? static_cast<eng::FiniteTimeAction*>(eng::Show::create()) : eng::Hide::create()}));
        break;
    case kStyleGrow:
        if (appear) {
            item->runAction(growIn(scale));
            // Shrinks the item at once; growIn already holds the resting scale, so its targets are
            // not affected.
            item->setScale(0.5f);
        } else {
            item->runAction(growOut(scale));
        }
        break;
    default:
        return;
    }
    sparkle(item);
}

void FQItemCounter::sparkle(eng::Sprite* item) {
    lh::LevelLoader* loader = owningLoader();
    lh::LevelLayer* main = loader ? loader->layerWithUniqueName("MAIN_LAYER") : nullptr;
    // The stars are added beside the main layer, not under the item, so they do not take on its
    // changing scale or visibility.
    eng::Node* host = main ? main->parent() : nullptr;
    if (!host) {
        eng::logWarning("FQItemCounter: no MAIN_LAYER to sparkle over for sprite %s", uniqueName().c_str());
        return;
    }
    eng::ParticleSystem* stars = eng::ParticleSystem::create(kSparkleFile);
    if (!stars) return;
    stars->setScale(FQParticleScale(0.5f));
    stars->setAutoRemoveOnFinish(true);
    const eng::Size size = contentSize();
    // The item's corner plus half the unscaled picture gives a world point, which is then
    // converted because a child's position is in its parent's space.
    const eng::Vec2 world = item->convertToWorldSpace({0, 0}) + eng::Vec2(size.width / 2, size.height / 2);
    stars->setPosition(host->convertToNodeSpace(world));
    host->addChild(stars, kSparkleZ);
}
