/*
 * Builds a demo screen from a table of named closures: init loads the document and makes the
 * labels and bulbs, addEntries fills the table, and addCells draws one cell per entry. A touch is
 * turned into layer space and compared with the same cellCentre grid that placed the cells, so
 * drawing and hit testing agree. The matching entry's closure then runs at once. The closures hold
 * this layer and raw sprite pointers, so they must not be called after either is gone.
 */
#include "scenes/EffectsGallery.h"

#include <cmath>

#include "FQFramework.x9/effects/FQBuddy.h"
#include "FQFramework.x9/effects/FQEffect.h"
#include "FQFramework.x9/effects/FQLightBulbs.h"
#include "FQFramework.x9/effects/FQParticleFirework.h"
#include "FQFramework.x9/effects/FQParticleRectStarTransition.h"
#include "FQFramework.x9/effects/FQParticleSmoke.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "leveldoc/LevelSprite.h"

namespace {

constexpr const char* kFont = "Comfortaa-Bold.ttf";
// Cells lie above the title, which is added at 10, and below the status line at 60.
constexpr int kCellZOrder = 50;
constexpr int kStatusZOrder = 60;
const eng::Color4B kCellColour{62, 48, 104, 255};

FQEffect* fx() {
    return FQEffect::sharedManager();
}

} // namespace

// When the gallery cannot be created the caller still gets a scene, just an empty one.
eng::Scene* EffectsGallery::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (EffectsGallery* gallery = FQLayer::create<EffectsGallery>()) scene->addChild(gallery);
    return scene;
}

bool EffectsGallery::init() {
    if (!FQLayer::init()) return false;
    lhStep1LoadLevel(kDocument);
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();
    // A tall screen: the top bulbs go to its top edge, the stage to the middle with the cells.
    std::vector<std::string> top, middle{"fx_stage", "fx_candy", "fx_box"};
    for (int i = 1; i <= kBulbsPerRow; ++i)
        top.push_back("bulb" + std::to_string(i));
    moveLHSpritesVerticalForAspectSixteenNine(top, 2);
    moveLHSpritesVerticalForAspectSixteenNine(middle, 1);

    title_ = eng::LabelBMFont::create("Effects!", "orange.fnt", 0, eng::TextAlignment::Center);
    if (title_) {
        title_->setPosition(FQccp(160, 405));
        addChild(title_, 10);
    }
    statusLabel_ = eng::LabelTTF::create("Tap an effect", kFont, 12, {300, 16}, eng::TextAlignment::Center);
    if (statusLabel_) {
        statusLabel_->setPosition(FQccp(160, kGridTop + 14));
        addChild(statusLabel_, kStatusZOrder);
    }
    // The bulbs are looked up by the numbered names used for the top row above, so the document
    // has to be loaded by now.
    bulbs_ = FQLightBulbs::initWithLoader(loader.get(), "bulb%d");
    addChild(bulbs_);
    bulbs_->startPatterns();
    // The entries come first: addCells makes its cells from entries_ and would draw nothing while
    // that is empty.
    addEntries();
    addCells();
    return true;
}

