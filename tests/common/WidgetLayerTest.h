// A scene fixture that loads a document of widgets through the layer's four loading steps, so the
// widgets are built by tag and connected to a layer that records what they report.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/layer/FQLayer.h"
#include "common/SceneTest.h"

namespace rvtest {

class RecordingLayer : public FQLayer {
public:
    struct Report {
        float value;
        std::string name;
    };
    struct TableButton {
        std::string sprite;
        int index;
        std::string cell;
        std::string table;
    };
    struct Movement {
        float offset;
        float container;
        float table;
    };

    void FQSlideBarValueChanged(float value, const std::string& name) override {
        slideBar.push_back({value, name});
    }
    void FQProgressTimerValueChanged(float value, const std::string& name) override {
        timer.push_back({value, name});
    }
    void FQProgressMeterValueChanged(float value, const std::string& name) override {
        meter.push_back({value, name});
    }
    void FQProgressRadialValueChanged(float value, const std::string& name) override {
        radial.push_back({value, name});
    }
    void FQTableViewButton(const std::string& sprite, int index, const std::string& cell,
                           const std::string& table) override {
        tableButtons.push_back({sprite, index, cell, table});
    }
    void FQTableViewMovementW(float x, float width, float tableWidth) override {
        movementW.push_back({x, width, tableWidth});
    }
    void FQTableViewMovementH(float y, float height, float tableHeight) override {
        movementH.push_back({y, height, tableHeight});
    }

    std::vector<Report> slideBar, timer, meter, radial;
    std::vector<TableButton> tableButtons;
    std::vector<Movement> movementW, movementH;
};

class WidgetLayerTest : public SceneTest {
protected:
    // `children` is the JSON of the main layer's nodes, without the brackets.
    RecordingLayer* load(const std::string& children);
    template <class T> T* widget(const std::string& name) const {
        return dynamic_cast<T*>(layer->loader->spriteWithUniqueName(name));
    }
    const std::vector<eng::NullRenderer::Draw>& draws() const {
        return static_cast<eng::NullRenderer*>(eng::Director::getInstance()->renderer())->draws();
    }

    eng::RefPtr<RecordingLayer> layer;
};

} // namespace rvtest
