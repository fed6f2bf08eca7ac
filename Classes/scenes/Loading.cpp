/*
 * Runs the opening scene and hands over to the next one. `init` loads the document and schedules
 * `loadResources`, which unschedules itself, does one step, moves the bar and schedules itself
 * again. Steps 0 to 9 load, and step 10 starts the fade, whose last action calls `loadMainMenu`.
 * The next scene's factory and the wait for a tap live in function statics, outside the layer, so
 * they can be set before a layer exists.
 */
#include "scenes/Loading.h"

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsVisibility.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "level/GameParams.h"
#include "scenes/MainMenu.h"
#include "social/FQFBUtil.h"

namespace {

constexpr float kStepInterval = 0.01f;
// Steps 0 to 9 add 10 x 0.1 = 1.0, so another loading step needs a smaller share as well as a
// higher `kFadeStep`.
constexpr float kStepShare = 0.1f;
constexpr float kFadeSeconds = 0.6f;
constexpr int32_t kFadeStep = 10;
constexpr const char* kFont = "Comfortaa-Bold.ttf";
constexpr float kTapLineBelowBar = 35;
constexpr int kTapLineZOrder = 10;

// A static inside a function is built on first use, so the setters work even during another file's
// static initialisation.
bool& waitsForTap() {
    static bool waits = false;
    return waits;
}

std::function<eng::Scene*()>& nextSceneFactory() {
    static std::function<eng::Scene*()> factory;
    return factory;
}

// Clears both settings together, whichever setter registered it.
void forgetNextScene() {
    nextSceneFactory() = nullptr;
    waitsForTap() = false;
}

void preload(const std::string& name) {
    FQMusicBox::sharedEngine()->preloadEffect(name);
}

} // namespace

void Loading::setNextSceneFactory(std::function<eng::Scene*()> factory) {
    nextSceneFactory() = std::move(factory);
    eng::registerSingletonReset(&forgetNextScene);
}

void Loading::setWaitsForTap(bool waits) {
    waitsForTap() = waits;
    eng::registerSingletonReset(&forgetNextScene);
}

eng::Scene* Loading::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (Loading* layer = FQLayer::create<Loading>()) scene->addChild(layer);
    return scene;
}

bool Loading::init() {
    if (FQLayer::init()) {
        lhStep1LoadLevel("loading");
        lhStep2RegisterCustomSpriteClass();
        lhStep3LoadObjects();
        lhStep4SetupCollisionsAndEvents();
        loadingBar_ = dynamic_cast<FQProgressBar*>(loader->spriteWithUniqueName("loadingBar"));
        ENG_ASSERT(loadingBar_, "the document \"loading\" needs the progress bar \"loadingBar\"");
        step_ = 0;
        // Touches are switched on here and nowhere else, so the wait has to be chosen before
        // `init`.
        setTouchEnabled(waitsForTap());
        schedule(&Loading::loadResources, kStepInterval);
    }
    showBannerAdJNI(0);
    return true;
}

void Loading::loadResources(float) {
    unschedule(&Loading::loadResources);
    // Step 10 is held, not used up: `step_` stays 10 and the method comes back every 0.01 s until
    // `onTouchBegan` sets `tapped_`. A tap made during the loading steps counts too, and then the
    // line of text is not created.
    if (step_ == kFadeStep && waitsForTap() && !tapped_) {
        if (!tapLine_) {
            tapLine_ =
                eng::LabelTTF::create("Tap to start", kFont, 16, {300, 24}, eng::TextAlignment::Center);
            if (tapLine_) {
                // Under the bar, wherever the design puts it.
                eng::Vec2 at = FQccp(160, 240);
                // The bar's position is in its parent's space; the way through world space gives
                // the same point in this layer, to which the line is added. Without a bar, (160,
                // 240) is used.
                if (loadingBar_ && loadingBar_->parent())
                    at = convertToNodeSpace(
                        loadingBar_->parent()->convertToWorldSpace(loadingBar_->position()));
                tapLine_->setPosition({at.x, at.y - kTapLineBelowBar});
                addChild(tapLine_, kTapLineZOrder);
            }
        }
        schedule(&Loading::loadResources, kStepInterval);
        return;
    }
    // Counted up before the work, so `step()` already gives the next number: during case 3 it
    // returns 4.
    const int32_t current = step_++;
    switch (current) {
    case 0:
        preload("UIClick.mp3");
        break;
    case 1:
        FQFBUtil::sharedManager();
        GameParams::sharedManager();
        break;
    case 2:
        for (int i = 1; i <= 4; ++i)
            preload(FQString::stringWithFormat("BasicMatch-%d.mp3", i));
        break;
    case 3:
        preload("chop.mp3");
        break;
    case 4:
        preload("CantMove.mp3");
        break;
    case 5:
        preload("tileMatch.mp3");
        break;
    case 6:
        preload("tileBomb.mp3");
        break;
    case 7:
        preload("lockBreak.mp3");
        break;
    case 8:
        preload("tileDrop.mp3");
        break;
    case 9:
        preload("placeSticker.mp3");
        break;
    case kFadeStep:
        if (tapLine_) tapLine_->setVisible(false);
        if (lh::LevelSprite* fade = loader ? loader->spriteWithUniqueName("fadeOut") : nullptr) {
            fade->setOpacity(0);
            fade->setVisible(true);
            fade->setPosition(FQccp(160, 240));
            fade->runAction(eng::Sequence::create(
                {eng::FadeIn::create(kFadeSeconds), eng::CallFunc::create(this, &Loading::loadMainMenu)}));
        } else {
            ENG_ASSERT(false, "the document \"loading\" needs the sprite \"fadeOut\"");
            // Without the sprite there is no action to end in the scene change, so it is made
            // directly.
            loadMainMenu();
        }
        break;
    default:
        break;
    }
    if (loadingBar_) loadingBar_->setValue(loadingBar_->targetValue() + kStepShare);
    schedule(&Loading::loadResources, kStepInterval);
}

bool Loading::onTouchBegan(eng::Touch*) {
    tapped_ = true;
    return true;
}

void Loading::loadMainMenu() {
    // The factory is tested first because calling an empty `std::function` throws.
    eng::Scene* next = nextSceneFactory() ? nextSceneFactory()() : MainMenu::scene();
    eng::Director::getInstance()->replaceScene(next);
}
