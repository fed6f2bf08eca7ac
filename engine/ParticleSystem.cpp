/*
 * Loads a particle description, then emits, moves and draws particles from it. While the node is
 * in the running scene, the scheduler calls update, which emits what is due, ages and moves the
 * living particles, and finally may take a finished system off its parent. Particles keep their
 * position relative to the emitter, and drawing turns it into world points and builds one batch of
 * triangles. Random values come from a single generator, so the order of the draws is part of the
 * result.
 */
#include "engine/ParticleSystem.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {
float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

Color4F clamped(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// Rounds to nearest instead of cutting off: 0.5 becomes 128.
uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    const auto xml = files->readFile(path);
    if (!xml) {
        logError("ParticleSystem: %s not found", plistFile.c_str());
        return nullptr;
    }
    const auto settings = ParticleSettings::fromPropertyList(*xml, plistFile);
    if (!settings) return nullptr;
    Texture2D* texture = nullptr;
    if (!settings->textureFile.empty()) {
        // The texture name is tried relative to the folder of the description first; if no such
        // file exists, the bare name is handed to the texture cache.
        const std::string beside =
            (std::filesystem::path(path).parent_path() / settings->textureFile).string();
        texture = TextureCache::getInstance()->addImage(files->isFileExist(beside) ? beside
                                                                                   : settings->textureFile);
    }
    if (!texture)
        logWarning("ParticleSystem: %s has no usable texture; drawing plain squares", plistFile.c_str());
    return createWithSettings(*settings, texture);
}

ParticleSystem* ParticleSystem::createWithSettings(const ParticleSettings& settings, Texture2D* texture) {
    return createAutoreleased(new ParticleSystem,
                              [&](ParticleSystem* p) { return p->initWithSettings(settings, texture); });
}

bool ParticleSystem::initWithSettings(const ParticleSettings& settings, Texture2D* texture) {
    if (!init()) return false;
    // A copy, so later changes through settings() affect this system alone.
    settings_ = settings;
    texture_ = texture;
    // Just avoids early reallocation; the limit that counts is settings_.totalParticles, read
    // again at each update.
    particles_.reserve(settings.totalParticles);
    return true;
}

