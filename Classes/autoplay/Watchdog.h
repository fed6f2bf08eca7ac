// Fails a self-playing run that has stopped getting anywhere: a level still going after 20 minutes
// of game time, or a screen and play state unchanged for 3 minutes while not waiting for a touch.
#pragma once

#include <optional>
#include <string>

namespace eng {
class Scene;
}

class Watchdog {
public:
    static constexpr float kLongestLevel = 20 * 60;
    static constexpr float kLongestStill = 3 * 60;

    // Once a frame with its step; what went wrong, once it has.
    std::optional<std::string> observe(eng::Scene* scene, float dt);

private:
    const eng::Scene* scene_ = nullptr;
    std::string state_;
    float still_ = 0;
    float inLevel_ = 0;
};
