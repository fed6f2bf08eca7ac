// Reading back what a widget screen recorded and drew.
#pragma once

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace rvtest {

// The events that begin with `prefix` ("timer t " for the timer t's reports).
inline std::vector<std::string> eventsStartingWith(const std::vector<std::string>& events,
                                                   const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& event : events)
        if (event.rfind(prefix, 0) == 0) found.push_back(event);
    return found;
}

// What the null renderer was asked to draw in the last frame.
inline const std::vector<eng::NullRenderer::Draw>& lastDraws() {
    return static_cast<eng::NullRenderer*>(eng::Director::getInstance()->renderer())->draws();
}

} // namespace rvtest
