// Offscreen SDL2 drawing of a 640 x 960 frame: 300 textured, rotated, tinted sprites (30 x 30
// points, a board tile's size) in two clip rectangles, with the software and the accelerated
// offscreen renderer. The share of a 60 Hz frame is reported as "frame_share" (budget: 0.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "engine/ClippingRectNode.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SdlRenderer.h"
#include "engine/Singletons.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

constexpr int kSprites = 300;

void BM_OffscreenFrame(benchmark::State& state) {
    rvtest::BoardScenario::prepareHeadlessRun();
    auto* director = eng::Director::getInstance();
    const auto kind =
        state.range(0) ? eng::SdlRenderer::Offscreen::Accelerated : eng::SdlRenderer::Offscreen::Software;
    auto renderer = eng::SdlRenderer::createOffscreen({640, 960}, kind);
    if (renderer && state.range(0) && !renderer->isAccelerated()) {
        state.SkipWithError("no accelerated renderer here");
        return;
    }
    director->setRenderer(std::move(renderer));
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->addImage("gpSheet.png");
    if (!sheet || !director->renderer()) {
        state.SkipWithError("no sheet or no renderer");
        return;
    }
    auto* scene = eng::Scene::create();
    eng::ClippingRectNode* clips[2] = {eng::ClippingRectNode::create(eng::Rect(0, 0, 300, 220)),
                                       eng::ClippingRectNode::create(eng::Rect(0, 0, 300, 220))};
    clips[0]->setPosition(10, 10);
    clips[1]->setPosition(10, 250);
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // A 100 x 100 pixel candy of the sheet: 50 x 50 points, shown at 0.6.
        auto* s = eng::Sprite::createWithTexture(sheet, eng::Rect(716, 900, 100, 100));
        s->setScale(0.6f);
        s->setPosition(static_cast<float>((i * 37) % 300), static_cast<float>((i * 53) % 220));
        s->setColor({static_cast<uint8_t>(128 + i % 128), 200, static_cast<uint8_t>(255 - i % 100)});
        s->setOpacity(static_cast<uint8_t>(160 + i % 96));
        clips[i % 2]->addChild(s);
        sprites.push_back(s);
    }
    scene->addChild(clips[0]);
    scene->addChild(clips[1]);
    director->runWithScene(scene);
    director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
    auto* frame = static_cast<eng::SdlRenderer*>(director->renderer());
    float angle = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        angle += 3;
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setRotation(angle + static_cast<float>(i));
        director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
        // Wait for the frame to be finished, as a screenshot would.
        benchmark::DoNotOptimize(frame->pixelAt(0, 0));
    }
    rvbench::reportFrameShare(state, std::chrono::steady_clock::now() - start);
    eng::resetSingletons();
}
BENCHMARK(BM_OffscreenFrame)
    ->ArgName("accelerated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
