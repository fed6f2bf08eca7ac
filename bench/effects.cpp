// Ten effects running at once with the null renderer: fireworks, smoke, gem dust, a star sweep,
// a lightning bolt, a worm hole, a laser, a screen shake, jittering letters and a marquee of 26
// bulbs, each started again every 3 s. "frame_share" is one frame's share of a 60 Hz frame
// (budget: 0.03).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "FQFramework.x9/effects/FQEffect.h"
#include "FQFramework.x9/effects/FQLightBulbs.h"
#include "FQFramework.x9/effects/FQParticleFirework.h"
#include "FQFramework.x9/effects/FQParticleGemDust.h"
#include "FQFramework.x9/effects/FQParticleRectStarTransition.h"
#include "FQFramework.x9/effects/FQParticleSmoke.h"
#include "FQFramework.x9/util/FQMath.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr auto kFrame = static_cast<float>(rvbench::kFrameSeconds);
// 180 frames at 1/60 s make the 3 s round, which outlasts the 2.5 s given to the firework and the
// smoke.
constexpr int kRoundFrames = 180;

// Begins a round. The effects added to `stage` go with its children, so rounds don't pile up
// there; `layer` and `label` sit outside it and last the whole run, so the shake and the jumpy
// text are applied to the same nodes again each time.
void startEffects(eng::Layer* layer, eng::Node* stage, eng::LabelBMFont* label) {
    FQEffect* fx = FQEffect::sharedManager();
    stage->removeAllChildren();
    auto* firework = FQParticleFirework::node();
    firework->setDuration(2.5f);
    stage->addChild(firework);
    firework->startEffect();
    auto* smoke = FQParticleSmoke::node();
    smoke->setDuration(2.5f);
    smoke->setPosition(160, 240);
    stage->addChild(smoke);
    smoke->startEffect();
    auto* stars = FQParticleRectStarTransition::initWithType(1, eng::Rect(60, 380, 200, 40));
    stars->setDuration(0.5f);
    stage->addChild(stars);
    stars->startEffect();
    fx->gemDust(stage, {20, 20}, {300, 460});
    fx->lightning(stage, {40, 100}, {280, 400}, 0, 1);
    fx->wormHole(stage, {160, 300}, 0);
    fx->shootLaserOnNode(stage, {0, 0}, {320, 480}, 0, 1);
    fx->shakeScreen(layer, 5, 1, 0);
    fx->jumpyText(label);
}

// Living particles under `node`, to show the frames are not empty.
std::size_t particles(const eng::Node* node) {
    // Walks the tree depth first. The cast gives null for a node that is no particle system, which
    // then adds only what its children hold.
    std::size_t count = 0;
    if (const auto* system = dynamic_cast<const eng::ParticleSystem*>(node)) count += system->particleCount();
    for (const eng::Node* child : node->children())
        count += particles(child);
    return count;
}

void BM_TenEffectsAtOnce(benchmark::State& state) {
    rvtest::BoardScenario::prepareHeadlessRun();
    auto* director = eng::Director::getInstance();
    // A fixed seed makes the FQMath random sequence repeat, so that runs compare.
    FQMath::setSeed(5);

    auto* scene = eng::Scene::create();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    // Held by a RefPtr because the loader must outlive the pool that may drain during the frames
    // below.
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::create("effects.plhs");
    loader->addObjectsWithWorld(nullptr, layer);
    FQLightBulbs* bulbs = FQLightBulbs::initWithLoader(loader.get(), "bulb%d");
    layer->addChild(bulbs);
    eng::LabelBMFont* label = eng::LabelBMFont::create("Ten at once!", "orange.fnt");
    auto* stage = eng::Node::create();
    // Must come before the label is first used, as `label` may be null here. This way out undoes
    // the log sink and the singletons just as the normal end does.
    if (!label || bulbs->bulbCount() == 0) {
        state.SkipWithError("the gallery's document or the font is missing");
        eng::setLogSink(nullptr);
        eng::resetSingletons();
        return;
    }
    label->setPosition(160, 440);
    layer->addChild(label);
    layer->addChild(stage);
    director->runWithScene(scene);
    // The new scene's first frame runs before the clock starts, so its cost stays out of the
    // figure.
    director->mainLoop(kFrame);
    bulbs->startPatterns();

    int frame = 0;
    std::size_t mostParticles = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The test sees the count before the increment, so rounds start on frames 0, 180, 360 and
        // so on, the very first iteration included.
        if (frame++ % kRoundFrames == 0) startEffects(layer, stage, label);
        director->mainLoop(kFrame);
        // Here `frame` is already incremented: 60 means sixty frames of the round have run, one
        // second in, while the 2.5 s emitters are still going. A run shorter than 60 iterations
        // never gets here and reports 0 particles.
        if (frame % kRoundFrames == 60) mostParticles = std::max(mostParticles, particles(scene));
    }
    // Taken before the teardown. The span covers the whole loop, so the cost of starting a round
    // and of counting particles is spread over its frames.
    rvbench::reportFrameShare(state, std::chrono::steady_clock::now() - start);
    state.counters["particles"] = static_cast<double>(mostParticles);
    eng::setLogSink(nullptr);
    // Released by hand, since the RefPtr would otherwise let go only on return, after the
    // singletons are reset.
    loader.reset();
    eng::resetSingletons();
}
// At the budget of 0.03 a frame takes 0.5 ms, so 3 s cover about 6000 frames, or 33 rounds.
BENCHMARK(BM_TenEffectsAtOnce)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace
