/*
 * Shows a random character with a speech bubble from a loaded document and takes both away again.
 * _initWithTarget stores the options, settles random styles, starts the lifetime timer and builds
 * the content. The timer and a closing touch both lead to removeBuddy, which starts the exit once
 * and lets the layer remove itself. The bubble's start depends on the entrance style, because it
 * waits for the character to arrive.
 */
#include "FQFramework.x9/effects/FQBuddy.h"

#include <cstdio>

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "leveldoc/LevelSprite.h"

namespace {

constexpr float kBubblePopTime = 0.25f;
constexpr float kBubbleShrinkTime = 0.1f;
constexpr int kPhraseZOrder = 10;
// Both distances go through FQdistWH before use. They exceed the design area, which is 480 high
// and 320 wide.
constexpr float kFallDistance = 600;
constexpr float kSlideDistance = 400;

// Zero is the random value of both style enums and 1 to 4 are their real styles, so one draw
// serves both. Other values pass through and meet the default branches later.
int drawStyle(int style) {
    return style == 0 ? FQMath::RandomIntStartAtendAt(1, 4) : style;
}

} // namespace

FQBuddy* FQBuddy::initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, int variant,
                                 float lifetime, bool touchCloses, bool passTouches, eng::Vec2 offset,
                                 FQBuddyStyleIn in, FQBuddyStyleOut out) {
    return eng::createAutoreleased(new FQBuddy, [&](FQBuddy* buddy) {
        return buddy->_initWithTarget(target, selector, say, variant, lifetime, touchCloses, passTouches,
                                      offset, in, out);
    });
}

FQBuddy* FQBuddy::initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, float lifetime,
                                 bool touchCloses, bool passTouches) {
    return initWithTarget(target, selector, say, 1, lifetime, touchCloses, passTouches, eng::Vec2(),
                          BUDDY_IN_APPEAR, BUDDY_OUT_HIDE);
}

// The lists stand in the order of FQBuddySay, so a new value needs its list at the same place:
// BUDDY_SAY_TRY_AGAIN is 4 and reads index 3. Both vectors are static, which keeps the returned
// reference valid after the call.
const std::vector<std::string>& FQBuddy::phrasesFor(int say) {
    static const std::vector<std::string> none;
    static const std::vector<std::vector<std::string>> phrases = {
        {"Welcome", "Nice to\nsee you", "Hey!", "Hi", "Good day", "Greeting"},
        {"Good Luck!", "Ready!", "Have Fun!"},
        {"Great game", "Nice work!", "You've done great!"},
        {"Let's try\nagain", "That was a\nnew record"},
    };
    if (say < BUDDY_SAY_GREETING || say > BUDDY_SAY_TRY_AGAIN) return none;
    return phrases[static_cast<std::size_t>(say - BUDDY_SAY_GREETING)];
}

bool FQBuddy::_initWithTarget(eng::Ref* target, Callback selector, FQBuddySay say, int variant,
                              float lifetime, bool touchCloses, bool passTouches, eng::Vec2 offset,
                              FQBuddyStyleIn in, FQBuddyStyleOut out) {
    if (!FQLayer::init()) return true;
    target_ = target;
    selector_ = selector;
    say_ = say;
    variant_ = variant;
    touchCloses_ = touchCloses;
    passTouches_ = passTouches;
    lifetime_ = lifetime;
    offset_ = offset;
    styleIn_ = static_cast<FQBuddyStyleIn>(drawStyle(in));
    styleOut_ = static_cast<FQBuddyStyleOut>(drawStyle(out));
    // Registered whether or not a touch closes it: the buddy sits above the screen's widgets and
    // either keeps its touches or lets them through.
    setTouchMode(kTouchPriority, !passTouches_);
    setTouchEnabled(true);
    // A lifetime of 0 or less starts no timer; the buddy then stays until a touch or another
    // caller closes it.
    if (lifetime_ > 0) scheduleOnce(&FQBuddy::removeBuddy, lifetime_);
    setupBuddy();
    return true;
}

void FQBuddy::setupBuddy() {
    // The steps run in the order of their numbers, and sprites are looked up by name only after
    // the objects are loaded.
    lhStep1LoadLevel(kDocument);
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();

    char name[32];
    // The longest name, with one digit for the character, takes 13 characters and the closing
    // zero, well within the 32 bytes. A higher kCharacters also needs matching sprites in the
    // document.
    std::snprintf(name, sizeof name, kCharacterFormat, FQMath::RandomIntStartAtendAt(1, kCharacters));
    character_ = loader->spriteWithUniqueName(name);
    if (!character_) {
        eng::logWarning("FQBuddy: uniqueName %s not found", name);
    } else {
        character_->setPosition(character_->position() + FQdistp(offset_));
        character_->setVisible(true);
        enterCharacter();
    }

    bubble_ = loader->spriteWithUniqueName(kBubble);
    if (!bubble_) {
        eng::logWarning("FQBuddy: uniqueName %s not found", kBubble);
        return;
    }
    popUpBubble();
    const std::vector<std::string>& phrases = phrasesFor(say_);
    if (phrases.empty()) return;
    // Stored before the label is made, so phrase() reports the drawn text even when the font gives
    // no label.
    phrase_ = phrases[static_cast<std::size_t>(
        FQMath::RandomIntStartAtendAt(0, static_cast<int>(phrases.size()) - 1))];
    eng::LabelBMFont* label = eng::LabelBMFont::create(phrase_, kFont, 0, eng::TextAlignment::Center);
    if (!label) return;
    const eng::Size size = bubble_->contentSize();
    label->setPosition(0.5f * size.width, 0.53f * size.height);
    label->setScale(FQFontScaleBM(0.9f));
    // As a child of the bubble the label grows and shrinks with it and needs no actions of its
    // own.
    bubble_->addChild(label, kPhraseZOrder);
}

