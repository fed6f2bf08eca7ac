// What a particle system emits, as the common XML property-list particle description gives it.
// Sizes, speeds and distances are in points; angles in degrees, counter-clockwise from +x;
// colours 0 to 1; times in seconds.
#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace eng {

struct ParticleSettings {
    enum class Mode { Gravity, Radius };
    // Free: particles stay where they were born when the emitter moves; grouped: they move with it.
    enum class PositionType { Free, Grouped };
    static constexpr float kForever = -1;

    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    unsigned totalParticles = 0;
    float duration = kForever;
    float emissionRate = 0; // particles per second; 0 means totalParticles / life
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    Vec2 positionVariance;
    float startSize = 10, startSizeVariance = 0, endSize = -1, endSizeVariance = 0; // endSize -1: as start
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radius mode: particles circle the emitter from startRadius to endRadius (-1: as start).
    float startRadius = 0, startRadiusVariance = 0, endRadius = -1, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;

    // Reads a property-list document; a malformed one is logged with the file's name and yields none.
    static std::optional<ParticleSettings> fromPropertyList(const std::string& xml,
                                                            const std::string& fileName);
};

} // namespace eng
