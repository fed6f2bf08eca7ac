// The play scene in full play: a 9 x 10 board with its plates and border, the objective panel,
// and one whole cascade an iteration, popping groups with their score pop-ups until the board
// waits again; the same cascade for every variant. "frame_share" is a frame's time over a 60 Hz
// frame: game logic with the null renderer (budget 0.01), and logic with drawing at 640 x 960
// offscreen (budget 0.2 accelerated).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "board/GBLevelReq.h"
#include "board/TileClass.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "engine/Director.h"
#include "engine/SdlRenderer.h"
#include "engine/Singletons.h"
#include "player/Player.h"

namespace {

// Marks five groups of three in the middle of the board and lets them score, as a move would;
// groups of three leave no bombs, whose blasts would soon meet the level's score.
void startCascade(rvtest::BoardScenario& s) {
    // The objective stays unmet, so the bonus never takes over from the cascades.
    Player::sharedPlayer()->setLevelScore(0);
    GameBoard& board = s.board();
    if (board.levelReq) board.levelReq->levelCompleted = false;
    board.queryResetToNormal();
    for (int x = 2; x < 7; ++x)
        for (int y = 3; y < 6; ++y)
            if (TileClass* tile = s.tile(x, y)) tile->group = x - 1;
    board.fsm->changeState("fsmMatchAndScore");
}

void runCascades(benchmark::State& state, rvtest::BoardScenario& s, eng::SdlRenderer* frame) {
    constexpr long kLongestCascade = 3000;
    auto* director = eng::Director::getInstance();
    long frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        startCascade(s);
        long cascade = 0;
        do {
            director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
            if (frame) benchmark::DoNotOptimize(frame->pixelAt(0, 0));
        } while (s.state() != "fsmWaitForTouch" && ++cascade < kLongestCascade);
        if (cascade == kLongestCascade) state.SkipWithError("the cascade never ended");
        frames += cascade + 1;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["frame_share"] = spent.count() / static_cast<double>(frames) / rvbench::kFrameSeconds;
    // Shows that the frames measured are frames of play, and the same for every variant.
    state.counters["frames_per_cascade"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}

std::unique_ptr<rvtest::BoardScenario> playingBoard() {
    rvtest::BoardScenario::prepareHeadlessRun();
    auto s = std::make_unique<rvtest::BoardScenario>(std::vector<std::string>(10, "111111111"));
    s->board().fsm->changeState("fsmDropTiles");
    s->runUntilState("fsmWaitForTouch", 30);
    return s;
}

void BM_PlaySceneLogicCascade(benchmark::State& state) {
    auto s = playingBoard();
    // The scene is walked as in a drawn frame, which settles what the game reads of it.
    eng::Director::getInstance()->setRenderer(std::make_unique<eng::NullRenderer>());
    runCascades(state, *s, nullptr);
    s.reset();
    eng::resetSingletons();
}
// The same cascades for all three: the board's first, from the same seed.
constexpr int kCascades = 3;
BENCHMARK(BM_PlaySceneLogicCascade)->Iterations(kCascades)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlaySceneDrawnCascade(benchmark::State& state) {
    auto s = playingBoard();
    const auto kind =
        state.range(0) ? eng::SdlRenderer::Offscreen::Accelerated : eng::SdlRenderer::Offscreen::Software;
    auto renderer = eng::SdlRenderer::createOffscreen({640, 960}, kind);
    if (!renderer || (state.range(0) && !renderer->isAccelerated())) {
        state.SkipWithError("no such renderer here");
        return;
    }
    eng::SdlRenderer* frame = renderer.get();
    eng::Director::getInstance()->setRenderer(std::move(renderer));
    runCascades(state, *s, frame);
    s.reset();
    eng::resetSingletons();
}
BENCHMARK(BM_PlaySceneDrawnCascade)
    ->ArgName("accelerated")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kCascades)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
