// The base of every screen: a layer that loads one level document into itself in four steps,
// steps a physics world at 60 Hz and receives every widget's notifications.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "FQFramework.x9/ui/FQButtonDelegate.h"
#include "FQFramework.x9/ui/FQItemCounterDelegate.h"
#include "FQFramework.x9/ui/FQProgressBarDelegate.h"
#include "FQFramework.x9/ui/FQProgressMeterDelegate.h"
#include "FQFramework.x9/ui/FQProgressRadialDelegate.h"
#include "FQFramework.x9/ui/FQProgressTimerDelegate.h"
#include "FQFramework.x9/ui/FQScoreCounterDelegate.h"
#include "FQFramework.x9/ui/FQSlideBarDelegate.h"
#include "FQFramework.x9/ui/FQSwitchButtonDelegate.h"
#include "FQFramework.x9/ui/FQTableViewDelegate.h"
#include "engine/Layer.h"
#include "leveldoc/LevelLoader.h"

class FQLayerLHPhysic : public eng::Layer,
                        private FQButtonDelegate,
                        private FQScoreCounterDelegate,
                        private FQSlideBarDelegate,
                        private FQSwitchButtonDelegate,
                        private FQProgressTimerDelegate,
                        private FQProgressBarDelegate,
                        private FQTableViewDelegate,
                        private FQProgressMeterDelegate,
                        private FQProgressRadialDelegate,
                        private FQItemCounterDelegate {
public:
    static constexpr int kMaxPhysicsSubSteps = 25;
    // The lengths of the world steps one tick of dt seconds makes.
    static std::vector<float> physicsSubSteps(float dt);

    // The nearest layer of this kind above `node` (the layer that loaded its document); widgets
    // read its `guiEnabled` through it, since the delegate interfaces are private bases.
    static FQLayerLHPhysic* layerOf(const eng::Node* node);

    bool init() override;

    virtual void lhStep1LoadLevel(const std::string& name);
    virtual void lhStep2RegisterCustomSpriteClass();
    virtual void lhStep3LoadObjects();
    virtual void lhStep4SetupCollisionsAndEvents();
    virtual void gameWillPause();
    virtual void gameWillResume();
    void FQButtonClickedForUniqueName(const std::string&) override {}
    void FQScoreCounterValueChanged(long, const std::string&) override {}
    void FQSlideBarValueChanged(float, const std::string&) override {}
    void FQSwitchButtonValueChanged(bool, const std::string&) override {}
    void FQProgressTimerValueChanged(float, const std::string&) override {}
    void FQProgressBarValueChanged(float, const std::string&) override {}
    void FQProgressMeterValueChanged(float, const std::string&) override {}
    void FQProgressRadialValueChanged(float, const std::string&) override {}
    void FQTableViewButton(const std::string&, int, const std::string&, const std::string&) override {}
    void FQTableViewMovementW(float, float, float) override {}
    void FQTableViewMovementH(float, float, float) override {}
    void FQItemCounterValueChanged(long, const std::string&) override {}
    // Lifts the named sprites (and their bodies) by 44 x factor points on a tall design.
    virtual void moveLHSpritesVerticalForAspectSixteenNine(const std::vector<std::string>& names,
                                                           float factor);
    virtual void FQguiEnable() { guiEnabled = true; }
    virtual void FQguiDisable() { guiEnabled = false; }

    // Each list ends at its end or at its first empty name. Hidden sprites are parked 4000 points
    // down and left, so hiding or showing twice does nothing more.
    void FQShowUIElements(const std::vector<std::string>& names);
    void FQHideUIElements(const std::vector<std::string>& names);
    void FQShowUIElement(const std::string& name) { FQShowUIElements({name}); }
    void FQHideUIElement(const std::string& name) { FQHideUIElements({name}); }

    void onExit() override;
    ~FQLayerLHPhysic() override;

    eng::RefPtr<lh::LevelLoader> loader;
    std::string levelName;
    bool guiEnabled = false;
    std::unique_ptr<b2World> world;

protected:
    FQLayerLHPhysic() = default;
    // Runs after each world step.
    virtual void afterStep() {}
    void physicsTick(float dt);

private:
    void connectWidgets();
};
