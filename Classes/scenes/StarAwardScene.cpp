/*
 * Plays the award sequence after a level: scores count over, the bonus bar fills and gives out
 * hearts, the stars pop up and the buttons appear. `init` fetches the player and the parameters,
 * `setupBackground` builds the sprites from them, and `setupFSM`, called last, starts the state
 * machine that drives the rest. Handlers named after a state with `OnEnter`, `OnExecute` or
 * `OnExit` do its work, and they move on by a time limit, by `changeState` or by the sub-score
 * counter's report. The marching fruit and the tilt run beside this on their own.
 */
#include "scenes/StarAwardScene.h"

#include <algorithm>

#include "FQFramework.x9/actions/FQPlaySFX.h"
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/effects/FQEffect.h"
#include "FQFramework.x9/effects/FQParticleRectStarTransition.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/ui/FQScoreCounter.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "core/Navigator.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Eases.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/FoundSprite.h"

namespace {

// The hearts sit at the first four fifths of the bar; the full bar gives the bonus icon instead.
constexpr int kHearts = 4;
constexpr int kLastLevel = 600;
constexpr int kDialogZ = 100;
// Hearts and the bonus icon fly above the dialog they leave.
constexpr int kFlyingZ = 101;
constexpr int kFeverTextZ = 91;
constexpr int kFeverSparkleZ = 90;
constexpr int kFruitZ = 10;
// Longer than `kFruitMove`, so a candy has reached its place 0.25 s before the next step moves it
// on.
constexpr float kFruitStep = 0.6f;
constexpr float kFruitMove = 0.35f;
constexpr const char* kParallaxNames[] = {"bg",    "sa_lightRay", "levelupLabel",
                                          "score", "lblScore",    "subScore"};
// The first two move against the tilt, the labels and counters with it.
constexpr int kAgainstTilt = 2;

lh::LevelSprite* awardSprite(const std::string& picture) {
    return lh::LevelLoader::createSpriteFromSheet(picture, "sa", "sa.pshs");
}

// Under the stars, which the document puts at 20.
constexpr int kStarOutlineZ = 19;

// A star not won keeps its place as a hollow outline.
void addStarOutline(eng::Node* parent, eng::Vec2 at, float rotation) {
    lh::LevelSprite* outline = awardSprite("sa_starOutline");
    if (!outline) return;
    // Star places are given in design coordinates, here and in the table of `fsmPopUpStarOnEnter`;
    // `FQccp` converts them.
    outline->setPosition(FQccp(at));
    outline->setRotation(rotation);
    outline->setScale(0);
    parent->addChild(outline, kStarOutlineZ);
    outline->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, FQscale(1))));
}

// Grows to 1.5 and shrinks to 0.6 while it flies to `to`, both over 0.6 s.
eng::FiniteTimeAction* flyTo(eng::Vec2 to) {
    return eng::Spawn::create(
        {eng::MoveTo::create(0.6f, to),
         eng::Sequence::create({eng::EaseSineOut::create(eng::ScaleTo::create(0.3f, FQscale(1.5f))),
                                eng::EaseSineIn::create(eng::ScaleTo::create(0.3f, FQscale(0.6f)))})});
}

// Accepts null, so a label that the document lacks, or a failed cast, can be passed straight in.
void setText(FQLabelBMFont* label, const std::string& text) {
    if (label) label->setString(text);
}

} // namespace

eng::Scene* StarAwardScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (StarAwardScene* layer = FQLayer::create<StarAwardScene>()) scene->addChild(layer);
    return scene;
}

StarAwardScene::~StarAwardScene() = default;

bool StarAwardScene::init() {
    if (!FQLayer::init()) return false;
    // Both have to be set before `setupBackground`, which reads the level, the scores and the mode
    // through them.
    player_ = Player::sharedPlayer();
    params_ = GameParams::sharedManager();
    lhStep1LoadLevel("sa");
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();
    setupBackground();
    return true;
}

