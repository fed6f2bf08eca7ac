// The layer every scene and dialog derives from: the document layer with the back key on and a
// few conversions between window points and the 320 x 480 design.
#pragma once

#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
#include "engine/Geometry.h"

class FQLayer : public FQLayerLHPhysic {
public:
    // Two-phase creation for any layer class with a default constructor.
    template <class T = FQLayer> static T* create() {
        return eng::createAutoreleased(new T, [](T* layer) { return layer->init(); });
    }

    bool init() override;

    eng::Vec2 scaledPointFromActualPoint(eng::Vec2 point) const;
    eng::Vec2 actualPointFromScaledPoint(eng::Vec2 point) const;

    eng::Size winSize;
    eng::Size winSizeCopy;
    eng::Vec2 origin;
    eng::Vec2 pixelScale;
    float minPixelScale = 1;
    float designScaleX = 1;
    float designScaleY = 1;
    float minDesignScale = 1;

protected:
    FQLayer() = default;
};
