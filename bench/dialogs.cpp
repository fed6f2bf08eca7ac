// The game's dialogs against a 60 Hz frame (16.7 ms), with the null renderer: opening one (its
// document loaded and decorated, the entrance started, the first frame run) happens inside a
// frame of play, and a frame with the favourite-candy dialog open runs its eight twinkling stars.
// Each reports "frame_share".
#include <benchmark/benchmark.h>

#include "FQFramework.x9/layer/FQLayer.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "common/TempDir.h"
#include "core/BoardTypes.h"
#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "level/GameParams.h"
#include "player/Player.h"

namespace {

class Owner : public FQLayer {
public:
    void closed(const std::string&) {}
};

// A running scene with an owner for the dialogs on the play scene's document (so its sheet is in
// use, as in play), on the first Puzzle level.
Owner* prepare(const rvtest::TempDir& dir) {
    rvtest::BoardScenario::prepareHeadlessRun();
    eng::FileUtils::getInstance()->setWritablePath(dir.path());
    Player::sharedPlayer()->gameMode = GAME_MODE_PUZZLE;
    Player::sharedPlayer()->setGameLevel(1);
    GameParams::sharedManager()->setGameMode(GAME_MODE_PUZZLE, 1);
    eng::Scene* scene = eng::Scene::create();
    Owner* owner = FQLayer::create<Owner>();
    owner->lhStep1LoadLevel("gp");
    owner->lhStep2RegisterCustomSpriteClass();
    owner->lhStep3LoadObjects();
    scene->addChild(owner);
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->mainLoop(rvtest::BoardScenario::kStep);
    return owner;
}

template <class D> void BM_OpenDialog(benchmark::State& state) {
    rvtest::TempDir dir;
    Owner* owner = prepare(dir);
    rvbench::timeOpeningFrames(
        state,
        [owner] {
            D* dialog = D::initWithTarget(owner, &Owner::closed);
            owner->addChild(dialog, 200);
            dialog->playStyleIn(FQDialogStyleInFromBottom);
            return dialog;
        },
        [](D* dialog) { dialog->removeDialog(); });
}
BENCHMARK(BM_OpenDialog<LevelReqDialog>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDialog<GameOverDialog>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDialog<ChooseCandyDialog>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDialog<GameSettingsDialog>)->Unit(benchmark::kMicrosecond);

void BM_FavouriteCandyFrame(benchmark::State& state) {
    rvtest::TempDir dir;
    Owner* owner = prepare(dir);
    ChooseCandyDialog* dialog = ChooseCandyDialog::initWithTarget(owner, &Owner::closed);
    owner->addChild(dialog, 200);
    dialog->playStyleIn(FQDialogStyleInFromBottom);
    rvbench::timeFrames(state);
}
BENCHMARK(BM_FavouriteCandyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