void StarAwardScene::setupBackground() {
    moveLHSpritesVerticalForAspectSixteenNine({"sa_heart", "lives", "level", "topCover"}, 1);
    // `parallax_` and `kParallaxNames` are read with the same index, so the array must not be
    // longer than the list of six names. The order matters too: index 1 is the light ray, here and
    // in `animateLightRays`.
    for (int i = 0; i < static_cast<int>(parallax_.size()); ++i) {
        lh::LevelSprite* node = foundSprite(*this, kParallaxNames[i]);
        if (node && i == 1) {
            FQSprite(node, eng::Vec2(0.5f, 0.45f));
            node->setScale(FQscale(1));
        }
        parallax_[i] = node;
        // Taken after the ray has its new anchor, because `didAccelerate` sets positions from this
        // point.
        if (node) parallaxRest_[i] = node->position();
    }
    eng::Node* mainLayer = loader ? loader->layerWithUniqueName("MAIN_LAYER") : nullptr;
    if (!mainLayer) eng::logWarning("sa: layer MAIN_LAYER not found");
    lh::LevelSprite* topCover = foundSprite(*this, "topCover");
    if (mainLayer && topCover) {
        if (eng::ParticleSystem* stars = eng::ParticleSystem::create("floatingStars.plist")) {
            stars->setPosition(topCover->position() + FQdistWH(0, -15));
            stars->setScale(FQParticleScale(1));
            mainLayer->addChild(stars, -9);
        }
    }
    // A bar of no length would divide by zero; the parameters keep it positive.
    bonusMax_ = std::max(params_->bonusProgressMax(), 1);

    const bool puzzle = params_->gameMode == GAME_MODE_PUZZLE;
    // Only Puzzle's levels end, at the last stage; the other modes count on without end.
    const int level =
        puzzle ? std::clamp(player_->statLevel, 1, kLastLevel) : std::max(player_->statLevel, 1);
    scoreTitle_ = dynamic_cast<FQLabelBMFont*>(foundSprite(*this, "lblScore"));
    livesLabel_ = dynamic_cast<FQLabelBMFont*>(foundSprite(*this, "lives"));
    scoreCounter_ = dynamic_cast<FQScoreCounter*>(foundSprite(*this, "score"));
    subScoreCounter_ = dynamic_cast<FQScoreCounter*>(foundSprite(*this, "subScore"));
    // In Puzzle the second number is the level within its stage: level 60 gives (60 - 1) % 60 + 1
    // = 60, and level 61 starts again at 1.
    setText(dynamic_cast<FQLabelBMFont*>(foundSprite(*this, "level")),
            puzzle ? FQString::stringWithFormat("Level %d-%d", Player::stageOfLevel(level),
                                                (level - 1) % Player::kLevelsPerStage + 1)
                   : FQString::stringWithFormat("Level %d", level));
    if (scoreCounter_ && params_->gameMode == GAME_MODE_LIBRA) scoreCounter_->setVisible(false);
    // Starts at the full score because the first count runs backwards: this counter falls to 0
    // while the main one rises.
    if (subScoreCounter_) subScoreCounter_->setValueInstantly(player_->bonusScore);
    // Starts from the lives before the award; `updateLivesLabel` adds one for each heart that
    // arrives.
    shownLives_ = player_->previousLives;
    setText(livesLabel_, FQString::stringWithFormat("%d", shownLives_));
    fruitBatch_ = lh::LevelLoader::createBatchForSheet("gp", "gp.pshs");
    if (fruitBatch_ && mainLayer) mainLayer->addChild(fruitBatch_);

    setupBonusBarDialog();
    setupMarchingFruit();
    // Comes last because the states' handlers use the dialog, its fill and the counters without
    // creating them.
    setupFSM();
}

