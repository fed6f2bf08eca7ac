/*
 * Owns the single director and the change from one scene to the next. A scene request only fills
 * next_, and the frame loop carries it out in swapScene before input, updates and drawing. The
 * instance is made on first use, and teardown runs the scene's exit calls while the instance can
 * still be reached.
 */
#include "engine/Director.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Singletons.h"

namespace eng {
namespace {
Director*& instance() {
    static Director* current = nullptr;
    return current;
}
} // namespace

Director* Director::getInstance() {
    if (!instance()) {
        instance() = new Director();
        registerSingletonReset(&Director::destroyInstance);
    }
    return instance();
}

bool Director::hasInstance() {
    return instance() != nullptr;
}

void Director::destroyInstance() {
    Director* director = instance();
    if (!director) return;
    // Scenes leave while the director still exists, so their nodes can unschedule themselves.
    if (director->running_) {
        director->running_->onExitTransitionDidStart();
        director->running_->onExit();
        director->running_->cleanup();
    }
    // Scenes, actions and pooled objects go before the instance pointer is cleared, so code run by
    // their destruction still finds this director.
    director->running_.reset();
    director->next_.reset();
    director->actionManager_.removeAllActions();
    AutoreleasePool::shared().drain();
    instance() = nullptr;
    delete director;
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    ENG_ASSERT(scene, "runWithScene: scene must not be null");
    ENG_ASSERT(!running_, "runWithScene: a scene is already running");
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    ENG_ASSERT(scene, "replaceScene: scene must not be null");
    // A second request before the swap replaces the first, whose scene is never entered.
    next_ = scene;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
}

AffineTransform Director::designToFrameTransform() const {
    AffineTransform t;
    // With the default sizes this is 640 / 320 = 2 across and 960 / 480 = 2 up. A design size of
    // zero keeps the scale at 1 and avoids the division.
    t.a = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
    t.d = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
    return t;
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

void Director::purgeCachedData() {
    for (auto& purge : purgers_)
        purge();
}

void Director::swapScene() {
    // Keeps the old scene alive through its exit calls once running_ points to the new one.
    RefPtr<Scene> leaving = running_;
    running_ = next_;
    // Cleared before the scene callbacks, so a replaceScene made inside them survives for the next
    // frame.
    next_.reset();
    if (leaving) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
    }
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    if (ended_) return;
    if (animating_) {
        if (next_) swapScene();
        touchDispatcher_.dispatchQueued();
        deviceInput_.dispatchQueued();
        if (!paused_) {
            scheduler_.update(dt);
            actionManager_.update(dt);
        }
        if (renderer_ && running_) {
            renderer_->beginFrame(designToFrameTransform(), frameSize_);
            running_->visit(*renderer_, AffineTransform::identity());
            renderer_->endFrame();
        }
        ++frames_;
    }
    // Runs for a stopped director too, so autoreleased objects do not pile up in the background.
    AutoreleasePool::shared().drain();
}

} // namespace eng
