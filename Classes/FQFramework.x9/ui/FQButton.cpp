/*
 * Shows a touchable sprite in idle, pressed, disabled and clicked looks and reports each completed
 * click to a delegate. Setup stores the resting scale and opacity, reads the record's choices and
 * then waits for the loader before listening for touches. A touch that ends on the button takes a
 * lock shared by all buttons, plays the click animation and ends in buttonClicked, which reports
 * the click and frees the lock. The show methods begin with resetEffect, so one look replaces
 * another instead of adding to it.
 */
#include "FQFramework.x9/ui/FQButton.h"

#include <vector>

#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
#include "FQFramework.x9/records/LHButton.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Eases.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr eng::Color3B kGray(166, 166, 166);

// The switches below match these numbers against the choices read from the LHButton record, so
// renumbering one changes how existing documents behave.
enum : uint32_t { kIdleSquash = 1, kIdleHop = 2, kIdleBreathe = 3, kIdleShiver = 4 };
enum : uint32_t { kDownGray = 1, kDownTransparent = 2, kDownShrink = 3, kDownGrayShrink = 4, kDownFlip = 5 };
enum : uint32_t { kDisableHide = 1, kDisableGray = 2 };
enum : uint32_t {
    kClickNone = 0,
    kClickHide = 1,
    kClickGray = 2,
    kClickJelly = 3,
    kClickBlink = 4,
    kClickBob = 5,
    kClickWobble = 6,
    kClickPop = 8,
};

} // namespace

bool FQButton::buttonClickLock = false;

void FQButton::enableAllFQButtons(lh::LevelLoader* loader) {
    if (!loader) return;
    for (lh::LevelSprite* sprite : loader->spritesWithTag(kTag))
        if (auto* button = dynamic_cast<FQButton*>(sprite)) button->enabled_ = true;
}

// Only the flag that guardsAllow reads is changed. The picture stays as it is, and a click
// animation already running still reports its click.
void FQButton::disableAllFQButtons(lh::LevelLoader* loader) {
    if (!loader) return;
    for (lh::LevelSprite* sprite : loader->spritesWithTag(kTag))
        if (auto* button = dynamic_cast<FQButton*>(sprite)) button->enabled_ = false;
}

FQButton::~FQButton() {
    releaseLock();
}

// The lock is shared but only its owner, marked by clicking_, may free it. Without this test,
// destroying an idle button would unlock the screen in the middle of another button's click.
void FQButton::releaseLock() {
    if (!clicking_) return;
    clicking_ = false;
    buttonClickLock = false;
}

void FQButton::onExit() {
    // A click cut short by the scene going away must not freeze every other button.
    releaseLock();
    lh::LevelSprite::onExit();
}

void FQButton::postInit() {
    delegate_ = nullptr;
    // Taken before the first setEnabled below, because resetEffect writes these resting values
    // back onto the sprite.
    restScaleX_ = scaleX();
    restScaleY_ = scaleY();
    restOpacity_ = opacity();
    enableEffect = downEffect = disableEffect = clickedEffect = 0;
    downUniqueName.clear();
    disableUniqueName.clear();
    sfx.clear();
    // Done before the record is looked up, so a button without one is enabled too. It still gets
    // no touches until initUserInfo schedules setupButton.
    setEnabled(true);
    setSwallowsTouches(true);
    const LHButton* record = recordOf<LHButton>();
    if (!record) {
        FQLogMissingRecord("FQButton", LHButton::kClassName, uniqueName());
        eng::log("Or setup parameters and call initUserInfo");
        return;
    }
    enableEffect = FQRecordChoice(record->enableEffect, "FQButton", uniqueName(), "EnableEffect");
    downUniqueName = record->downUniqueName;
    downEffect = FQRecordChoice(record->downEffect, "FQButton", uniqueName(), "DownEffect");
    disableUniqueName = record->disableUniqueName;
    disableEffect = FQRecordChoice(record->disableEffect, "FQButton", uniqueName(), "DisableEffect");
    clickedEffect = FQRecordChoice(record->clickedEffect, "FQButton", uniqueName(), "ClickedEffect");
    sfx = record->sfx;
    setSwallowsTouches(true);
    // The second call restarts the idle look, this time with the record's enableEffect instead of
    // the zero set above.
    setEnabled(true);
    schedule(&FQButton::setupButton);
}

void FQButton::initUserInfo() {
    schedule(&FQButton::setupButton);
}

// Runs on each scheduler tick until the loader is known, then unschedules itself so that the
// observers are registered once.
void FQButton::setupButton(float) {
    if (!owningLoader()) return;
    unschedule(&FQButton::setupButton);
    registerTouchBeganObserver(this, &FQButton::btnTouchBegin);
    registerTouchMovedObserver(this, &FQButton::btnTouchMoved);
    registerTouchEndedObserver(this, &FQButton::btnTouchEnded);
    live_ = true;
    // Earlier calls could not find the helper sprites, since setNamedVisible does nothing without
    // a loader.
    hideHelperSprites();
}

