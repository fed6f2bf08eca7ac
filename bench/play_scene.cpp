// One frame of the play scene in full play: a 9 x 10 board with its plates and border, the
// objective panel, and a cascade popping groups with their score pop-ups, restarted whenever the
// board waits. "frame_share" is the frame's time over a 60 Hz frame: game logic with the null
// renderer (budget 0.01), and logic with drawing at 640 x 960 offscreen (budget 0.2 accelerated).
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

void runFrames(benchmark::State& state, rvtest::BoardScenario& s, eng::SdlRenderer* frame) {
    auto* director = eng::Director::getInstance();
    startCascade(s);
    long cascades = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (s.state() == "fsmWaitForTouch") {
            startCascade(s);
            ++cascades;
        }
        director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
        if (frame) benchmark::DoNotOptimize(frame->pixelAt(0, 0));
    }
    rvbench::reportFrameShare(state, std::chrono::steady_clock::now() - start);
    // Frames a cascade lasts: shows that the frames measured are frames of play.
    state.counters["frames_per_cascade"] =
        static_cast<double>(state.iterations()) / static_cast<double>(cascades);
}

std::unique_ptr<rvtest::BoardScenario> playingBoard() {
    rvtest::BoardScenario::prepareHeadlessRun();
    auto s = std::make_unique<rvtest::BoardScenario>(std::vector<std::string>(10, "111111111"));
    s->board().fsm->changeState("fsmDropTiles");
    s->runUntilState("fsmWaitForTouch", 30);
    return s;
}

void BM_PlaySceneLogicFrame(benchmark::State& state) {
    auto s = playingBoard();
    runFrames(state, *s, nullptr);
    s.reset();
    eng::resetSingletons();
}
BENCHMARK(BM_PlaySceneLogicFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlaySceneDrawnFrame(benchmark::State& state) {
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
    runFrames(state, *s, frame);
    s.reset();
    eng::resetSingletons();
}
BENCHMARK(BM_PlaySceneDrawnFrame)
    ->ArgName("accelerated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
