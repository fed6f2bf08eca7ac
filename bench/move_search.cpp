// The full move search (rows, then columns) on 9 x 10 boards that hold no match and offer no move
// at all, the case where every shift must be tried. Budget: 0.2 % of a 60 Hz frame per board.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "board/MoveSearch.h"
#include "common/BoardScenario.h"
#include "engine/Ref.h"

namespace {

constexpr int kCols = 9;
constexpr int kRows = 10;
constexpr int kColours = 8;

// No two touching tiles share a colour, so the board holds no match; tiles of the moves found are
// recoloured the same way until no move is left.
MoveSearch::Board boardWithoutMove(std::mt19937& random) {
    MoveSearch::Board board;
    board.cols = kCols;
    board.rows = kRows;
    board.slots.fill(1);
    auto recolour = [&](int x, int y) {
        auto colourAt = [&](int nx, int ny) {
            return nx < 0 || ny < 0 || nx >= kCols || ny >= kRows ? -1 : board.colours[cellIndex(nx, ny)];
        };
        int colour = 0;
        do {
            colour = std::uniform_int_distribution<int>(1, kColours)(random);
        } while (colour == colourAt(x - 1, y) || colour == colourAt(x + 1, y) ||
                 colour == colourAt(x, y - 1) || colour == colourAt(x, y + 1));
        board.kinds[cellIndex(x, y)] = TILE_TYPE_CANDY;
        board.colours[cellIndex(x, y)] = static_cast<int8_t>(colour);
    };
    for (int x = 0; x < kCols; ++x)
        for (int y = 0; y < kRows; ++y)
            recolour(x, y);
    for (;;) {
        MoveSearch search(board);
        MoveSearch::Result move = search.search(true, 0);
        if (!move.found) move = search.search(false, 0);
        if (!move.found) return board;
        const eng::Vec2 cell =
            move.hintCells[std::uniform_int_distribution<size_t>(0, move.hintCells.size() - 1)(random)];
        recolour(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
}

const std::vector<MoveSearch::Board>& boards() {
    static const std::vector<MoveSearch::Board> set = [] {
        std::mt19937 random(1223);
        std::vector<MoveSearch::Board> made;
        for (int i = 0; i < 1000; ++i)
            made.push_back(boardWithoutMove(random));
        return made;
    }();
    return set;
}

// The time of one iteration as a share of a 60 Hz frame, in percent; printed as if it were seconds.
benchmark::Counter percentOfFrame() {
    return benchmark::Counter(1.0 / 6000.0,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FullSearchOnBoardsWithoutMove(benchmark::State& state) {
    const std::vector<MoveSearch::Board>& set = boards();
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        MoveSearch search(set[next]);
        found += search.search(true, static_cast<int>(next % kRows)).found;
        found += search.search(false, static_cast<int>(next % kCols)).found;
        next = (next + 1) % set.size();
    }
    if (found) state.SkipWithError("a board of the set offers a move");
    // The budget is 0.2 %.
    state.counters["percent_of_frame"] = percentOfFrame();
}
BENCHMARK(BM_FullSearchOnBoardsWithoutMove);

// The baseline the search is measured against: a bit mask per colour in two layouts (column by
// column and row by row, a guard bit after each line), every shift turning the line's bits in
// every colour's mask and looking for a tile with two alike neighbours. It reads plain candies
// only, as the boards of the set hold.
class BitMaskSearch {
public:
    explicit BitMaskSearch(const MoveSearch::Board& board) {
        for (int x = 0; x < kCols; ++x)
            for (int y = 0; y < kRows; ++y) {
                const int colour = board.colours[cellIndex(x, y)];
                byColumn_[colour] |= Mask(1) << (x * kColumnStride + y);
                byRow_[colour] |= Mask(1) << (y * kRowStride + x);
            }
    }

    bool anyMove() const {
        for (int y = 0; y < kRows; ++y)
            for (int cells = 1; cells < kCols; ++cells)
                if (matchesAfter(byRow_, kRowStride, kCols, y, cells)) return true;
        for (int x = 0; x < kCols; ++x)
            for (int cells = 1; cells < kRows; ++cells)
                if (matchesAfter(byColumn_, kColumnStride, kRows, x, cells)) return true;
        return false;
    }

private:
    using Mask = unsigned __int128;
    static constexpr int kColumnStride = kRows + 1;
    static constexpr int kRowStride = kCols + 1;

    static bool matchesAfter(const Mask (&masks)[kColours + 1], int stride, int length, int line, int cells) {
        const Mask lineBits = ((Mask(1) << length) - 1) << (line * stride);
        for (int colour = 1; colour <= kColours; ++colour) {
            const Mask bits = (masks[colour] & lineBits) >> (line * stride);
            const Mask turned = ((bits << cells) | (bits >> (length - cells))) & ((Mask(1) << length) - 1);
            const Mask m = (masks[colour] & ~lineBits) | (turned << (line * stride));
            const Mask a = m & (m << 1), b = m & (m >> 1), c = m & (m << stride), d = m & (m >> stride);
            if ((a & (b | c | d)) | (b & (c | d)) | (c & d)) return true;
        }
        return false;
    }

    Mask byColumn_[kColours + 1] = {};
    Mask byRow_[kColours + 1] = {};
};

void BM_BitMaskSearchOnBoardsWithoutMove(benchmark::State& state) {
    const std::vector<MoveSearch::Board>& set = boards();
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        found += BitMaskSearch(set[next]).anyMove();
        next = (next + 1) % set.size();
    }
    if (found) state.SkipWithError("the bit masks found a move the search did not");
    state.counters["percent_of_frame"] = percentOfFrame();
}
BENCHMARK(BM_BitMaskSearchOnBoardsWithoutMove);

// A freshly filled 9 x 10 board made ready for play: its ready-made matches replaced and a move
// found. The budget is one frame.
void BM_CheckAndGenerateValidBoardAfterAFill(benchmark::State& state) {
    rvtest::BoardScenario::prepareHeadlessRun();
    rvtest::BoardScenario scenario(std::vector<std::string>(kRows, std::string(kCols, '1')));
    GameBoard& board = scenario.board();
    for (auto _ : state) {
        state.PauseTiming();
        board.resetBoard();
        board.generateRandomBoard();
        eng::AutoreleasePool::shared().drain();
        state.ResumeTiming();
        board.checkAndGenerateValidBoard();
    }
    state.counters["percent_of_frame"] = percentOfFrame();
}
BENCHMARK(BM_CheckAndGenerateValidBoardAfterAFill)->Unit(benchmark::kMicrosecond);

} // namespace
