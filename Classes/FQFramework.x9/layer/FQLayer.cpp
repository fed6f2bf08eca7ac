/*
 * Measures the window once in init() and converts points between it and the 320 x 480 design with
 * the origin and per-axis scales stored then.
 */
#include "FQFramework.x9/layer/FQLayer.h"

#include <algorithm>

#include "engine/Director.h"

bool FQLayer::init() {
    if (!FQLayerLHPhysic::init()) return false;
    const eng::Director* director = eng::Director::getInstance();
    winSize = director->winSize();
    winSizeCopy = winSize;
    origin = position();
    const float csf = director->contentScaleFactor();
    // Unlike the design scales below, this includes the content scale: a 640 x 960 window at
    // factor 2 gives 4 here and 2 there.
    pixelScale = {winSize.width / 320 * csf, winSize.height / 480 * csf};
    minPixelScale = std::min(pixelScale.x, pixelScale.y);
    designScaleX = winSize.width / 320;
    designScaleY = winSize.height / 480;
    minDesignScale = std::min(designScaleX, designScaleY);
    setKeypadEnabled(true);
    return true;
}

eng::Vec2 FQLayer::scaledPointFromActualPoint(eng::Vec2 p) const {
    return {(p.x - origin.x) / designScaleX, (p.y - origin.y) / designScaleY};
}

eng::Vec2 FQLayer::actualPointFromScaledPoint(eng::Vec2 p) const {
    return {p.x * designScaleX + origin.x, p.y * designScaleY + origin.y};
}