void StarAwardScene::setupBonusBarDialog() {
    bonusDialog_ = awardSprite("sa_barDialog");
    // Waits 300 design units above its shown place, from which `fsmBonusProgressDialogOnEnter`
    // brings it down to 380.
    bonusDialog_->setPosition(FQccp(160, 680));
    bonusDialog_->setScale(1);
    addChild(bonusDialog_, kDialogZ);
    const eng::Size size = bonusDialog_->contentSize();
    const float w = size.width;
    const float h = size.height;
    const float e = 0.38f * h;
    // Adds one picture to the dialog. Positions are in the dialog's own space, as fractions of its
    // size, so the parts travel with it when it slides.
    auto place = [this](const char* picture, eng::Vec2 at, float scale) {
        lh::LevelSprite* part = awardSprite(picture);
        part->setPosition(at);
        part->setScale(FQscaleChild(scale));
        bonusDialog_->addChild(part);
        return part;
    };
    place("sa_barBelow2", {0.5f * w, e}, 1);
    bonusFill_ = place("sa_barAbove2", {0.065f * w, e}, 1);
    // An anchor close to the left edge keeps that end still while `scaleX` changes, so the fill
    // grows to the right.
    bonusFill_->setAnchorPoint(eng::Vec2(0.01416f, 0.5f));
    // The scale of a full bar. Later widths are a share of it, not absolute scales, since
    // `FQscaleChild` has already sized the part.
    bonusFillBaseScale_ = eng::Vec2(bonusFill_->scaleX(), bonusFill_->scaleY());
    // Shows the progress from before this level; `fsmUpdateBonusProgressOnEnter` later runs the
    // bar to the new value.
    const float filled =
        std::clamp(static_cast<float>(player_->previousBonusProgress) / bonusMax_, 0.0f, 1.0f);
    bonusFill_->setScaleX(filled * bonusFillBaseScale_.x);
    place("sa_barFrame2", {0.5f * w, e}, 1);
    // Marks the hearts already won earlier. With a maximum of 100 and a previous progress of 40,
    // 40 x 5 = 200 reaches 1 x 100 and 2 x 100 but not 3 x 100, so hearts 1 and 2 count as taken.
    for (int k = 1; k <= kHearts; ++k) {
        // In whole numbers, as the record counts its fifths: a float mark can land past the point.
        heartTaken_[k - 1] = int64_t{player_->previousBonusProgress} * 5 >= int64_t{k} * bonusMax_;
        // Marks start from the fill's left end at 0.065 and lie 0.174 of the width apart: 0.239,
        // 0.413, 0.587 and 0.761. A fifth would be at 0.935, about where the bonus icon sits.
        const float x = w * (0.174f * k + 0.065f);
        place("sa_barMark2", {x, e}, 1);
        place("sa_heartOutline", {x, 0.65f * h}, 0.6f);
        // A heart taken before shows just its outline; its null entry means there is nothing left
        // to fly.
        hearts_[k - 1] = heartTaken_[k - 1] ? nullptr : place("sa_heart", {x, 0.65f * h}, 0.6f);
    }
    place("sa_swizzetOutline", {0.93f * w, 0.65f * h}, 0.6f);
    swizzetIcon_ = place("sa_swizzet", {0.93f * w, 0.65f * h}, 0.6f);
}

// Works out a fixed grid of places, with `j` = 0 nearest and higher `j` farther off, and leaves it
// empty. `marchingFruit` fills the farthest row and moves the candies down the grid.
void StarAwardScene::setupMarchingFruit() {
    for (int i = 0; i < kFruitColumns; ++i) {
        for (int j = 0; j < kFruitPlaces; ++j) {
            // Falls from 1 at `j` = 0 to 0 at `j` = 7 and so narrows the columns from 65 to 20
            // units apart. Column 4 stays at x = 160, since (i - 4) is 0 there.
            const float toHorizon = (7.0f - j) / 7.0f;
            fruitPoint_[i][j] = FQccp(20.0f * i + 80 + toHorizon * (i - 4) * 45,
                                      90.0f * j - 30 - 40.0f * (j + 1) * (j + 1) / 7);
            // Shrinks with distance: about 1.37 at `j` = 0 and 1.03 at `j` = 2.
            fruitScale_[i][j] = 1.2f * (8 - j) / 7;
            fruit_[i][j] = nullptr;
        }
    }
    schedule(&StarAwardScene::marchingFruit, kFruitStep);
}