void EffectsGallery::addEntries() {
    lh::LevelSprite* candy = loader->spriteWithUniqueName("fx_candy");
    lh::LevelSprite* box = loader->spriteWithUniqueName("fx_box");
    // Wraps an effect so that a tap does nothing while the sprite still has an action running or
    // when the document lacks it. Without this a second tap would start the effect from a
    // half-finished position or scale. Sprite and effect are captured by value because the closure
    // outlives this call.
    const auto withSprite = [](lh::LevelSprite* sprite, std::function<void(eng::Node*)> effect) {
        return [sprite, effect] {
            if (sprite && sprite->runningActionCount() == 0) effect(sprite);
        };
    };
    entries_ = {
        {"Shake", [this] { fx()->shakeScreen(this, 6, 0.5f, 0); }},
        {"Jumpy text",
         [this] {
             if (!title_) return;
             title_->setString(title_->string()); // letters back in place before they start again
             fx()->jumpyText(title_);
         }},
        {"Scene in", [this] { fx()->sceneEnterEffectWithTarget(this, nullptr); }},
        {"Scene out", [this] { fx()->sceneExitEffectWithTarget(this, nullptr); }},
        {"Score",
         [this] {
             fx()->showPopUpScore(this, FQccp(160, 300), 10 * FQMath::RandomIntStartAtendAt(3, 90), 0);
         }},
        {"Tile", [this] { fx()->tileDestory(this, FQccp(90, 320)); }},
        {"Bomb", [this] { fx()->bomb(this, FQccp(230, 320)); }},
        {"Super", [this] { fx()->effectSuper(this, FQccp(0, 360)); }},
        {"Laser", [this] { fx()->shootLaserOnNode(this, FQccp(40, 280), FQccp(280, 430), 0, 0.6f); }},
        {"Lightning", [this] { fx()->lightning(this, FQccp(60, 290), FQccp(260, 420), 0, 0.5f); }},
        {"Worm hole", [this] { fx()->wormHole(this, FQccp(160, 345), 0); }},
        {"Gem dust", [this] { fx()->gemDust(this, FQccp(40, 280), FQccp(280, 430)); }},
        {"Bounce in", withSprite(candy, [](eng::Node* n) { fx()->easeBounceMove(n, 0); })},
        {"Pop", withSprite(candy, [](eng::Node* n) { fx()->easeBounceScale(n, 0); })},
        {"Pop away", withSprite(box,
                                [](eng::Node* n) {
                                    fx()->easeBounceScaleReverse(n, 0);
                                    fx()->showWithDelay(n, 0.8f);
                                })},
        {"Zoom in", withSprite(box, [](eng::Node* n) { fx()->showAndScale(n, 0); })},
        {"Drop in",
         [this] {
             fx()->popDownLHSpritesWithAnimationLH(loader.get(), {"fx_candy", "fx_box"}, 120, 0.6f, 0);
         }},
        {"Rise in",
         [this] {
             fx()->slideVerticalLHSpritesWithAnimationLH(loader.get(), {"fx_candy", "fx_box"}, 120, 0.6f, 0);
         }},
        {"Star sweep",
         [this] {
             if (!title_) return;
             // The rectangle is taken at each tap, from the title as it stands at that moment.
             FQParticleRectStarTransition* stars =
                 FQParticleRectStarTransition::initWithType(1, title_->boundingBox());
             stars->setDuration(0.5f);
             addChild(stars, FQEffect::kEffectZOrder);
             stars->startEffect();
         }},
        {"Smoke",
         [this] {
             FQParticleSmoke* smoke = FQParticleSmoke::node();
             smoke->setDuration(1.5f);
             smoke->setPosition(FQccp(160, 300));
             addChild(smoke, FQEffect::kEffectZOrder);
             smoke->startEffect();
         }},
        {"Fireworks",
         [this] {
             FQParticleFirework* firework = FQParticleFirework::node();
             firework->setDuration(3);
             addChild(firework, FQEffect::kEffectZOrder);
             firework->startEffect();
         }},
        {"Buddy",
         [this] {
             addChild(FQBuddy::initWithTarget(this, nullptr, BUDDY_SAY_GREETING, 1, 3, true, false,
                                              FQccp(0, 0), BUDDY_IN_RANDOM, BUDDY_OUT_RANDOM),
                      FQEffect::kEffectZOrder + 1);
         }},
        {"Bulbs",
         [this] {
             // The number is kept before the step forward, so the first tap plays pattern 1. The
             // modulo runs before the addition, which keeps the range at 1 to kPatterns: from the
             // last pattern the remainder is 0 and the next one is 1 again.
             const int pattern = nextPattern_;
             nextPattern_ = nextPattern_ % FQLightBulbs::kPatterns + 1;
             bulbs_->runPattern(pattern, false);
             say("Pattern " + std::to_string(pattern) + ", then random ones");
         }},
        {"Call later",
         [this] { fx()->ccCallFuncWithDelay(this, FQEffect::callback(&EffectsGallery::calledBack), 0.5f); }},
    };
}

void EffectsGallery::addCells() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const eng::Vec2 centre = cellCentre(static_cast<int>(i));
        eng::LayerColor* cell = eng::LayerColor::create(kCellColour, kCellWidth, kCellHeight);
        // cellCentre gives the middle, while the cell is placed by its lower left corner, hence
        // the half width and half height taken off. The label inside uses the cell's own space,
        // where the middle is simply half the size.
        cell->setPosition(centre.x - kCellWidth / 2, centre.y - kCellHeight / 2);
        addChild(cell, kCellZOrder);
        if (eng::LabelTTF* label = eng::LabelTTF::create(entries_[i].name, kFont, 11)) {
            label->setPosition(kCellWidth / 2, kCellHeight / 2);
            cell->addChild(label);
        }
    }
}

// Fills the grid left to right and then downwards, from index 0 at the top left. Index 5 is column
// 1, row 1: x is 6 + 38 + 78 = 122 and y is 232 - 14 - 30 = 188, as passed to FQccp. The index
// must not be negative.
eng::Vec2 EffectsGallery::cellCentre(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return FQccp(kGridLeft + kCellWidth / 2 + static_cast<float>(column) * (kCellWidth + kCellGap),
                 kGridTop - kCellHeight / 2 - static_cast<float>(row) * (kCellHeight + kCellGap));
}

// Takes a point in the layer's space, the one cellCentre works in. Neighbouring centres are 78
// apart across and 30 apart down, so a point in the 2 wide gap, 39 from both centres across,
// starts nothing.
bool EffectsGallery::startAt(eng::Vec2 point) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const eng::Vec2 c = cellCentre(static_cast<int>(i));
        if (std::abs(point.x - c.x) <= kCellWidth / 2 && std::abs(point.y - c.y) <= kCellHeight / 2) {
            // The name is shown before the start, so an entry may replace it later, as "Call
            // later" does. "Bulbs" is left out because its closure writes a status of its own.
            if (entries_[i].name != "Bulbs") say(entries_[i].name);
            entries_[i].start();
            return true;
        }
    }
    return false;
}

bool EffectsGallery::onTouchBegan(eng::Touch* touch) {
    // The shake moves the layer: cells are found where they are drawn.
    return startAt(convertToNodeSpace(touch->location()));
}

const std::string& EffectsGallery::status() const {
    // The answer is a reference, so the fallback for a missing label needs static storage; a local
    // string would be gone on return.
    static const std::string none;
    return statusLabel_ ? statusLabel_->string() : none;
}

void EffectsGallery::say(const std::string& text) {
    if (statusLabel_) statusLabel_->setString(text);
}

// Reached through the "Call later" entry; the time in the text repeats the 0.5 passed there, and
// the two have to be changed together.
void EffectsGallery::calledBack() {
    say("Called back after 0.5 s");
}
