/*
 * Loads particle systems from plist files the tests write themselves, steps the scene for a set
 * time and checks particle counts, positions and log lines. A test starts from the values of
 * gravityEmitter(), overrides a few keys and passes them to load(), which writes the file, creates
 * the system and adds it to the running scene. Time must be stepped through the scene, since a
 * system outside it does not advance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "RenderFixtures.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace rvtest {
namespace {

using Values = std::map<std::string, std::string>;

// 10 particles a second for 1 s each, straight up at 100 points a second, no randomness.
Values gravityEmitter() {
    // Values are strings so that a test can also put in something that is not a number. The rate
    // has no key of its own: 10 particles living 1 s each make 10 a second.
    return {{"maxParticles", "10"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"particleLifespan", "1"},
            {"angle", "90"},
            {"speed", "100"},
            {"startParticleSize", "8"},
            {"finishParticleSize", "2"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"blendFuncDestination", "1"},
            {"textureFileName", "spark.png"}};
}

// Writes any value as a real, the texture name included, so the reader must go by the key and not
// by the tag. Nothing is escaped, so values must not contain XML characters.
std::string plist(const Values& values) {
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : values)
        xml += "<key>" + key + "</key><real>" + value + "</real>\n";
    return xml + "</dict></plist>\n";
}

class ParticleSystemTest : public SceneTest {
protected:
    void SetUp() override {
        // The base class sets up first; the search path and the picture must then be in place
        // before load() names its files without a directory.
        SceneTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(dataDir());
        savePng(solidTexture(8, 8, {255, 255, 255, 255}), dataDir() + "/spark.png");
        scene = eng::Scene::create();
        run(scene);
    }
    eng::ParticleSystem* load(const Values& values, const std::string& name = "fx.plist") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // create() reads it. Loading again under the same name overwrites the file.
        std::ofstream(dataDir() + "/" + name) << plist(values);
        auto* system = eng::ParticleSystem::create(name);
        // A refused description gives null, which is returned without touching the scene.
        if (system) scene->addChild(system);
        return system;
    }
    eng::Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndMovesByGravityAndSpeed) {
    Values v = gravityEmitter();
    v["gravityy"] = "-100";
    auto* system = load(v);
    ASSERT_TRUE(system);
    system->setPosition(100, 100);
    EXPECT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->settings().blend, eng::BlendMode::Additive);
    stepSeconds(0.5f);
    // Half a second at 10 a second gives 5; one more or less depends on where the frames fall.
    EXPECT_NEAR(static_cast<double>(system->particleCount()), 5, 1);
    stepSeconds(1.0f);
    EXPECT_LE(system->particleCount(), 10u) << "never more than maxParticles";
    // After 1.5 s births and deaths balance near 10, and one particle may just have died.
    EXPECT_GE(system->particleCount(), 9u);
    // The oldest particle rose with 100 - 100 t: about 50 points after a second at most.
    for (eng::Vec2 p : system->particlePositions()) {
        EXPECT_FLOAT_EQ(p.x, 100);
        EXPECT_GE(p.y, 100);
        // The height is 100 + 100 t - 50 t², which peaks at 150 when t is 1; the last point is
        // slack for moving in frames.
        EXPECT_LE(p.y, 151);
    }
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsAndRemovesTheSystemWhenAskedTo) {
    Values v = gravityEmitter();
    v["duration"] = "0.5";
    auto* system = load(v);
    system->setAutoRemoveOnFinish(true);
    // Holds a reference, so the system can still be asked after the scene has let go of it.
    eng::RefPtr<eng::ParticleSystem> watch(system);
    stepSeconds(0.6f);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_EQ(system->parent(), scene) << "living particles run out first";
    // The last particles are born at about 0.5 s and live 1 s, so all are gone by 1.5 s; this step
    // ends at 1.7 s.
    stepSeconds(1.1f);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(ParticleSystemTest, KeepsEmittingAfterMovingToAnotherParent) {
    auto* system = load(gravityEmitter());
    // Without this reference, leaving the scene could destroy the system before it is added again.
    eng::RefPtr<eng::ParticleSystem> keep(system);
    stepSeconds(0.2f);
    system->removeFromParentAndCleanup(true);
    stepSeconds(0.5f);
    EXPECT_NEAR(system->elapsed(), 0.2f, 0.02f) << "a system out of the scene stands still";
    auto* other = eng::Node::create();
    scene->addChild(other);
    other->addChild(system);
    stepSeconds(0.3f);
    // 0.2 s before the removal plus 0.3 s after it; the 0.5 s in between do not count.
    EXPECT_NEAR(system->elapsed(), 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameRun) {
    Values v = gravityEmitter();
    v["angleVariance"] = "180";
    v["speedVariance"] = "50";
    v["particleLifespanVariance"] = "0.5";
    v["sourcePositionVariancex"] = "20";
    auto* a = load(v);
    auto* b = load(v);
    auto* c = load(v);
    // Set before the first step, so it governs c's particles from the start. Without the variances
    // above, the seed would make no difference.
    c->setRandomSeed(7);
    stepSeconds(1.5f);
    // Two empty lists would also compare equal, so there must be particles first.
    ASSERT_GT(a->particleCount(), 3u);
    EXPECT_EQ(a->particlePositions(), b->particlePositions());
    EXPECT_NE(a->particlePositions(), c->particlePositions());
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmitter) {
    Values v = gravityEmitter();
    v["emitterType"] = "1";
    v["maxRadius"] = "40";
    // Equal radii keep a particle 40 points from the emitter for its whole life while its angle
    // turns.
    v["minRadius"] = "40";
    v["rotatePerSecond"] = "90";
    auto* system = load(v);
    system->setPosition(160, 240);
    stepSeconds(0.7f);
    ASSERT_GT(system->particleCount(), 0u);
    for (eng::Vec2 p : system->particlePositions())
        EXPECT_NEAR(p.distance({160, 240}), 40, 0.01);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollow) {
    Values v = gravityEmitter();
    // Particles without speed stay where they were born, so a change in position can come from the
    // emitter alone.
    v["speed"] = "0";
    auto* free = load(v);
    v["positionType"] = "2";
    auto* grouped = load(v, "grouped.plist");
    stepSeconds(0.25f);
    const auto freeBefore = free->particlePositions();
    free->setPosition(50, 0);
    grouped->setPosition(50, 0);
    // No step lies between the move and this reading, so grouped positions must follow the emitter
    // at once.
    EXPECT_EQ(free->particlePositions(), freeBefore);
    for (eng::Vec2 p : grouped->particlePositions())
        EXPECT_FLOAT_EQ(p.x, 50);
}

TEST_F(ParticleSystemTest, BrokenDescriptionsAreRefusedWithTheFileNamed) {
    struct Case {
        const char* name;
        std::string text;
        // A part of the reason expected in the log.
        const char* says;
    };
    Values noParticles = gravityEmitter();
    noParticles["maxParticles"] = "0";
    Values badNumber = gravityEmitter();
    badNumber["speed"] = "fast";
    Values deadAtBirth = gravityEmitter();
    deadAtBirth["particleLifespan"] = "0";
    const Case cases[] = {
        {"truncated.plist", "<plist><dict><key>speed", "not XML"},
        {"nodict.plist", "<plist><array/></plist>", "no plist dictionary"},
        {"none.plist", plist(noParticles), "maxParticles"},
        {"word.plist", plist(badNumber), "speed is not a number"},
        {"dead.plist", plist(deadAtBirth), "longer than 0"},
    };
    for (const Case& c : cases) {
        std::ofstream(dataDir() + "/" + c.name) << c.text;
        EXPECT_EQ(eng::ParticleSystem::create(c.name), nullptr) << c.name;
        // The name is followed by a colon in some messages and by a space in others. Nothing here
        // clears the log between cases, so the cases need distinct names and reasons.
        EXPECT_TRUE(log().contains(std::string(c.name) + ": ") || log().contains(std::string(c.name) + " "))
            << c.name;
        EXPECT_TRUE(log().contains(c.says)) << c.name;
    }
    EXPECT_EQ(eng::ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_TRUE(log().contains("absent.plist not found"));
}

TEST_F(ParticleSystemTest, AMissingTextureStillDraws) {
    Values v = gravityEmitter();
    v["textureFileName"] = "gone.png";
    auto* system = load(v);
    ASSERT_TRUE(system);
    EXPECT_TRUE(log().contains("no usable texture"));
    stepSeconds(0.5f);
    // The cast is unchecked and relies on the tests running with the null renderer.
    auto& renderer = static_cast<eng::NullRenderer&>(*director().renderer());
    ASSERT_FALSE(renderer.draws().empty());
    EXPECT_EQ(renderer.draws().back().texture, nullptr);
    // A particle is a quad of two triangles, so 5 particles make 10, all in the last draw.
    EXPECT_EQ(renderer.draws().back().triangles, 2 * system->particleCount());
}

} // namespace
} // namespace rvtest