// Moves every column one place nearer and adds a new candy at the far end. Without the batch there
// is no parent for new candies, so nothing is done.
void StarAwardScene::marchingFruit(float) {
    if (!fruitBatch_) return;
    for (int i = 0; i < kFruitColumns; ++i) {
        // The candy in front fades and removes itself. Its slot is overwritten by the shift below
        // in the same pass, so the grid no longer refers to it by then.
        if (eng::Node* nearest = fruit_[i][0])
            nearest->runAction(
                eng::Sequence::create({eng::FadeOut::create(0.1f), FQRemoveFromParentAndCleanUp::action()}));
        // Goes from near to far, so each slot has been copied on before it is written over. Early
        // slots are null until the first candies have come that far.
        for (int j = 1; j < kFruitPlaces; ++j) {
            fruit_[i][j - 1] = fruit_[i][j];
            if (eng::Node* candy = fruit_[i][j - 1])
                candy->runAction(eng::Spawn::create(
                    {eng::EaseBackOut::create(eng::MoveTo::create(kFruitMove, fruitPoint_[i][j - 1])),
                     eng::ScaleTo::create(kFruitMove, fruitScale_[i][j - 1])}));
        }
        const int top = kFruitPlaces - 1;
        // Once the fever text has appeared, new candies use picture 0; those already marching keep
        // their colour.
        const int colour = feverShown_ ? 0 : FQMath::RandomIntStartAtendAt(1, 8);
        lh::LevelSprite* candy = lh::LevelLoader::createSpriteFromSheet(
            FQString::stringWithFormat("gp_candy%d_100", colour), "gp", "gp.pshs");
        candy->setPosition(fruitPoint_[i][top]);
        candy->setScale(0);
        candy->setOpacity(0);
        fruitBatch_->addChild(candy, kFruitZ);
        candy->runAction(eng::Spawn::create(
            {eng::FadeIn::create(kFruitMove),
             eng::EaseBackOut::create(eng::ScaleTo::create(kFruitMove, fruitScale_[i][top]))}));
        fruit_[i][top] = candy;
    }
}

// The order is init, score, bonus score, dialog, bar progress, gain, gain completed, stars,
// effect, buttons. States with a time name their successor here. The others move on through
// `changeState` in the handlers, except `fsmShowButton`, which ends the sequence. The states are
// looked up by these strings, so renaming one means changing each place that names it.
void StarAwardScene::setupFSM() {
    fsm_ = FSM::create();
    const char* dialog = "fsmBonusProgressDialog";
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmInit, "", 0.5f, "fsmUpdateScore")));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmUpdateScore)));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmUpdateBonusScore)));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmBonusProgressDialog)));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmUpdateBonusProgress, dialog, 0.5f, "fsmBonusGain")));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmBonusGain, dialog, 2.0f, "fsmBonusGainCompleted")));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmBonusGainCompleted, dialog)));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmPopUpStar, "", 1.6f, "fsmShowEffect")));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmShowEffect, "", 1.0f, "fsmShowButton")));
    fsm_->addState(FSMState::newState(FSM_STATE(this, fsmShowButton)));
    fsm_->setInitialState("fsmInit");
    schedule(&StarAwardScene::fsmUpdate);
}

void StarAwardScene::fsmUpdate(float dt) {
    // Without a tick the machine gets no time, so the sequence stands still while the document is
    // paused.
    if (loader && loader->isPaused()) return;
    fsm_->tick(dt);
}

// Moves the score across: with a score of 1200, the main counter runs up to 1200 while the sub
// counter runs from 1200 to 0. The sub counter's report then ends the state.
void StarAwardScene::fsmUpdateScoreOnEnter(float) {
    if (scoreCounter_) scoreCounter_->setValue(player_->bonusScore);
    if (subScoreCounter_) subScoreCounter_->setValue(0);
    // Nothing to count: the counter would never report.
    if (player_->bonusScore == 0 || !subScoreCounter_) fsm_->changeState("fsmUpdateBonusScore");
}

// Both counters run together, so just one of them may drive the machine. The same report serves
// two states: `bonusShown_` is false after the first count, which leads to the bonus score, and
// true after the second, which leads to the dialog.
void StarAwardScene::FQScoreCounterValueChanged(long, const std::string& name) {
    if (name != "subScore") return;
    fsm_->changeState(bonusShown_ ? "fsmBonusProgressDialog" : "fsmUpdateBonusScore");
}

void StarAwardScene::fsmUpdateBonusScoreOnEnter(float) {
    // Set before the second count starts, so its report leads on to the dialog and not back into
    // this state.
    bonusShown_ = true;
    onceDone_ = false;
    setText(scoreTitle_, "Bonus");
    if (subScoreCounter_) subScoreCounter_->setValueInstantly(player_->bonusPhaseScore);
}

// Leaves the bonus on view for 0.5 s, then starts the second count. `onceDone_` keeps later calls
// from starting it again.
void StarAwardScene::fsmUpdateBonusScoreOnExecute(float) {
    if (onceDone_ || fsm_->elapsed() < 0.5f) return;
    onceDone_ = true;
    // Widened to 64 bits before adding, so the sum of the two scores cannot overflow an `int`.
    if (scoreCounter_) scoreCounter_->setValue(int64_t{player_->bonusScore} + player_->bonusPhaseScore);
    if (subScoreCounter_) subScoreCounter_->setValue(0);
    // With no bonus to count down, or no counter, no report would come, so the state is changed
    // here.
    if (player_->bonusPhaseScore == 0 || !subScoreCounter_) fsm_->changeState("fsmBonusProgressDialog");
}

void StarAwardScene::fsmUpdateBonusScoreOnExit(float) {
    if (scoreTitle_) scoreTitle_->setVisible(false);
    if (subScoreCounter_) subScoreCounter_->setVisible(false);
}

void StarAwardScene::fsmBonusProgressDialogOnEnter(float) {
    onceDone_ = false;
    bonusDialog_->runAction(eng::EaseBackOut::create(eng::MoveBy::create(0.9f, eng::Vec2(0, FQdistH(-300)))));
}

// Waits for the 0.9 s slide to end, so the bar starts to move only when the dialog is in place.
// `onceDone_` limits the change to one, however often this handler is run afterwards.
void StarAwardScene::fsmBonusProgressDialogOnExecute(float) {
    if (onceDone_ || fsm_->elapsed() < 0.9f) return;
    onceDone_ = true;
    fsm_->changeState("fsmUpdateBonusProgress");
}

void StarAwardScene::fsmBonusProgressDialogOnExit(float) {
    // Undoes the slide of `OnEnter` by the same 300 units, which puts the dialog back above.
    bonusDialog_->runAction(eng::EaseBackIn::create(eng::MoveBy::create(0.9f, eng::Vec2(0, FQdistH(300)))));
}

void StarAwardScene::fsmUpdateBonusProgressOnEnter(float) {
    // In bonus mode the bar is shown full whatever the stored progress says. Otherwise progress 70
    // of 100 gives 0.7 of the full width.
    const float ratio = player_->bonusMode
                            ? 1.0f
                            : std::clamp(static_cast<float>(player_->bonusProgress) / bonusMax_, 0.0f, 1.0f);
    // Takes as long as the 0.5 s that `setupFSM` gives this state, so the bar has arrived when the
    // hearts are given out.
    bonusFill_->runAction(eng::ScaleTo::create(0.5f, ratio * bonusFillBaseScale_.x, bonusFillBaseScale_.y));
}

void StarAwardScene::fsmBonusGainOnEnter(float) {
    bonusProgressValueChanged(player_->bonusMode ? 1.0f
                                                 : static_cast<float>(player_->bonusProgress) / bonusMax_);
}

void StarAwardScene::fsmBonusGainCompletedOnEnter(float) {
    fsm_->changeState("fsmPopUpStar");
}

void StarAwardScene::fsmPopUpStarOnEnter(float) {
    struct Pop {
        const char* star;
        eng::Vec2 to;
        float rotation;
        float delay;
    };
    static const std::vector<Pop> kOne = {{"sa_star1", {160, 380}, 0, 0}};
    static const std::vector<Pop> kTwo = {{"sa_star1", {100, 360}, -10, 0},
                                          {"sa_star2", {220, 360}, 10, 0.5f}};
    static const std::vector<Pop> kThree = {{"sa_star1", {160, 380}, 0, 0},
                                            {"sa_star2", {72, 360}, -15, 0.5f},
                                            {"sa_star3", {248, 360}, 15, 1.0f}};
    // All three start at the centre with scale 0, including those that will not be used, so an
    // unearned star stays out of sight.
    for (const char* name : {"sa_star1", "sa_star2", "sa_star3"}) {
        if (lh::LevelSprite* star = foundSprite(*this, name)) {
            star->setPosition(FQccp(160, 240));
            star->setScale(0);
        }
    }
    // One star leaves the places of the other two of three; two stars leave the place above them.
    static const std::vector<Pop> kOneMissing = {{"", {72, 360}, -15, 0}, {"", {248, 360}, 15, 0}};
    static const std::vector<Pop> kTwoMissing = {{"", {160, 380}, 0, 0}};
    // A stored count outside 0 to 3 is brought into range. With 0 there is no table: the method
    // returns without stars or outlines, and the state runs out its time.
    const int stars = std::clamp(player_->statStars, 0, 3);
    const std::vector<Pop>* pops = stars == 1 ? &kOne : stars == 2 ? &kTwo : stars == 3 ? &kThree : nullptr;
    if (!pops) return;
    const std::vector<Pop>* missing = stars == 1 ? &kOneMissing : stars == 2 ? &kTwoMissing : nullptr;
    // The outlines go under the same parent as the stars, because z orders rank only siblings: 19
    // is below the stars' 20 there.
    if (lh::LevelSprite* first = foundSprite(*this, "sa_star1"); missing && first && first->parent())
        for (const Pop& place : *missing)
            addStarOutline(first->parent(), place.to, place.rotation);
    for (const Pop& pop : *pops) {
        lh::LevelSprite* star = foundSprite(*this, pop.star);
        if (!star) continue;
        star->setRotation(pop.rotation);
        // Each star waits its own delay, then sounds, shows, grows and flies out together. The
        // third ends at 1.0 + 0.3 = 1.3 s, within the state's 1.6 s.
        star->runAction(eng::Sequence::create(
            {eng::DelayTime::create(pop.delay), FQPlaySFX::actionWithSfxFile("WinStar.mp3"),
             eng::Show::create(),
             eng::Spawn::create({eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, FQscale(1))),
                                 eng::EaseBackOut::create(eng::MoveTo::create(0.3f, FQccp(pop.to)))})}));
    }
}

void StarAwardScene::fsmShowEffectOnEnter(float) {
    animateLightRays();
}

// The buttons are shown in the last state, after the sequence has run through.
void StarAwardScene::fsmShowButtonOnEnter(float) {
    for (const char* name : {"sa_btnMm", "sa_btnRetry", "sa_btnNext"})
        if (lh::LevelSprite* button = foundSprite(*this, name)) button->setVisible(true);
}