void FQButton::setNamedVisible(const std::string& name, bool visible) const {
    if (name.empty() || !owningLoader()) return;
    if (lh::LevelSprite* sprite = owningLoader()->spriteWithUniqueName(name)) sprite->setVisible(visible);
}

void FQButton::hideHelperSprites() const {
    setNamedVisible(downUniqueName, false);
    setNamedVisible(disableUniqueName, false);
}

bool FQButton::guardsAllow() const {
    if (!enabled_ || !isVisible() || buttonClickLock) return false;
    // The layer's guiEnabled flag counts only for a button with a delegate; without one it is not
    // looked at.
    if (delegate_) {
        const FQLayerLHPhysic* layer = FQLayerLHPhysic::layerOf(this);
        if (layer && !layer->guiEnabled) return false;
    }
    return true;
}

void FQButton::btnTouchBegin(lh::TouchInfo*) {
    if (!guardsAllow()) return;
    pressed_ = true;
    showDownEffect();
}

void FQButton::btnTouchMoved(lh::TouchInfo* info) {
    if (!guardsAllow() || !info) return;
    // Acts only when the finger crosses the edge, so a down effect is not restarted by each small
    // move. Sliding off cancels the press and sliding back on renews it.
    const bool on = isTouchedAtPoint(info->point);
    if (on && !pressed_) {
        showDownEffect();
        pressed_ = true;
    } else if (!on && pressed_) {
        showEnableEffect();
        pressed_ = false;
    }
}

void FQButton::btnTouchEnded(lh::TouchInfo* info) {
    if (!guardsAllow() || !info) return;
    if (isTouchedAtPoint(info->point)) {
        eng::registerSingletonReset(&FQButton::clearLock);
        // The lock and its owner mark must be set before showClickedEffect. A click without an
        // animation calls buttonClicked straight from there, and a lock set afterwards would stay
        // on.
        buttonClickLock = true;
        clicking_ = true;
        if (!sfx.empty()) FQMusicBox::sharedEngine()->playEffect(sfx);
        showClickedEffect();
    } else {
        showEnableEffect();
        pressed_ = false;
    }
}

void FQButton::buttonClicked() {
    // The delegate may take the button out of the scene.
    eng::RefPtr<FQButton> keep(this);
    // Cleared before showEnableEffect, whose resetEffect would otherwise take the finished
    // animation for an interrupted one and free the lock early. The lock thus stays held while the
    // delegate runs.
    clickAnimating_ = false;
    pressed_ = false;
    showEnableEffect();
    if (delegate_) delegate_->FQButtonClickedForUniqueName(uniqueName());
    clicking_ = false;
    buttonClickLock = false;
}

// On a visible button, a call during a click animation stops it through resetEffect: the lock is
// freed and the delegate is not told of that click.
void FQButton::setEnabled(bool flag) {
    enabled_ = flag;
    if (flag) {
        showEnableEffect();
    } else {
        showDisableEffect();
    }
}

void FQButton::resetEffect() {
    // Stopping a click animation drops its report; the lock must not outlive it.
    if (clickAnimating_) {
        clickAnimating_ = false;
        releaseLock();
    }
    // Actions stop before the values are put back, otherwise a running one would overwrite them on
    // its next step.
    stopAllActions();
    setVisible(true);
    setOpacity(restOpacity_);
    setColor(eng::colors::white);
    setScale(restScaleX_, restScaleY_);
    setRotation(0);
}

