#include "FQFramework.x9/actions/ResizeTo.h"

#include "engine/Log.h"
#include "engine/Node.h"

void resizeTo(eng::Node* sprite, eng::Size size) {
    if (!sprite) return;
    const eng::Size content = sprite->contentSize();
    // An empty node has no scale that fills anything; an infinite one would poison every child.
    if (content.width == 0 || content.height == 0) {
        eng::logWarning("resizeTo: %s has no content size", sprite->name().c_str());
        return;
    }
    sprite->setScaleX(size.width / content.width);
    sprite->setScaleY(size.height / content.height);
}