// Turns 22.5 degrees in a second and then jumps back to 0 in no time. The jump goes unseen only if
// the picture repeats every 22.5 degrees.
void StarAwardScene::animateLightRays() {
    if (eng::Node* rays = parallax_[1])
        rays->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::RotateTo::create(1.0f, 22.5f), eng::RotateTo::create(0, 0)})));
}

// Gives out the hearts newly reached. With a maximum of 100, going from 30 to 70 finds heart 1
// already taken, sends hearts 2 and 3 flying and leaves heart 4, as 0.7 is below 0.8.
// `heartTaken_` keeps a second call from awarding the same heart again.
void StarAwardScene::bonusProgressValueChanged(float ratio) {
    for (int k = 1; k <= kHearts; ++k) {
        if (ratio < 0.2f * k || heartTaken_[k - 1]) continue;
        heartTaken_[k - 1] = true;
        if (hearts_[k - 1]) awardedBonus(hearts_[k - 1]);
    }
    // The exact comparison works for bonus mode, which passes the literal 1.0, and for progress
    // equal to the maximum, which divides to exactly 1.
    if (ratio != 1.0f || !swizzetIcon_) return;
    attachToSceneParent(swizzetIcon_);
    swizzetIcon_->runAction(eng::Sequence::create(
        {FQPlaySFX::actionWithSfxFile("liveAward.mp3"), flyTo(FQccp(160, 220)), eng::DelayTime::create(0.1f),
         eng::FadeOut::create(0.3f), eng::CallFunc::create(this, &StarAwardScene::showBonusModeText),
         FQRemoveFromParentAndCleanUp::action()}));
    // The sequence ends by removing the sprite, so the pointer is dropped now and a later call
    // cannot use it.
    swizzetIcon_ = nullptr;
}

// Sends a heart to the one beside the lives count and raises the number on arrival. The flight
// takes 0.6 + 0.1 + 0.3 = 1.0 s, inside the 2.0 s of `fsmBonusGain`.
void StarAwardScene::awardedBonus(eng::Node* heart) {
    eng::Vec2 to = heart->position();
    // The target is turned from the document's space into this layer's, since the heart becomes a
    // child of this layer before it flies.
    if (lh::LevelSprite* livesHeart = foundSprite(*this, "sa_heart"))
        to = convertToNodeSpace(livesHeart->convertToWorldSpace(livesHeart->anchorPointInPoints()));
    attachToSceneParent(heart);
    heart->runAction(eng::Sequence::create(
        {FQPlaySFX::actionWithSfxFile("liveAward.mp3"), flyTo(to), eng::DelayTime::create(0.1f),
         eng::Spawn::create({eng::EaseSineOut::create(eng::ScaleTo::create(0.3f, FQscale(1.5f))),
                             eng::FadeOut::create(0.3f)}),
         eng::CallFunc::create(this, &StarAwardScene::updateLivesLabel),
         FQRemoveFromParentAndCleanUp::action()}));
}

// Changes only the number on the screen, not the player's lives. At the maximum it keeps the old
// text, so surplus hearts fly without counting.
void StarAwardScene::updateLivesLabel() {
    shownLives_ += 1;
    if (shownLives_ > Player::kMaxLives) {
        shownLives_ = Player::kMaxLives;
        return;
    }
    setText(livesLabel_, FQString::stringWithFormat("%d", shownLives_));
}

