/*
 * Takes a layer through entrance, closing and removal, and pauses its owner from set-up until
 * removal. The count of open dialogs is shared by all of them and sets each one's touch priority
 * when it registers. playStyleIn belongs after the dialog has a parent, because the background
 * moves into a layer beside it. A close with a known style plays its exit first and then goes
 * through the plain closeDialogWithFQButton, which tells the owner and schedules removeDialog. The
 * destructor gives back the touch registration and the count.
 */
#include "FQFramework.x9/dialog/FQDialog.h"

#include <cmath>

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Director.h"
#include "engine/Eases.h"
#include "engine/Log.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr float kStyleOutDuration = 0.5f;
constexpr float kStyleOutToBottomDuration = 0.6f;
constexpr float kBackgroundFade = 0.5f;
constexpr float kSwingDegrees = 30;

// Dialogs open at once, each over the ones before it.
int openDialogs = 0;

eng::Size screenSize() {
    return FQUtil::sharedManager()->screenSize;
}

} // namespace

// registered_ is still false when the layer's own init failed, so a dialog that never registered
// leaves the dispatcher and the count untouched.
FQDialog::~FQDialog() {
    if (registered_) {
        eng::Director::getInstance()->touchDispatcher().removeDelegate(this);
        --openDialogs;
    }
}

// Lower priorities are asked first. The first dialog gets -2 and its sprites -3; a second one over
// it gets -4 and -5, so even its background area comes before the first one's buttons. The step of
// two leaves room for the sprites.
bool FQDialog::_initWithTarget(FQLayerLHPhysic* target, Selector selector) {
    if (!FQLayer::init()) return false;
    target_ = target;
    selector_ = std::move(selector);
    if (target_) target_->gameWillPause();
    // The dispatcher keeps equal priorities in arrival order, so the dialog goes below every
    // handler of the scenes and dialogs it covers, and its own sprites below itself.
    dialogPriority_ = kTouchPriority - 2 * (openDialogs + 1);
    ++openDialogs;
    registered_ = true;
    setTouchEnabled(true);
    eng::Director::getInstance()->touchDispatcher().addTargetedDelegate(this, dialogPriority_, true);
    backgroundLayer_.reset();
    background_.reset();
    // Runs after the priority is fixed, and before raiseOwnSprites, which needs the loader that
    // the content normally brings.
    setupDialog();
    raiseOwnSprites();
    return true;
}

void FQDialog::raiseOwnSprites() {
    if (!loader) return;
    for (const auto& sprite : loader->allSprites())
        sprite->setTouchPriority(contentTouchPriority());
}

bool FQDialog::onTouchBegan(eng::Touch* touch) {
    return isTouchForMe(touch->location());
}

// Without a parent the background stays inside the dialog and moves with it, but the entrance
// still plays. A style outside the enum shows the dialog in place, and the buttons still come on
// after kStyleInDuration.
void FQDialog::playStyleIn(FQDialogStyleIn style) {
    eng::Node* owner = parent();
    if (!owner) eng::logWarning("Add Dialog %s to it's parent before calling playStyleIn", levelName.c_str());
    raiseOwnSprites();
    FQguiDisable();
    background_ = loader ? loader->spriteWithUniqueName("bg") : nullptr;
    if (background_ && owner) {
        backgroundLayer_ = eng::Layer::create();
        owner->addChild(backgroundLayer_, zOrder() - 1);
        // The document's own opacity is the end of the fade, so it is read before being set to 0.
        // A background drawn at 128 fades from 0 to 128, not to 255.
        const uint8_t shown = background_->opacity();
        background_->setOpacity(0);
        // Out of the dialog, so the background stays put while the dialog moves.
        const eng::Vec2 world = background_->parent()->convertToWorldSpace(background_->position());
        // The world position was taken first because it needs the old parent. background_ holds a
        // reference, which keeps the sprite alive between its two parents.
        background_->removeFromParentAndCleanup(false);
        background_->setPosition(backgroundLayer_->convertToNodeSpace(world));
        backgroundLayer_->addChild(background_);
        background_->runAction(eng::FadeTo::create(kBackgroundFade, shown));
    }

    const eng::Vec2 placed = position();
    const eng::Size screen = screenSize();
    eng::ActionInterval* entrance = nullptr;
    // Jumps to the start at once and returns the move back to where the dialog was placed. Placed
    // at (160, 240) on a screen 480 high, the entrance from below starts at (160, -240).
    auto moveBackFrom = [&](eng::Vec2 start) {
        setPosition(start);
        return eng::EaseBackOut::create(eng::MoveTo::create(kStyleInDuration, placed));
    };
    switch (style) {
    case FQDialogStyleInFromBottom:
        entrance = moveBackFrom(placed - eng::Vec2(0, screen.height));
        break;
    case FQDialogStyleInFromTop:
        entrance = moveBackFrom(placed + eng::Vec2(0, screen.height));
        break;
    case FQDialogStyleInFromLeft:
        entrance = moveBackFrom(placed - eng::Vec2(screen.width, 0));
        break;
    case FQDialogStyleInFromRight:
        entrance = moveBackFrom(placed + eng::Vec2(screen.width, 0));
        break;
    case FQDialogStyleInScale: {
        // Both factors are read before the scale becomes 0, so a dialog with unequal scales gets
        // them back.
        const float sx = scaleX();
        const float sy = scaleY();
        setScale(0);
        entrance = eng::EaseBackOut::create(eng::ScaleTo::create(kStyleInDuration, sx, sy));
        break;
    }
    case FQDialogStyleInSwing:
        setPosition(placed + eng::Vec2(screen.width, 0));
        setRotation(kSwingDegrees);
        entrance = eng::Spawn::create(
            {eng::MoveTo::create(kStyleInDuration, placed), eng::RotateTo::create(kStyleInDuration, 0)});
        break;
    default:
        break;
    }
    if (entrance) runAction(entrance);
    scheduleOnce(&FQDialog::enableGuiTick, kStyleInDuration);
}

