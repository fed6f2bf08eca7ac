// The first scene: preloads the effects of play one step per frame while the bar fills, then
// fades over to the main menu.
#pragma once

#include <functional>

#include "FQFramework.x9/layer/FQLayer.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "engine/Scene.h"

class Loading : public FQLayer {
public:
    static eng::Scene* scene();
    // What `loadMainMenu` shows instead of the title screen (tests, tools); empty: the title.
    static void setNextSceneFactory(std::function<eng::Scene*()> factory);
    // A browser lets no sound start before the player's first tap: there the loading scene asks
    // for one, once loaded, before it fades out.
    static void setWaitsForTap(bool waits);

    bool init() override;
    void loadResources(float dt);
    void loadMainMenu();
    bool onTouchBegan(eng::Touch* touch) override;

    FQProgressBar* loadingBar() const { return loadingBar_; }
    int step() const { return step_; }

private:
    friend class FQLayer;
    Loading() = default;
    FQProgressBar* loadingBar_ = nullptr;
    int32_t step_ = 0;
    bool tapped_ = false;
    eng::Node* tapLine_ = nullptr;
};