void StarAwardScene::showBonusModeText() {
    // Read by `marchingFruit`, whose new candies change from its next step on.
    feverShown_ = true;
    eng::LabelBMFont* label = eng::LabelBMFont::create("Swizzet Fever", "white.fnt");
    if (!label) return;
    label->setPosition(FQccp(160, 220));
    // Full size is set only to measure the box for the sparkle; after that the label starts from 0
    // and grows to 1.4. Measured at scale 0, the box would be empty.
    label->setScale(FQFontScaleBM(1));
    const eng::Rect box = label->boundingBox();
    label->setScale(0);
    addChild(label, kFeverTextZ);
    label->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, FQFontScaleBM(1.4f)),
                               eng::CallFuncN::create(this, &StarAwardScene::makeBonusModeTextJumpy)}));
    if (FQParticleRectStarTransition* sparkle = FQParticleRectStarTransition::initWithType(1, box)) {
        sparkle->setDuration(0.5f);
        addChild(sparkle, kFeverSparkleZ);
        sparkle->startEffect();
    }
}

void StarAwardScene::makeBonusModeTextJumpy(eng::Node* label) {
    FQEffect::sharedManager()->jumpyText(label);
}

// Moves a sprite from the dialog to this layer without a visible jump, so it no longer slides with
// the dialog and its flight can use the layer's coordinates.
void StarAwardScene::attachToSceneParent(eng::Node* sprite) {
    // Removal drops the parent's reference, which may be the last one; this one keeps the sprite
    // alive until `addChild` takes its own.
    eng::RefPtr<eng::Node> keep(sprite);
    // Has to be read before the removal, while the old parent's transform still applies.
    const eng::Vec2 world = sprite->convertToWorldSpace(sprite->anchorPointInPoints());
    sprite->removeFromParentAndCleanup(false);
    sprite->setPosition(convertToNodeSpace(world));
    addChild(sprite, kFlyingZ);
}

void StarAwardScene::FQButtonClickedForUniqueName(const std::string& name) {
    // Other buttons are filtered out first, so the full-screen ad belongs to these three only.
    if (name != "sa_btnMm" && name != "sa_btnRetry" && name != "sa_btnNext") return;
    showFullScreenAdJNI();
    const bool puzzle = params_->gameMode == GAME_MODE_PUZZLE;
    if (name == "sa_btnMm") {
        if (puzzle)
            changeToLevelSelectorScene();
        else
            changeToMainMenuScene();
    } else if (name == "sa_btnRetry") {
        changeToGameScene();
    } else if (puzzle && player_->gameLevel() % Player::kLevelsPerStage == 0) {
        // After the last level of a stage, such as 60 or 120, the player picks the next stage, and
        // the level number is left as it is.
        changeToStageSelectorScene();
    } else {
        // Libra has already moved on to its next level when the scene starts.
        if (puzzle) player_->setGameLevel(player_->gameLevel() + 1);
        changeToGameScene();
    }
}

void StarAwardScene::changeToGameScene() {
    FQMusicBox::sharedEngine()->stopBackgroundMusic();
    navigate::toPlay(static_cast<GAME_MODE>(params_->gameMode));
}

void StarAwardScene::changeToLevelSelectorScene() {
    // Opens the stage of the level just played, so the player returns to the list that holds it.
    navigate::toLevelSelector(Player::stageOfLevel(player_->gameLevel()));
}

void StarAwardScene::changeToStageSelectorScene() {
    navigate::toStageSelector(1);
}

void StarAwardScene::changeToMainMenuScene() {
    navigate::toTitle();
}

void StarAwardScene::didAccelerate(const eng::Acceleration& reading) {
    // Each reading gives an offset from rest, and positions are set from the rest points, so no
    // drift builds up. An offset of (2, 1) moves the background and the ray by (-2, -1) and the
    // labels and counters by (2, 1).
    const eng::Vec2 offset = tilt().follow(reading);
    for (int i = 0; i < static_cast<int>(parallax_.size()); ++i)
        if (parallax_[i]) parallax_[i]->setPosition(parallaxRest_[i] + (i < kAgainstTilt ? -offset : offset));
}

void StarAwardScene::gameWillResume() {
    FQMusicBox::sharedEngine()->playBackgroundMusic("sw3-levelEnd.mp3", false);
    TiltingLayer::gameWillResume();
}