void FQDialog::enableGuiTick(float) {
    FQguiEnable();
}

// The owner's handler runs inside this call and may drop the dialog, hence the extra reference. A
// pending enableGuiTick is cancelled so that closing during the entrance does not switch the
// buttons on again. Unscheduling before scheduling leaves one removal after repeated calls.
void FQDialog::closeDialogWithFQButton(const std::string& name) {
    eng::RefPtr<FQDialog> keep(this);
    unschedule(&FQDialog::enableGuiTick);
    FQguiDisable();
    if (target_ && selector_) selector_(name);
    unschedule(&FQDialog::removeDialogTick);
    scheduleOnce(&FQDialog::removeDialogTick, 0);
}

void FQDialog::closeDialogWithFQButton(const std::string& name, FQDialogStyleOut style) {
    closeDialogWithFQButton(name, style, 0);
}

// The owner hears the name only after the exit: a delay of 0.2 with the exit to the bottom takes
// 0.2 + 0.6 = 0.8 seconds. The background starts fading at once, without the delay.
// FQDialogStyleOutNone ignores the delay too.
void FQDialog::closeDialogWithFQButton(const std::string& name, FQDialogStyleOut style, float delay) {
    unschedule(&FQDialog::enableGuiTick);
    FQguiDisable();
    // Written as a negated comparison so that NaN fails it as well as negative numbers; infinity
    // is caught by isfinite.
    if (!(delay >= 0) || !std::isfinite(delay)) {
        eng::logWarning("FQDialog: closing %s with a delay of %g, using 0", levelName.c_str(), delay);
        delay = 0;
    }
    if (backgroundLayer_) {
        if (background_) background_->runAction(eng::FadeTo::create(kBackgroundFade, 0));
        backgroundLayer_->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kBackgroundFade), FQRemoveFromParentAndCleanUp::action()}));
    }
    const eng::Size screen = screenSize();
    eng::FiniteTimeAction* exit = nullptr;
    switch (style) {
    case FQDialogStyleOutNone:
        break;
    case FQDialogStyleOutToTop:
        exit = eng::EaseBackIn::create(eng::MoveBy::create(kStyleOutDuration, {0, screen.height}));
        break;
    case FQDialogStyleOutToBottom:
        exit = eng::EaseBackIn::create(eng::MoveBy::create(kStyleOutToBottomDuration, {0, -screen.height}));
        break;
    case FQDialogStyleOutToLeft:
        exit = eng::EaseBackIn::create(eng::MoveBy::create(kStyleOutDuration, {-screen.width, 0}));
        break;
    case FQDialogStyleOutToRight:
        exit = eng::EaseBackIn::create(eng::MoveBy::create(kStyleOutDuration, {screen.width, 0}));
        break;
    case FQDialogStyleOutScale:
        exit = eng::EaseBackIn::create(eng::ScaleTo::create(kStyleOutDuration, 0));
        break;
    case FQDialogStyleOutSwing:
        exit = eng::Spawn::create({eng::MoveBy::create(kStyleOutDuration, {-screen.width, 0}),
                                   eng::RotateTo::create(kStyleOutDuration, -kSwingDegrees)});
        break;
    default:
        eng::logWarning("FQDialog: unknown style out %d for %s", static_cast<int>(style), levelName.c_str());
        break;
    }
    if (style == FQDialogStyleOutNone) {
        closeDialogWithFQButton(name);
    } else if (exit) {
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay), exit, eng::CallFuncN::create([this, name](eng::Node* node) {
                 closeDialogWithFQButtonAfterStyleOutEffect(node, name);
             })}));
    }
    // The background layer now removes itself at the end of its fade. Letting go of it here keeps
    // removeDialog from cutting that fade short when the dialog goes first.
    backgroundLayer_.reset();
    background_.reset();
}

void FQDialog::closeDialogWithFQButtonAfterStyleOutEffect(eng::Node*, const std::string& name) {
    closeDialogWithFQButton(name);
}

void FQDialog::removeDialogTick(float) {
    removeDialog();
}

// Can be called directly or by the tick, so it cancels a pending tick. The local reference keeps
// the members valid while the parent lets go of the dialog.
void FQDialog::removeDialog() {
    eng::RefPtr<FQDialog> keep(this);
    unschedule(&FQDialog::removeDialogTick);
    if (target_) target_->gameWillResume();
    if (backgroundLayer_) backgroundLayer_->removeFromParentAndCleanup(true);
    backgroundLayer_.reset();
    background_.reset();
    if (loader) loader->removeAllPhysics();
    removeFromParentAndCleanup(true);
}