// Each moving entrance shifts the character away and then moves it by the opposite amount, so it
// ends exactly where the offset put it. A style without a case leaves it there from the start.
void FQBuddy::enterCharacter() {
    switch (styleIn_) {
    case BUDDY_IN_FROM_BELOW:
        // Placed by a distance, not a screen point, so it lands on its document place on a tall
        // screen too.
        character_->setPosition(character_->position() + FQdistWH(0, -kFallDistance));
        character_->runAction(
            eng::EaseBackOut::create(eng::MoveBy::create(kEnterTime, FQdistWH(0, kFallDistance))));
        break;
    case BUDDY_IN_FROM_RIGHT:
        character_->setPosition(character_->position() + FQdistWH(kSlideDistance, 0));
        character_->runAction(
            eng::EaseBackOut::create(eng::MoveBy::create(kEnterTime, FQdistWH(-kSlideDistance, 0))));
        break;
    case BUDDY_IN_FADE:
        character_->setOpacity(0);
        character_->runAction(eng::FadeIn::create(kEnterTime));
        break;
    default:
        break;
    }
}

// Moving the anchor from the centre to the corner would shift the picture, so the position moves
// by half the scaled size. At scale 1, a bubble of 100 by 60 moves by (50, -30). This has to
// happen before the scale is set to 0, which would make the shift 0.
void FQBuddy::popUpBubble() {
    bubble_->setPosition(bubble_->position() + FQdistp(offset_));
    bubble_->setVisible(true);
    // Grows out of its lower right corner, where the tail points at the character.
    bubble_->setAnchorPoint({1, 0});
    const eng::Size size = bubble_->contentSize();
    bubble_->setPosition(bubble_->position() +
                         eng::Vec2(size.width * bubble_->scaleX() / 2, -size.height * bubble_->scaleY() / 2));
    bubble_->setScale(0);
    // Any entrance other than BUDDY_IN_APPEAR takes kEnterTime, so the bubble opens 0.7 seconds
    // later, when the character has arrived.
    const float delay = styleIn_ == BUDDY_IN_APPEAR ? 0 : kEnterTime;
    bubble_->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay),
                               eng::EaseBackOut::create(eng::ScaleTo::create(kBubblePopTime, FQscale(1)))}));
}

// Tells the target first, then replaces the lifetime timer with a removal on the next frame. The
// handler is called only if both the target and the method are set.
void FQBuddy::closeBuddyWithFQButton(const std::string& text) {
    if (target_ && selector_) (target_->*selector_)(text);
    unschedule(&FQBuddy::removeBuddy);
    scheduleOnce(&FQBuddy::removeBuddy, 0);
}

bool FQBuddy::isTouchForMe(eng::Vec2) const {
    return touchCloses_ ? true : passTouches_;
}

// The timer, a touch and outside callers can all get here, and touches still arrive during the
// exit; leaving_ keeps a second call from restarting it.
void FQBuddy::removeBuddy(float) {
    if (leaving_) return;
    leaving_ = true;
    if (character_) {
        // An entrance still running would pull against the exit. For the bubble, stopping also
        // cancels a growth that is still waiting for its delay.
        character_->stopAllActions();
        switch (styleOut_) {
        case BUDDY_OUT_HIDE:
            character_->setVisible(false);
            break;
        case BUDDY_OUT_DOWN:
            character_->runAction(eng::MoveBy::create(kLeaveTime, FQdistWH(0, -kFallDistance)));
            break;
        case BUDDY_OUT_RIGHT:
            character_->runAction(eng::MoveBy::create(kLeaveTime, FQdistWH(kSlideDistance, 0)));
            break;
        default:
            character_->runAction(eng::FadeOut::create(kLeaveTime));
            break;
        }
    }
    if (bubble_) {
        bubble_->stopAllActions();
        bubble_->runAction(eng::ScaleTo::create(kBubbleShrinkTime, 0));
    }
    // kRemoveDelay is 0.7 seconds, longer than the 0.5 of the character's exit and the 0.1 of the
    // bubble's, so both finish before the layer goes.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kRemoveDelay), FQRemoveFromParentAndCleanUp::action()}));
}

// Closing and keeping the touch are separate choices: with both flags set, the touch closes the
// buddy and still reaches what lies below.
bool FQBuddy::onTouchBegan(eng::Touch*) {
    if (touchCloses_) closeBuddyWithFQButton({});
    return !passTouches_;
}
