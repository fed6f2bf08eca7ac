// The end of a won Puzzle or Libra level on the document "sa": counts the score and the bonus
// phase's points in, fills the bonus bar (a life at each fifth, the bonus mode when full), pops
// the stars up, then offers back, retry and next. A state machine paces it all.
#pragma once

#include <array>

#include "FQFramework.x9/fsm/FSM.h"
#include "engine/Scene.h"
#include "scenes/TiltingLayer.h"

namespace lh {
class LevelBatch;
class LevelSprite;
} // namespace lh
class FQScoreCounter;
class FQLabelBMFont;
class GameParams;
class Player;

class StarAwardScene : public TiltingLayer {
public:
    static constexpr int kFruitColumns = 9;
    static constexpr int kFruitPlaces = 7;

    static eng::Scene* scene();

    bool init() override;
    void setupBackground();
    void setupBonusBarDialog();
    void setupMarchingFruit();
    void setupFSM();
    void fsmUpdate(float dt);

    void FQScoreCounterValueChanged(long value, const std::string& name) override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

    void bonusProgressValueChanged(float ratio);
    void awardedBonus(eng::Node* heart);
    void updateLivesLabel();
    void showBonusModeText();
    void makeBonusModeTextJumpy(eng::Node* label);
    void attachToSceneParent(eng::Node* sprite);
    void animateLightRays();
    void marchingFruit(float dt);

    void changeToGameScene();
    void changeToLevelSelectorScene();
    void changeToStageSelectorScene();
    void changeToMainMenuScene();

    void didAccelerate(const eng::Acceleration& reading) override;
    void gameWillResume() override;

    FSM* fsm() const { return fsm_.get(); }
    int shownLives() const { return shownLives_; }
    bool feverShown() const { return feverShown_; }
    eng::Node* fruitAt(int column, int place) const { return fruit_[column][place]; }

    ~StarAwardScene() override;

private:
    friend class FQLayer;
    StarAwardScene() = default;

    // State handlers, named after their states.
    void fsmInitOnEnter(float) {}
    void fsmUpdateScoreOnEnter(float);
    void fsmUpdateBonusScoreOnEnter(float);
    void fsmUpdateBonusScoreOnExecute(float);
    void fsmUpdateBonusScoreOnExit(float);
    void fsmBonusProgressDialogOnEnter(float);
    void fsmBonusProgressDialogOnExecute(float);
    void fsmBonusProgressDialogOnExit(float);
    void fsmUpdateBonusProgressOnEnter(float);
    void fsmBonusGainOnEnter(float);
    void fsmBonusGainCompletedOnEnter(float);
    void fsmPopUpStarOnEnter(float);
    void fsmShowEffectOnEnter(float);
    void fsmShowButtonOnEnter(float);

    Player* player_ = nullptr;
    GameParams* params_ = nullptr;
    FQScoreCounter* scoreCounter_ = nullptr;
    FQScoreCounter* subScoreCounter_ = nullptr;
    FQLabelBMFont* scoreTitle_ = nullptr;
    FQLabelBMFont* livesLabel_ = nullptr;
    int shownLives_ = 0;
    bool bonusShown_ = false;
    lh::LevelSprite* bonusDialog_ = nullptr;
    lh::LevelSprite* bonusFill_ = nullptr;
    eng::Vec2 bonusFillBaseScale_;
    int bonusMax_ = 1;
    std::array<bool, 4> heartTaken_{};
    std::array<eng::Node*, 4> hearts_{};
    lh::LevelSprite* swizzetIcon_ = nullptr;
    bool feverShown_ = false;
    std::array<std::array<eng::Vec2, kFruitPlaces>, kFruitColumns> fruitPoint_{};
    std::array<std::array<float, kFruitPlaces>, kFruitColumns> fruitScale_{};
    std::array<std::array<eng::Node*, kFruitPlaces>, kFruitColumns> fruit_{};
    lh::LevelBatch* fruitBatch_ = nullptr;
    std::array<eng::Node*, 6> parallax_{};
    std::array<eng::Vec2, 6> parallaxRest_{};
    // A tick handler's once-at-T action; cleared on each visit of a state.
    bool onceDone_ = false;
    eng::RefPtr<FSM> fsm_;
};