void FQButton::showEnableEffect() {
    // A button hidden by kClickHide stays hidden, because buttonClicked comes through here and
    // resetEffect would show it again.
    if (!isVisible()) return;
    resetEffect();
    hideHelperSprites();
    const float sx = restScaleX_;
    const float sy = restScaleY_;
    eng::ActionInterval* cycle = nullptr;
    switch (enableEffect) {
    case kIdleSquash:
        cycle = eng::Sequence::create(
            {eng::EaseSineInOut::create(eng::ScaleTo::create(1.2f, sx * 1.02f, sy * 0.98f)),
             eng::EaseSineInOut::create(eng::ScaleTo::create(1.2f, sx * 0.98f, sy * 1.02f))});
        break;
    case kIdleHop:
        cycle =
            eng::Sequence::create({eng::EaseSineOut::create(eng::MoveBy::create(0.3f, FQdistWH(0, 15))),
                                   eng::EaseBounceOut::create(eng::MoveBy::create(1.0f, FQdistWH(0, -15)))});
        break;
    case kIdleBreathe: {
        // Picked once per start and used for both halves, so a lap takes about two seconds and
        // neighbouring buttons drift out of step.
        const float d = FQMath::RandomFloatStartAtendAt(0.96f, 1.04f);
        cycle = eng::Sequence::create({eng::Spawn::create({eng::ScaleTo::create(d, sx * 1.02f, sy * 0.98f),
                                                           eng::MoveBy::create(d, FQdistWH(0, -2))}),
                                       eng::Spawn::create({eng::ScaleTo::create(d, sx * 0.98f, sy * 1.02f),
                                                           eng::MoveBy::create(d, FQdistWH(0, 2))})});
        break;
    }
    case kIdleShiver: {
        // The four unit steps trace a small square and add up to zero, so the button does not
        // wander however long it repeats. The other list goes round the opposite way.
        std::vector<eng::Vec2> moves{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        if (!FQMath::RandomBoolean()) moves = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        std::vector<eng::FiniteTimeAction*> steps;
        for (eng::Vec2 move : moves)
            steps.push_back(
                eng::MoveBy::create(FQMath::RandomFloatStartAtendAt(0.09f, 0.11f), FQdistWH(move.x, move.y)));
        cycle = eng::Sequence::create(steps);
        break;
    }
    default:
        break;
    }
    if (cycle) runAction(eng::RepeatForever::create(cycle));
}

void FQButton::showDownEffect() {
    if (!isVisible()) return;
    resetEffect();
    if (!downUniqueName.empty()) {
        // Made transparent rather than invisible: guardsAllow turns away touches on an invisible
        // button, so the release would be lost and the click with it.
        setOpacity(0);
        setNamedVisible(downUniqueName, true);
    }
    setNamedVisible(disableUniqueName, false);
    const float sx = restScaleX_;
    const float sy = restScaleY_;
    switch (downEffect) {
    case kDownGray:
        setColor(kGray);
        break;
    case kDownTransparent:
        setOpacity(0);
        break;
    case kDownShrink:
        runAction(eng::ScaleTo::create(0.05f, sx * 0.95f, sy * 0.95f));
        break;
    case kDownGrayShrink:
        setColor(kGray);
        runAction(eng::ScaleTo::create(0.05f, sx * 0.95f, sy * 0.95f));
        break;
    case kDownFlip:
        // Turned half round its horizontal axis: the picture upside down in a flat world.
        setScale(sx, -sy);
        break;
    default:
        break;
    }
}

void FQButton::showDisableEffect() {
    if (!isVisible()) return;
    resetEffect();
    setNamedVisible(downUniqueName, false);
    setNamedVisible(disableUniqueName, true);
    // Comes after resetEffect, which makes the button visible and white again.
    if (disableEffect == kDisableHide) {
        setVisible(false);
    } else if (disableEffect == kDisableGray) {
        setColor(kGray);
    }
}

void FQButton::showClickedEffect() {
    if (!isVisible()) return;
    resetEffect();
    hideHelperSprites();
    const float sx = restScaleX_;
    const float sy = restScaleY_;
    eng::FiniteTimeAction* animation = nullptr;
    switch (clickedEffect) {
    case kClickNone:
        break;
    case kClickHide:
        setVisible(false);
        break;
    case kClickGray:
        setColor(kGray);
        break;
    case kClickJelly:
        animation = eng::Sequence::create(
            {eng::ScaleTo::create(0.05f, sx * 1.2f, sy * 0.8f),
             eng::ScaleTo::create(0.1f, sx * 0.8f, sy * 1.2f), eng::ScaleTo::create(0.025f, sx, sy),
             eng::ScaleTo::create(0.05f, sx * 1.1f, sy * 0.9f),
             eng::ScaleTo::create(0.1f, sx * 0.9f, sy * 1.1f), eng::ScaleTo::create(0.025f, sx, sy)});
        break;
    case kClickBlink:
        animation = eng::Repeat::create(
            eng::Sequence::create({eng::FadeOut::create(0.1f), eng::FadeIn::create(0.1f)}), 3);
        break;
    // The moves cancel out: from 0 to -3, then 3, -3, 3, -3 and back to 0, one second in all.
    case kClickBob:
        animation = eng::Sequence::create(
            {eng::MoveBy::create(0.1f, {0, -3}),
             eng::Repeat::create(eng::Sequence::create(
                                     {eng::MoveBy::create(0.2f, {0, 6}), eng::MoveBy::create(0.2f, {0, -6})}),
                                 2),
             eng::MoveBy::create(0.1f, {0, 3})});
        break;
    // Swings from -5 to 5 degrees and back twice, then turns to exactly 0, in half a second.
    case kClickWobble:
        animation = eng::Sequence::create(
            {eng::RotateBy::create(0.05f, -5),
             eng::Repeat::create(
                 eng::Sequence::create({eng::RotateBy::create(0.1f, 10), eng::RotateBy::create(0.1f, -10)}),
                 2),
             eng::RotateTo::create(0.05f, 0)});
        break;
    case kClickPop:
        animation = eng::Sequence::create(
            {eng::ScaleTo::create(0.2f, sx * 1.1f, sy * 1.1f), eng::ScaleTo::create(0.1f, sx, sy)});
        break;
    // An unlisted value such as 7 leaves animation null, so buttonClicked runs at once below.
    default:
        // A bad document must not freeze the screen: the click is still reported.
        eng::logWarning("FQButton: undefined button clicked effect.");
        break;
    }
    if (animation) {
        // The report is the last step of the sequence, so the delegate hears of the click only
        // when the animation has played out. The flag is set after the resetEffect above, which
        // would otherwise release the lock.
        runAction(eng::Sequence::create({animation, eng::CallFunc::create(this, &FQButton::buttonClicked)}));
        clickAnimating_ = true;
    } else {
        buttonClicked();
    }
}
