// The board's two hot paths against a 60 Hz frame (16.7 ms): the match search on a full 9 x 10
// board, and one drop pass that lets a cleared block fall and fills the columns above it. Each
// must stay well under 1 % of a frame (167 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/BoardScenario.h"
#include "engine/Ref.h"

namespace {

const std::vector<std::string> kFullLayout(10, "111111111");

// A full board with many groups of three and four, so the search marks and unmarks a lot.
std::vector<std::string> busyTiles() {
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) {
            if (x) row += ' ';
            row += std::to_string(1 + ((x / 3) + (y / 2)) % 4);
        }
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<rvtest::BoardScenario> fullBoard() {
    rvtest::BoardScenario::prepareHeadlessRun();
    auto scenario = std::make_unique<rvtest::BoardScenario>(kFullLayout);
    scenario->putTiles(busyTiles());
    return scenario;
}

void BM_CheckForMatchesOnAFullBoard(benchmark::State& state) {
    auto scenario = fullBoard();
    GameBoard& board = scenario->board();
    for (auto _ : state) {
        board.prepareForQuery(-1, 0, -1, 0);
        benchmark::DoNotOptimize(board.checkForMatches());
    }
}
BENCHMARK(BM_CheckForMatchesOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_DropPassAfterAClearedBlock(benchmark::State& state) {
    auto scenario = fullBoard();
    GameBoard& board = scenario->board();
    board.fsm->changeState("fsmDropTiles");
    for (auto _ : state) {
        state.PauseTiming();
        scenario->putTiles(busyTiles());
        for (int x = 2; x < 7; ++x)
            for (int y = 4; y < 8; ++y)
                board.boardGrid->setBlockToNullAtXY(x, y);
        // A pacing stamp past the state's time lets the pass run now.
        board.pacedStateTime = 1e9f;
        eng::AutoreleasePool::shared().drain();
        state.ResumeTiming();
        board.fsmDropTilesOnExecute(0);
    }
}
// Rebuilding the board between passes costs far more than the pass, so the count is fixed.
BENCHMARK(BM_DropPassAfterAClearedBlock)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