// Updates follow the system in and out of the running scene, so a system moved to another
// parent keeps emitting there.
void ParticleSystem::onEnter() {
    // Must come first: it sets the running flag, without which scheduleUpdate would register the
    // update as paused.
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::randomMinus1To1() {
    // Computed by hand rather than through a distribution so every library draws the same numbers.
    const double unit = static_cast<double>(random_() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    // Maps the generator's lowest value to -1 and its highest to 1. Each call uses up exactly one
    // draw.
    return static_cast<float>(unit * 2 - 1);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // For an endless system this makes elapsed() read kForever, which is -1. Living particles are
    // left to update, which goes on ageing them.
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

// The generator is not seeded again, so a second run continues the random sequence and differs
// from the first. Call setRandomSeed as well to repeat a run.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Adding, removing or moving a random draw here shifts those that follow and changes seeded runs.
// A variance of 0 still uses up its draw, whereas a negative endSize or endRadius skips one. The
// braced lists matter too: their elements are evaluated left to right, which function arguments do
// not guarantee.
void ParticleSystem::emit() {
    const ParticleSettings& s = settings_;
    Particle p;
    // A variance larger than the life can give 0 here; such a particle is dropped by the same
    // update that emitted it.
    p.timeToLive = std::max(0.0f, s.life + s.lifeVariance * randomMinus1To1());
    p.position = {s.positionVariance.x * randomMinus1To1(), s.positionVariance.y * randomMinus1To1()};
    // The emitter's world position at birth, which worldPosition needs to leave free particles
    // behind when the emitter moves.
    p.birthPlace = convertToWorldSpace({});
    const Color4F start = clamped({s.startColor.r + s.startColorVariance.r * randomMinus1To1(),
                                   s.startColor.g + s.startColorVariance.g * randomMinus1To1(),
                                   s.startColor.b + s.startColorVariance.b * randomMinus1To1(),
                                   s.startColor.a + s.startColorVariance.a * randomMinus1To1()});
    // Both ends are clamped before the rate is taken, so the blend between them stays within 0 to
    // 1.
    const Color4F end = clamped({s.endColor.r + s.endColorVariance.r * randomMinus1To1(),
                                 s.endColor.g + s.endColorVariance.g * randomMinus1To1(),
                                 s.endColor.b + s.endColorVariance.b * randomMinus1To1(),
                                 s.endColor.a + s.endColorVariance.a * randomMinus1To1()});
    // Rates below are changes per second, spread over the particle's own life: alpha going from 1
    // to 0 in 2 seconds gives -0.5. The floor avoids dividing by 0.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    const float startSize = std::max(0.0f, s.startSize + s.startSizeVariance * randomMinus1To1());
    const float endSize =
        s.endSize < 0 ? startSize : std::max(0.0f, s.endSize + s.endSizeVariance * randomMinus1To1());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / life;
    p.spin = s.startSpin + s.startSpinVariance * randomMinus1To1();
    // Measured from the spin actually drawn for this particle, variance included, so it arrives at
    // its own end value.
    p.deltaSpin = (s.endSpin + s.endSpinVariance * randomMinus1To1() - p.spin) / life;
    const float angle = radians(s.angle + s.angleVariance * randomMinus1To1());
    if (s.mode == ParticleSettings::Mode::Gravity) {
        const float speed = s.speed + s.speedVariance * randomMinus1To1();
        // A negative speed, possible with a large variance, sends the particle the opposite way.
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = s.radialAccel + s.radialAccelVariance * randomMinus1To1();
        p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVariance * randomMinus1To1();
    } else {
        const float startRadius = s.startRadius + s.startRadiusVariance * randomMinus1To1();
        const float endRadius =
            s.endRadius < 0 ? startRadius : s.endRadius + s.endRadiusVariance * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Converted on storing, so the field holds radians per second, to match p.angle.
        p.degreesPerSecond = radians(s.rotatePerSecond + s.rotatePerSecondVariance * randomMinus1To1());
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) {
    if (settings_.mode == ParticleSettings::Mode::Gravity) {
        const float length = p.position.length();
        // A particle exactly on the emitter has no outward direction. Zero avoids the division and
        // leaves gravity as its only pull.
        const Vec2 radial = length > 0 ? p.position / length : Vec2();
        // The outward direction turned a quarter counter-clockwise.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity;
        // Velocity changes before position, so this step's acceleration already moves the
        // particle. Swapping the two lines would alter the paths.
        p.direction += accel * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The signs put angle 0 on the left of the emitter, at (-radius, 0). The position is
        // computed afresh, so the offset drawn in emit has no effect in this mode.
        p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.spin += p.deltaSpin * dt;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        // With no rate given, emission is spread so that the system fills up in about one life:
        // 100 particles living 2 seconds make 50 per second.
        const float rate = settings_.emissionRate > 0 ? settings_.emissionRate
                                                      : static_cast<float>(settings_.totalParticles) /
                                                            std::max(settings_.life, 1e-3f);
        // Time does not build up while the system is full; otherwise a burst would follow as soon
        // as places came free.
        if (particles_.size() < settings_.totalParticles) emitCounter_ += dt;
        const float interval = 1.0f / rate;
        // Time left over carries into the next update. At 50 per second the interval is 0.02, so a
        // step of 0.05 emits two particles and keeps 0.01.
        while (particles_.size() < settings_.totalParticles && emitCounter_ > interval) {
            emit();
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // The first test is needed because kForever is negative and would count as already passed.
        if (settings_.duration != ParticleSettings::kForever && settings_.duration < elapsed_) stopSystem();
    }
    // Particles emitted just above are included, so they age and move by the full step at once.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and the index stays put, because the one moved in
            // has not been updated yet. Removal is cheap but changes the drawing order.
            p = particles_.back();
            particles_.pop_back();
        }
    }
    // An endless system gets here only after stopSystem, since nothing else clears active_ for it.
    if (!active_ && particles_.empty() && autoRemove_ && parent()) {
        // Lives until the frame ends: the scheduler is still inside this call.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    const AffineTransform toWorld = nodeToWorldTransform();
    std::vector<Vec2> result;
    for (const Particle& p : particles_)
        result.push_back(worldPosition(p, toWorld));
    return result;
}

// Free particles have the emitter's movement since their birth taken out. Born with the emitter at
// x 100 and now 5 to its right, with the emitter at 150, a particle is at 155 + 100 - 150 = 105.
// The emitter's present rotation and scale still apply to the offset.
Vec2 ParticleSystem::worldPosition(const Particle& p, const AffineTransform& nodeToWorld) const {
    const Vec2 centre = nodeToWorld.apply(p.position);
    if (settings_.positionType == ParticleSettings::PositionType::Grouped) return centre;
    return centre + p.birthPlace - nodeToWorld.apply({});
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty()) return;
    // One factor for both directions, taken from the area change, so the squares stay square:
    // scales of 2 and 8 give 4. Their turn comes from the particle's spin alone, not from the
    // node's rotation.
    const float worldScale =
        std::sqrt(std::abs(nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c));
    const float opacity = displayedOpacity() / 255.0f;
    // The buffers are members so that their memory is reused from frame to frame.
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const Vec2 centre = worldPosition(p, nodeToWorld);
        const float half = p.size * worldScale / 2;
        const float turn = -radians(p.spin);
        const Vec2 ax = Vec2(std::cos(turn), std::sin(turn)) * half;
        const Vec2 ay(-ax.y, ax.x);
        // The node's displayed opacity scales alpha; its displayed colour is not used.
        const Color4B color{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a * opacity)};
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({centre - ax - ay, {0, 1}, color});
        vertices_.push_back({centre + ax - ay, {1, 1}, color});
        vertices_.push_back({centre + ax + ay, {1, 0}, color});
        vertices_.push_back({centre - ax + ay, {0, 0}, color});
        // Two triangles share the diagonal from first to first + 2. The second particle starts at
        // 4 and adds 4, 5, 6 and 4, 6, 7.
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    renderer.drawTriangles(texture_.get(), vertices_, indices_, settings_.blend);
}

} // namespace eng
