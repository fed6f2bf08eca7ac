/*
 * Converts node boxes from design points to frame pixels, each axis with its own ratio.
 */
#include "FQFramework.x9/ui/FQFrameClip.h"

#include "engine/Director.h"

eng::Vec2 FQFrameRatio() {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size frame = director->frameSize();
    const eng::Size design = director->designResolutionSize();
    // A 1920 by 1080 frame over a 960 by 720 design gives 2 and 1.5, so a square in points need
    // not be square in pixels.
    return {frame.width / design.width, frame.height / design.height};
}

eng::Rect FQWorldBox(const eng::Node& node) {
    const eng::Size size = node.contentSize();
    return node.nodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
}

eng::Rect FQFrameBox(const eng::Node& node) {
    const eng::Vec2 ratio = FQFrameRatio();
    const eng::Rect world = FQWorldBox(node);
    return {world.origin.x * ratio.x, world.origin.y * ratio.y, world.size.width * ratio.x,
            world.size.height * ratio.y};
}
