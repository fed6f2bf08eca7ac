// Any sheet text as layout rows: decoding, counting, mirroring and turning must keep the board
// inside the 9 x 10 grid and the counts consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "engine/Log.h"
#include "level/GBLayout.h"

namespace {
void require(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FQCSVSheet sheet =
        FQCSVFileReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.csv");
    // One layout decodes every row in turn, so cells or counts left over from a larger board would
    // upset the checks of a smaller one after it.
    GBLayout* layout = GBLayout::alloc();
    layout->init();
    for (const FQCSVRow& row : *sheet) {
        layout->decodeAndTrimLayout(row);
        layout->countEffectiveAndEmptySlots();
        layout->countLockSlots();
        const int w = layout->boardWidth(), h = layout->boardHeight();
        require(w >= 0 && w <= kBoardMaxCols && h >= 0 && h <= kBoardMaxRows);
        // Each cell of the board counts as either effective or empty, so a full 9 x 10 board must
        // add up to 90.
        require(layout->effectiveSlots() + layout->emptySlots() == w * h);
        require(layout->emptySegments() <= layout->emptySlots());
        require(layout->movableCount() <= w + h);
        require(layout->lockSlots() <= layout->effectiveSlots());
        const int slots = layout->effectiveSlots();
        layout->boardHorizontalMirror();
        layout->boardVerticalMirror();
        layout->boardRotateClockwise();
        // A quarter turn exchanges the sides, which would make a 9 x 10 board 10 wide; the limits
        // must hold even then.
        require(layout->boardWidth() <= kBoardMaxCols && layout->boardHeight() <= kBoardMaxRows);
        int after = 0;
        // The scan covers the whole grid and not just the turned board, so a cell lost, doubled or
        // left behind changes the sum.
        for (int x = 0; x < kBoardMaxCols; ++x)
            for (int y = 0; y < kBoardMaxRows; ++y)
                after += layout->getBlockTypeAtXY(x, y) != 0 ? 1 : 0;
        require(after == slots); // the transformations only move cells
    }
    layout->release();
    return 0;
}
