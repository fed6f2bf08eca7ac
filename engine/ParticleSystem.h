// Emits, moves and draws particles as its settings say, one update per frame. Every random draw
// comes from the system's own generator, so a run with a fixed step and seed repeats exactly.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleSettings.h"
#include "engine/Texture2D.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr unsigned kDefaultSeed = 5489;

    // The file goes through FileUtils; its texture is looked for beside it, then by name. A
    // missing or malformed description is logged and yields none; a missing texture is logged
    // and the particles are drawn as plain squares.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithSettings(const ParticleSettings& settings, Texture2D* texture = nullptr);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    // The common knobs by name; the rest through settings().
    void setDuration(float seconds) { settings_.duration = seconds; }
    float duration() const { return settings_.duration; }
    void setPositionVariance(Vec2 variance) { settings_.positionVariance = variance; }
    void setLifeVariance(float seconds) { settings_.lifeVariance = seconds; }
    void setStartColor(Color4F color) { settings_.startColor = color; }
    void setEndColor(Color4F color) { settings_.endColor = color; }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* texture() const { return texture_.get(); }

    // When the system has stopped and its last particle died it leaves its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setRandomSeed(unsigned seed) { random_.seed(seed); }

    // Stops emitting; living particles run out.
    void stopSystem();
    // Starts again from nothing.
    void resetSystem();
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    float elapsed() const { return elapsed_; }
    // Where the living particles are drawn, in world points.
    std::vector<Vec2> particlePositions() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Particle {
        Vec2 position, birthPlace;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, spin = 0, deltaSpin = 0, timeToLive = 0;
        Vec2 direction;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    ParticleSystem() = default;
    bool initWithSettings(const ParticleSettings& settings, Texture2D* texture);
    // Uniform in [-1, 1].
    float randomMinus1To1();
    void emit();
    void advance(Particle& p, float dt);
    Vec2 worldPosition(const Particle& p, const AffineTransform& nodeToWorld) const;

    ParticleSettings settings_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_{kDefaultSeed};
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace eng
