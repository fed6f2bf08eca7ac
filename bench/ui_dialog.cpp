// A dialog open over the board scenario's play scene, against a 60 Hz frame (16.7 ms): one frame
// of the scene alone and one with a dialog entering and resting on top, with the null renderer.
// Each reports "frame_share"; the dialog must add at most 0.01 to the scene's. The frame that opens
// the dialog (its document read and placed) is reported too.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "common/BoardScenario.h"
#include "common/DocumentDialog.h"
#include "common/FrameShare.h"
#include "common/TempDir.h"
#include "engine/Director.h"

namespace {

const std::vector<std::string> kFullLayout(10, "111111111");

// A panel of the size the game's dialogs have: dim background, panel, ribbon, three buttons,
// two labels and a counter.
const char* kDialogDocument = R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER",
  "children": [
    {"uniqueName": "bg", "document": "loading.pshs", "sheet": "loading", "picture": "loading_black.png",
     "position": [160, 240], "scale": [20, 30], "opacity": 150},
    {"uniqueName": "panel", "document": "dl.pshs", "sheet": "dl", "picture": "dl_panel", "position": [160, 240]},
    {"uniqueName": "ribbon", "document": "dl.pshs", "sheet": "dl", "picture": "dl_ribbon", "position": [160, 380]},
    {"uniqueName": "title", "document": "dl.pshs", "sheet": "dl", "picture": "dl_ribbon", "position": [160, 384],
     "tag": 5, "className": "LHLabelTTF", "properties": {"DefaultText": "Paused", "FntSize": "20"}},
    {"uniqueName": "score", "document": "dl.pshs", "sheet": "dl", "picture": "dl_ribbon", "position": [160, 300],
     "tag": 7, "className": "LHScoreCounter", "properties": {"FntName": "white.fnt", "DefaultValue": "12345"}},
    {"uniqueName": "hint", "document": "dl.pshs", "sheet": "dl", "picture": "dl_ribbon", "position": [160, 260],
     "tag": 4, "className": "LHLabelBMFont", "properties": {"FntFile": "white.fnt", "DefaultText": "Level 12"}},
    {"uniqueName": "resume", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnPlay", "position": [160, 200],
     "tag": 1, "className": "LHButton", "properties": {"EnableEffect": "1", "DownEffect": "4", "ClickedEffect": "3"}},
    {"uniqueName": "retry", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnRetry", "position": [160, 150],
     "tag": 1, "className": "LHButton", "properties": {"EnableEffect": "3", "DownEffect": "1", "ClickedEffect": "8"}},
    {"uniqueName": "menu", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnMenu", "position": [160, 100],
     "tag": 1, "className": "LHButton", "properties": {"EnableEffect": "2", "DownEffect": "3", "ClickedEffect": "5"}}
  ]}]})";

// A full board with no group of three, so it rests while the frames are measured.
std::vector<std::string> restingTiles() {
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x)
            row += (x ? " " : "") + std::to_string(1 + (x + 2 * y) % 4);
        rows.push_back(row);
    }
    return rows;
}

FQDialog* openDialog(GameBoard& board) {
    FQDialog* dialog = FQDialog::initWithTarget<rvtest::DocumentDialog>(&board, [](const std::string&) {});
    board.addChild(dialog, 100);
    dialog->playStyleIn(FQDialogStyleInFromBottom);
    return dialog;
}

// The engine prepared and the test dialog's document written out, before the board starts.
struct DialogDocument {
    DialogDocument() {
        rvtest::BoardScenario::prepareHeadlessRun();
        rvtest::DocumentDialog::document = dir.path() + "dialog";
        std::ofstream(rvtest::DocumentDialog::document + ".plhs") << kDialogDocument;
    }
    rvtest::TempDir dir;
};

// The play scene on a full board that rests.
class RestingBoard {
public:
    RestingBoard() : scenario_(kFullLayout) {
        scenario_.putTiles(restingTiles());
        scenario_.stepSeconds(1);
    }
    GameBoard& board() { return scenario_.board(); }

private:
    DialogDocument document_;
    rvtest::BoardScenario scenario_;
};

void BM_PlaySceneFrame(benchmark::State& state) {
    RestingBoard resting;
    rvbench::timeFrames(state);
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneFrameWithDialog(benchmark::State& state) {
    RestingBoard resting;
    openDialog(resting.board());
    rvbench::timeFrames(state);
}
BENCHMARK(BM_PlaySceneFrameWithDialog)->Unit(benchmark::kMicrosecond);

void BM_FrameThatOpensADialog(benchmark::State& state) {
    RestingBoard resting;
    rvbench::timeOpeningFrames(
        state, [&resting] { return openDialog(resting.board()); },
        [](FQDialog* dialog) { dialog->closeDialogWithFQButton("close"); });
}
BENCHMARK(BM_FrameThatOpensADialog)->Unit(benchmark::kMicrosecond);

} // namespace
