// A screen built from a small level document through the layer's four loading steps, which
// writes every widget notification it receives as one line ("click ok", "switch sound 1", ...).
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/layer/FQLayer.h"
#include "common/SceneTest.h"
#include "engine/Scene.h"

namespace rvtest {

class RecordingLayer : public FQLayer {
public:
    void FQButtonClickedForUniqueName(const std::string& name) override;
    void FQSwitchButtonValueChanged(bool status, const std::string& name) override;
    void FQScoreCounterValueChanged(long value, const std::string& name) override;
    void FQItemCounterValueChanged(long value, const std::string& name) override;
    void FQSlideBarValueChanged(float value, const std::string& name) override;
    void FQProgressTimerValueChanged(float value, const std::string& name) override;
    void FQProgressMeterValueChanged(float value, const std::string& name) override;
    void FQProgressRadialValueChanged(float value, const std::string& name) override;
    void FQTableViewButton(const std::string& sprite, int index, const std::string& cell,
                           const std::string& table) override;
    void FQTableViewMovementW(float x, float width, float tableWidth) override;
    void FQTableViewMovementH(float y, float height, float tableHeight) override;
    void gameWillPause() override;
    void gameWillResume() override;
    // A dialog's close handler.
    void dialogClosed(const std::string& name);

    std::vector<std::string> events;
};

class WidgetScreenTest : public SceneTest {
protected:
    // `sprites`: the JSON objects of the MAIN_LAYER's children, comma-separated. Returns the
    // document's path without its extension, as the layer's first loading step takes it.
    std::string writeDocument(const std::string& name, const std::string& sprites) const;
    RecordingLayer* load(const std::string& sprites, const std::string& name = "screen");
    template <class W = lh::LevelSprite> W* sprite(const std::string& name) const {
        return dynamic_cast<W*>(screen->loader->spriteWithUniqueName(name));
    }
    // The centre of a sprite, in world points.
    eng::Vec2 centreOf(const std::string& name) const;
    // The sound effects asked for since the last call.
    std::vector<std::string> takeSounds();

    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<RecordingLayer> screen;

private:
    std::size_t soundsSeen_ = 0;
};

} // namespace rvtest
