// Runs one frame at a time: swaps in the scene asked for, delivers queued input, runs the
// scheduler then the actions, draws, and drains the autorelease pool.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/DeviceInput.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace eng {

class Scene;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director* getInstance();
    static bool hasInstance();
    static void destroyInstance();

    void runWithScene(Scene* scene);
    // The running scene is swapped at the start of the next frame: the old scene's exit runs
    // before the new one's enter.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_.get(); }
    Scene* nextScene() const { return next_.get(); }

    // A paused director still draws and takes input but runs no schedules or actions.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // A stopped director draws nothing and runs nothing (the application is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayingStats() const { return displayStats_; }

    // The frame (view) size in device pixels, the design resolution in points and its policy.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    bool hasView() const { return hasView_; }
    void setHasView(bool hasView) { hasView_ = hasView; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designResolutionSize() const { return designSize_; }
    // The design size in points (what scenes lay themselves out in).
    Size winSize() const { return designSize_; }
    Size winSizeInPixels() const {
        return {designSize_.width * contentScale_, designSize_.height * contentScale_};
    }
    // Exact fit shows the whole design area.
    Size visibleSize() const { return designSize_; }
    Vec2 visibleOrigin() const { return {}; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    float contentScaleFactor() const { return contentScale_; }
    // Design points onto frame pixels (both y up).
    AffineTransform designToFrameTransform() const;

    // Drawing happens only with a renderer; tests may run with none.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }

    // Caches (textures, sprite frames) register how to drop what nothing uses any more.
    void addCachePurger(std::function<void()> purge) { purgers_.push_back(std::move(purge)); }
    void purgeCachedData();

    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    DeviceInput& deviceInput() { return deviceInput_; }

    // One frame of dt seconds.
    void mainLoop(float dt);
    unsigned long frameCount() const { return frames_; }

    ~Director();

private:
    Director() = default;
    void swapScene();

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
    bool hasView_ = false;
    double animationInterval_ = 1.0 / 60;
    Size frameSize_{640, 960};
    Size designSize_{320, 480};
    float contentScale_ = 1;
    unsigned long frames_ = 0;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::function<void()>> purgers_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    DeviceInput deviceInput_;
};

} // namespace eng
