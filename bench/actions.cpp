// One frame of 1,000 sprites, each running a repeat-forever sequence of a move, a turn, a fade,
// an eased scale and a wait, with the null renderer. "frame_percent" is the share of a 60 Hz frame
// (16.7 ms) that one such frame takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Singletons.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

constexpr float kFrame = 1.0f / 60;

eng::Action* lively(int i) {
    const float d = 0.2f + 0.01f * (i % 10); // so the rounds do not all turn at the same frame
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveBy::create(d, eng::Vec2(10, 5)),
        eng::RotateBy::create(d, 45),
        eng::FadeTo::create(d, 100),
        eng::EaseSineInOut::create(eng::ScaleTo::create(d, 1.5f)),
        eng::DelayTime::create(d),
    }));
}

void BM_FrameOfSpritesRunningActions(benchmark::State& state) {
    auto* director = eng::Director::getInstance();
    director->setRenderer(std::make_unique<eng::NullRenderer>());
    auto* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    eng::RefPtr<eng::Texture2D> texture =
        eng::Texture2D::createWithFile(std::string(RV_RESOURCES_DIR) + "/particles/pt_dot.png");
    if (!texture) {
        state.SkipWithError("no texture to draw the sprites with");
        eng::resetSingletons();
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* sprite = eng::Sprite::createWithTexture(texture);
        sprite->setPosition(float(i % 32) * 10, float(i / 32) * 15);
        scene->addChild(sprite);
        sprite->runAction(lively(i));
    }
    director->mainLoop(kFrame);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        director->mainLoop(kFrame);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["frame_percent"] = 100 * spent.count() / double(state.iterations()) / kFrame;
    texture.reset();
    eng::resetSingletons();
}
BENCHMARK(BM_FrameOfSpritesRunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
