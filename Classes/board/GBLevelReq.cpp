/*
 * Builds the panel for the level kind in the shared parameters, then keeps it up to date. Setup
 * loads the sheet's batch, makes the labels and adds the icons and bars of the one kind in play. A
 * refresh through showTarget takes scores and tile progress from the player, but locks, stones,
 * moves and seconds from the panel's own fields, which the caller sets beforehand; it then refits
 * the plates, colours the bar and decides whether the objective is met. Pictures and labels that
 * could not be made stay null, so they are tested before use. The rules for stars and for the
 * libra difference are static and need no panel.
 */
#include "board/GBLevelReq.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/CountBacking.h"
#include "board/StarPace.h"
#include "core/TileColors.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Eases.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "level/GameParams.h"
#include "leveldoc/LevelBatch.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"
#include "player/Player.h"

namespace {

constexpr const char* kSheet = "gp";
constexpr const char* kSheetDocument = "gp.pshs";
constexpr const char* kFont = "glass.fnt";
constexpr float kFillTime = 0.5f;
constexpr uint32_t kCandyColourBits = 0x1FE; // colours 1 to 8

constexpr eng::Vec2 kIconPoint{-1, 4};
// Between the icons and the counts.
constexpr int kBackingZ = 15;
// The plate of a count that names no candy.
constexpr eng::Color3B kPlainTint{120, 70, 130};
constexpr eng::Vec2 kLargeBarPoint{50, -3};
// Where the fill of the large bar starts and how much of the frame it spans.
constexpr float kLargeBarStart = 0.053f;
constexpr float kLargeBarSpan = 0.894f;

constexpr eng::Color3B kBarRed{255, 71, 50};
constexpr eng::Color3B kBarOrange{255, 158, 50};
constexpr eng::Color3B kBarYellow{255, 223, 50};

// trunc(value x tenths / 10) in whole numbers, so that 17 x 0.9 is 15 whatever the float rounding.
int tenthsOf(int value, int tenths) {
    // Widened to 64 bits before multiplying, since a large score times 12 could overflow an int.
    // The remainder is dropped: 5003 at 12 tenths is 60036 / 10 = 6003.
    return static_cast<int>(int64_t{value} * tenths / 10);
}

// Progress from 0 to 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A whole of zero or less
// counts as reached, which also avoids dividing by zero.
float ratioOf(float done, float whole) {
    return whole > 0 ? std::clamp(done / whole, 0.0f, 1.0f) : 1.0f;
}

void scaleXTo(eng::Node* sprite, float scaleX) {
    if (!sprite) return;
    // A refresh can arrive while the last fill is still running; without the stop, two scale
    // actions would pull at the same sprite. The new run starts from the scale reached so far.
    sprite->stopAllActions();
    sprite->runAction(eng::ScaleTo::create(kFillTime, scaleX, sprite->scaleY()));
}

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

GBLevelReq* GBLevelReq::create() {
    return eng::createAutoreleased(new GBLevelReq, [](GBLevelReq* panel) { return panel->init(); });
}

bool GBLevelReq::init() {
    if (!eng::Node::init()) return false;
    params = GameParams::sharedManager();
    player = Player::sharedPlayer();
    levelCompleted = false;
    // At zero a lock or stone level already counts as met, and that result sticks, so the real
    // counts must be in place before the first showTarget.
    locksLeft = stonesLeft = movesUsed = 0;
    elapsedSeconds = 0;
    batch = lh::LevelLoader::createBatchForSheet(kSheet, kSheetDocument);
    if (!batch) {
        eng::logWarning("GBLevelReq: no sheet \"%s\" in \"%s\", no objective panel", kSheet, kSheetDocument);
        return false;
    }
    // The whole batch lies below the labels and plates. A picture's own z order ranks it only
    // among the batch's children, so a tick at 30 is still under a label at 20.
    addChild(batch, -1);
    setupBackground();
    return true;
}

// A null parent means the batch. The result may be null, so callers test it before touching the
// sprite.
lh::LevelSprite* GBLevelReq::addPicture(const std::string& picture, eng::Vec2 designPoint, float scale,
                                        int zOrder, eng::Node* parent) {
    lh::LevelSprite* sprite = lh::LevelLoader::createSpriteFromSheet(picture, kSheet, kSheetDocument);
    if (!sprite) return nullptr;
    sprite->setPosition(FQdistWH(designPoint.x, designPoint.y));
    sprite->setScale(FQscale(scale));
    (parent ? parent : batch)->addChild(sprite, zOrder);
    return sprite;
}

eng::LabelBMFont* GBLevelReq::addLabel(float fontScale, eng::Vec2 anchor, eng::Vec2 designPoint, int zOrder) {
    eng::LabelBMFont* label = eng::LabelBMFont::create("", kFont);
    if (!label) return nullptr;
    label->setScale(FQFontScaleBM(fontScale));
    label->setAnchorPoint(anchor);
    label->setPosition(FQdistWH(designPoint.x, designPoint.y));
    addChild(label, zOrder);
    return label;
}

eng::DrawNode* GBLevelReq::addBacking() {
    eng::DrawNode* backing = CountBacking::create();
    if (backing) addChild(backing, kBackingZ);
    return backing;
}

void GBLevelReq::fitBackings() {
    CountBacking::fit(targetBacking, targetLabel, kPlainTint);
    for (const RequiredColour& required : requiredColours)
        CountBacking::fit(required.countBacking, required.countLabel, candyTintOfSubType(required.colour));
}

void GBLevelReq::setupBackground() {
    // Made before the switch for every kind, because the time and libra branches restyle this
    // label instead of making their own.
    targetLabel = addLabel(0.6f, {0.55f, 0.5f}, {-2, 3}, 20);
    targetBacking = addBacking();
    doneTick = addPicture("gp_getCountTick", kIconPoint, 1, 30);
    show(doneTick, false);
    scoreLabel = addLabel(0.5f, {0.38f, 0.5f}, {45, 11}, 20);

    const auto icon = [this](const char* picture) {
        if (lh::LevelSprite* sprite = addPicture(picture, kIconPoint, 0.6f, 10)) breathEffectOnSprite(sprite);
    };
    switch (params->levelKind) {
    case LEVEL_KIND_SCORE:
        icon("gp_reqScore");
        setupLargeProgressBarAt(kLargeBarPoint, PROGRESS_MARKER_NONE);
        break;
    case LEVEL_KIND_TIME:
        icon("gp_clockBelow");
        if (lh::LevelSprite* clock =
                lh::LevelLoader::createSpriteFromSheet("gp_timer", kSheet, kSheetDocument)) {
            timerRadial = eng::ProgressTimer::create(clock);
        }
        if (timerRadial) {
            timerRadial->setType(eng::ProgressTimer::Type::Radial);
            timerRadial->setPercentage(100);
            timerRadial->setPosition(FQdistWH(kIconPoint.x, kIconPoint.y));
            timerRadial->setScale(FQscale(0.6f));
            // On the panel rather than in the batch, at 10, so the count's plate at 15 and the
            // count at 20 stay above it.
            addChild(timerRadial, 10);
        }
        if (targetLabel) {
            targetLabel->setPosition(FQdistWH(-2, 4));
            targetLabel->setScale(FQFontScaleBM(0.5f));
            targetLabel->setAnchorPoint({0.5f, 0.5f});
        }
        setupLargeProgressBarAt(kLargeBarPoint, PROGRESS_MARKER_NONE);
        break;
    case LEVEL_KIND_SPECIAL:
        icon("gp_reqSpecial");
        setupLargeProgressBarAt(kLargeBarPoint, PROGRESS_MARKER_SCORE);
        break;
    case LEVEL_KIND_LOCK:
        icon("gp_reqBox");
        setupLargeProgressBarAt(kLargeBarPoint, PROGRESS_MARKER_MOVES);
        break;
    case LEVEL_KIND_STONE:
    case LEVEL_KIND_LOCK_STONE:
    case LEVEL_KIND_STONE_FILL:
        icon("gp_reqBiscuit");
        setupLargeProgressBarAt(kLargeBarPoint, PROGRESS_MARKER_SCORE);
        break;
    case LEVEL_KIND_COUNT:
        setupFillUp();
        break;
    case LEVEL_KIND_LIBRA:
        setupLibra();
        break;
    default:
        eng::logWarning("GBLevelReq: level kind %d has no objective panel", params->levelKind);
        break;
    }
    fitBackings();
}

// Lays out one column for each colour with a positive requirement, packed from the left in steps
// of 37.5 design units: if only colours 2 and 5 are wanted, they stand at x 0 and 37.5.
void GBLevelReq::setupFillUp() {
    requiredColours.clear();
    for (int colour = 1; colour <= GameParams::kCandyColors; ++colour) {
        if (params->levelTileReq[colour] <= 0) continue;
        const float x = 37.5f * static_cast<float>(requiredColours.size());
        RequiredColour required;
        required.colour = colour;
        required.icon = addPicture(FQString::stringWithFormat("gp_targetCandy%d", colour), {x, 8}, 0.6f, 10);
        if (required.icon) breathEffectOnSprite(required.icon);
        addPicture("gp_barBelow1", {x, -13}, 1, 0);
        required.fill = addPicture("gp_barAbove1", {x, -13}, 1, 1);
        if (required.fill) {
            FQUtil::sharedManager()->_FQSprite(required.fill, {0, 0.5f});
            required.fill->setScaleX(0);
        }
        addPicture("gp_barFrame1", {x, -13}, 1, 2);
        required.countLabel = addLabel(0.6f, {0.55f, 0.55f}, {x, 8}, 20);
        required.countBacking = addBacking();
        required.tick = addPicture("gp_getCountTick", {x, 8}, 1, 30);
        show(required.tick, false);
        // Stored as a copy, so the pointers have to be filled in before this line.
        requiredColours.push_back(required);
    }
}

// Stacks the bar's back, fill and frame at z 0, 1 and 2. For the score and moves markers it also
// sets largeBarMax, the value that stands for a full bar, and places two star marks. showTarget
// measures against largeBarMax, so this has to run first.
void GBLevelReq::setupLargeProgressBarAt(eng::Vec2 point, PROGRESS_MARKER marker) {
    progressMarker = marker;
    addPicture("gp_barBelow2", point, 1, 0);
    largeBarFill = addPicture("gp_barAbove2", point, 1, 1);
    if (largeBarFill) {
        // The fill grows from the frame's inner left end.
        FQUtil::sharedManager()->_FQSprite(largeBarFill, {kLargeBarStart, 0.5f});
        largeBarFill->setScaleX(0);
        largeBarFill->setColor(kBarYellow);
    }
    lh::LevelSprite* frame = addPicture("gp_barFrame2", point, 1, 2);

    int marks[2] = {0, 0};
    if (marker == PROGRESS_MARKER_SCORE) {
        // A full bar is 1.2 times the three-star score, which keeps that mark inside it. With star
        // scores of 6000 and 10000 the maximum is 12000, and the marks fall at 0.5 and 0.83 of the
        // fill's span.
        largeBarMax = tenthsOf(params->star3Score, 12);
        marks[0] = params->star2Score;
        marks[1] = params->star3Score;
    } else if (marker == PROGRESS_MARKER_MOVES) {
        const int moves = params->lockClearMoves;
        largeBarMax = tenthsOf(moves, 12);
        // This bar empties as moves are made, so the marks are given as what remains of the
        // maximum. With 20 moves the maximum is 24: the two-star mark stands at 24 - 20 = 4 and
        // the three-star mark at 24 - 18 = 6, where the fill's end arrives after 18 moves.
        marks[0] = largeBarMax - moves;
        marks[1] = largeBarMax - tenthsOf(moves, 9);
    } else {
        // Score and time levels carry no marks and leave largeBarMax alone; their bar runs against
        // the required score instead.
        return;
    }
    // The marks are children of the frame and are divided by the maximum, so neither may be
    // missing or zero.
    if (!frame || largeBarMax <= 0) return;
    const eng::Size size = frame->contentSize();
    for (int value : marks) {
        lh::LevelSprite* mark = lh::LevelLoader::createSpriteFromSheet("gp_barMark2", kSheet, kSheetDocument);
        if (!mark) continue;
        mark->setScale(FQscaleChild(1));
        // The value's share of the fill's span, before the start is added: a value of half the
        // maximum gives 0.447, and with 0.053 the mark lands at 0.5 of the frame's width.
        const float at = static_cast<float>(value) * kLargeBarSpan / static_cast<float>(largeBarMax);
        mark->setPosition(size.width * (at + kLargeBarStart), size.height / 2);
        frame->addChild(mark);
    }
}

void GBLevelReq::setupLibra() {
    if (targetLabel) {
        targetLabel->setScale(FQFontScaleBM(0.6f));
        targetLabel->setAnchorPoint({0.55f, 0.5f});
    }
    addPicture("gp_libraMeasure", {35, -6}, 0.93f, 0);
    leftPlate = addPicture("fixPt", {-8, -2}, 1, 10);
    rightPlate = addPicture("fixPt", {79, -2}, 1, 10);
    setupTilesOnLibraPlate(leftPlate, params->libraLeftMask);
    setupTilesOnLibraPlate(rightPlate, params->libraRightMask);
    // The action runs on the plate, so the candies, being its children, sway with it as one group.
    for (lh::LevelSprite* plate : {leftPlate, rightPlate})
        if (plate) breathEffectOnSprite(plate);
    if (lh::LevelSprite* under = addPicture("gp_libraBarAbove2", {0, 6}, 1, 1))
        under->setAnchorPoint({0, 0.5f});
    libraBarFill = addPicture("gp_libraBarAbove1", {2, 6}, 1, 2);
    if (libraBarFill) {
        libraBarFill->setAnchorPoint({0, 0.5f});
        // Kept before the scale is changed, because showLibra multiplies this base by a new
        // fraction at each refresh; starting from the current scale would compound the changes.
        libraBarBaseScale = libraBarFill->scaleX();
        libraBarFill->setScaleX(FQscaleX(0.5f));
    }
    addPicture("gp_libraBarFrame", {35, 6}, 1, 3);
    libraArrow = addPicture("gp_libra_arrow", {0, 6}, 1, 4);
    // The fill is anchored at its left edge, so its right end, where the arrow belongs, is its x
    // plus its width times its scale.
    if (libraArrow && libraBarFill)
        libraArrow->setPosition(libraBarFill->position().x +
                                    libraBarFill->contentSize().width * libraBarFill->scaleX(),
                                libraArrow->position().y);
    showLibra();
}

void GBLevelReq::setupTilesOnLibraPlate(eng::Node* plate, uint32_t mask) {
    if (!plate) return;
    mask &= kCandyColourBits; // a stored set may carry other bits
    // The number of candies picks the layout. Mask 0x0A holds colours 1 and 3, so the count is 2
    // and the icons go to {6, 3} and {-6, -1}.
    const int count = numberOfBits(static_cast<int>(mask));
    int index = 0;
    for (int colour = 1; colour <= GameParams::kCandyColors; ++colour) {
        if (!(mask & (1u << colour))) continue;
        lh::LevelSprite* icon = lh::LevelLoader::createSpriteFromSheet(
            FQString::stringWithFormat("gp_targetCandy%d", colour), kSheet, kSheetDocument);
        if (!icon) continue;
        icon->setScale(FQscale(0.38f));
        // The index moves on only for icons that were made, so a missing picture leaves the
        // layout's last place empty rather than one in the middle.
        setupTilePosition(icon, index++, count);
        plate->addChild(icon);
    }
}

void GBLevelReq::setupTilePosition(eng::Node* sprite, int index, int count) {
    // By the number of icons on the plate, then the icon's place.
    static constexpr eng::Vec2 kPlaces[4][4] = {
        {{0, 0}},
        {{6, 3}, {-6, -1}},
        {{8, 3}, {-8, 0}, {1, -2}},
        {{-2, 4}, {9, 2}, {-9, -1}, {4, -2}},
    };
    // The table has rows for one to four icons only; the return keeps other counts from reading
    // outside it, and the icon then stays where it was.
    if (!sprite || count < 1 || count > 4 || index < 0 || index >= count) {
        ENG_ASSERT(false, "GBLevelReq: a libra plate holds one to four candies");
        return;
    }
    const eng::Vec2 place = kPlaces[count - 1][index];
    sprite->setPosition(FQdistChildWH(place.x, place.y));
}

int GBLevelReq::numberOfBits(int mask) {
    // The cast is needed because std::popcount accepts unsigned types only.
    return std::popcount(static_cast<unsigned>(mask));
}

void GBLevelReq::breathEffectOnSprite(eng::Node* sprite) {
    const float t = FQMath::RandomFloatStartAtendAt(1.46f, 1.6f);
    const float sx = sprite->scaleX();
    const float sy = sprite->scaleY();
    eng::FiniteTimeAction* inhale = eng::Spawn::create(
        {eng::EaseSineInOut::create(eng::ScaleTo::create(0.6f * t, 1.05f * sx, 0.98f * sy)),
         eng::MoveBy::create(0.6f * t, FQdistWH(0, -1))});
    eng::FiniteTimeAction* exhale = eng::Spawn::create(
        {eng::ScaleTo::create(t, 0.97f * sx, 1.02f * sy), eng::MoveBy::create(t, FQdistWH(0, 1))});
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::create({inhale, exhale})));
}

void GBLevelReq::showCountOrTick(int left) {
    if (targetLabel) {
        targetLabel->setString(FQString::stringWithFormat("%d", left));
        // More may be collected than was asked for, so a negative rest is treated like zero and
        // hides the number.
        targetLabel->setVisible(left > 0);
    }
    show(doneTick, left <= 0);
}

void GBLevelReq::fillLargeBar(float ratio) {
    scaleXTo(largeBarFill, FQscaleX(ratio));
}

bool GBLevelReq::showTarget() {
    const int score = player->levelScore();
    const int target = params->levelScoreReq();
    const auto setScoreText = [this](const std::string& text) {
        if (scoreLabel) scoreLabel->setString(text);
    };
    switch (params->levelKind) {
    case LEVEL_KIND_SCORE:
        setScoreText(FQString::stringWithFormat("%d/%d", score, target));
        fillLargeBar(ratioOf(static_cast<float>(score), static_cast<float>(target)));
        break;
    case LEVEL_KIND_TIME: {
        const float limit = params->levelTimeLimit();
        // In floats first: a damaged limit must not overflow the conversion.
        const float left = std::trunc(limit) - std::trunc(elapsedSeconds);
        // Both times are cut to whole seconds first: a limit of 60 with 12.7 elapsed shows 48.
        // Time past the limit shows 0, and the cap keeps the cast within an int.
        const int secondsLeft = left > 0 ? static_cast<int>(std::min(left, 1e9f)) : 0;
        if (targetLabel) targetLabel->setString(FQString::stringWithFormat("%d", secondsLeft));
        // Uses the uncut seconds, so the dial moves between whole seconds too; 15 of 60 elapsed
        // leaves 75 percent.
        if (timerRadial) timerRadial->setPercentage((1 - ratioOf(elapsedSeconds, limit)) * 100);
        setScoreText(FQString::stringWithFormat("%d/%d", score, target));
        fillLargeBar(ratioOf(static_cast<float>(score), static_cast<float>(target)));
        break;
    }
    case LEVEL_KIND_SPECIAL:
        showCountOrTick(params->levelSpecialReq() - player->levelSpecialCount);
        setScoreText(FQString::stringWithFormat("%d", score));
        fillLargeBar(ratioOf(static_cast<float>(score), static_cast<float>(largeBarMax)));
        break;
    case LEVEL_KIND_LOCK:
        showCountOrTick(locksLeft);
        setScoreText(FQString::stringWithFormat("%d moves", movesUsed));
        fillLargeBar(1 - ratioOf(static_cast<float>(movesUsed), static_cast<float>(largeBarMax)));
        break;
    case LEVEL_KIND_STONE:
    case LEVEL_KIND_LOCK_STONE:
    case LEVEL_KIND_STONE_FILL:
        showCountOrTick(stonesLeft);
        setScoreText(FQString::stringWithFormat("%d", score));
        fillLargeBar(ratioOf(static_cast<float>(score), static_cast<float>(largeBarMax)));
        break;
    case LEVEL_KIND_COUNT:
        showFillUp();
        break;
    case LEVEL_KIND_LIBRA:
        showLibra();
        break;
    default:
        break;
    }
    // Has to follow the switch, because the plates read the text, place and visibility the labels
    // were just given.
    fitBackings();
    evaluateLargeProgressBarColor();
    return evaulateLevelCompleted();
}

void GBLevelReq::showFillUp() {
    for (RequiredColour& required : requiredColours) {
        const int wanted = params->levelTileReq[required.colour];
        const int removed = player->readLevelTileProgress(required.colour);
        const int left = std::max(0, wanted - removed);
        if (required.countLabel) required.countLabel->setString(FQString::stringWithFormat("%d", left));
        // The flag makes the change from number to tick happen once per colour. Stopping the
        // actions ends the icon's breathing at whatever scale it had reached.
        if (left == 0 && !required.done) {
            required.done = true;
            show(required.countLabel, false);
            if (required.icon) required.icon->stopAllActions();
            show(required.tick, true);
        }
        scaleXTo(required.fill, FQscaleX(ratioOf(static_cast<float>(removed), static_cast<float>(wanted))));
    }
}

void GBLevelReq::showLibra() {
    const int diff = player->libraDiff();
    if (targetLabel) {
        targetLabel->setString(FQString::stringWithFormat("%d", std::abs(diff)));
        targetLabel->setVisible(diff != 0);
        // Removing a candy of the right plate raises the difference, so a negative one puts the
        // number over the right plate, whose candies bring it back to zero. A positive one puts it
        // over the left.
        lh::LevelSprite* heavier = diff < 0 ? rightPlate : leftPlate;
        if (diff != 0 && heavier) targetLabel->setPosition(heavier->position().x, FQdistH(17));
    }
    if (!libraBarFill) return;
    constexpr int kLimit = Player::kLibraLimit;
    // Maps the range from -kLimit to kLimit onto 0 to 1, with balance at 0.5. If the limit is 20,
    // a difference of -5 gives 15 / 40 = 0.375.
    const float height = static_cast<float>(std::clamp(diff, -kLimit, kLimit) + kLimit) / (2 * kLimit);
    const float offset = FQUtil::sharedManager()->aspectSixteenNine ? 0.05f : 0.08f;
    // The fraction is squeezed and shifted so that the fill neither vanishes nor spans the full
    // base scale: it runs from 0.05 to 0.93, or from 0.08 to 0.96 with the larger offset.
    const float scaleX = (height * 0.88f + offset) * libraBarBaseScale;
    scaleXTo(libraBarFill, scaleX);
    if (libraArrow) {
        libraArrow->stopAllActions();
        // Worked out from the scale the fill is heading for, as the fill itself has only begun to
        // move. Equal durations bring the arrow and the fill's end there together.
        const float end = libraBarFill->position().x + libraBarFill->contentSize().width * scaleX;
        libraArrow->runAction(eng::MoveTo::create(kFillTime, {end, libraArrow->position().y}));
    }
}

// For the score, time, special, lock and stone kinds the flag is only ever switched on here, so an
// objective once met stays met. Count and libra levels are judged afresh at each call, and a libra
// that tips again is no longer met.
bool GBLevelReq::evaulateLevelCompleted() {
    switch (params->levelKind) {
    case LEVEL_KIND_SCORE:
    case LEVEL_KIND_TIME:
        if (player->levelScore() >= params->levelScoreReq()) levelCompleted = true;
        break;
    case LEVEL_KIND_SPECIAL:
        if (player->levelSpecialCount >= params->levelSpecialReq()) levelCompleted = true;
        break;
    case LEVEL_KIND_LOCK:
        if (locksLeft < 1) levelCompleted = true;
        break;
    case LEVEL_KIND_STONE:
    case LEVEL_KIND_LOCK_STONE:
    case LEVEL_KIND_STONE_FILL:
        if (stonesLeft < 1) levelCompleted = true;
        break;
    case LEVEL_KIND_COUNT:
        // Judged by the player's progress, not by the ticks shown. An empty list passes, so a
        // count level that requires no colour is met at once.
        levelCompleted = std::all_of(requiredColours.begin(), requiredColours.end(), [this](const auto& r) {
            return player->readLevelTileProgress(r.colour) >= params->levelTileReq[r.colour];
        });
        break;
    case LEVEL_KIND_LIBRA:
        levelCompleted = player->libraDiff() == 0;
        break;
    default:
        break;
    }
    return levelCompleted;
}

void GBLevelReq::evaluateLargeProgressBarColor() {
    // Count and libra levels have no large bar, so there is nothing to colour.
    if (!largeBarFill) return;
    eng::Color3B colour = kBarYellow;
    if (progressMarker == PROGRESS_MARKER_SCORE) {
        const int score = player->levelScore();
        // With star scores of 6000 and 10000, 5999 is red, 6000 is orange and 10000 is yellow.
        if (score < params->star2Score)
            colour = kBarRed;
        else if (score < params->star3Score)
            colour = kBarOrange;
    } else if (progressMarker == PROGRESS_MARKER_MOVES) {
        // The thresholds match the marks on the bar: with 20 moves, up to 18 is yellow, 19 and 20
        // are orange, and 21 is red.
        if (movesUsed > params->lockClearMoves)
            colour = kBarRed;
        else if (movesUsed > tenthsOf(params->lockClearMoves, 9))
            colour = kBarOrange;
    }
    largeBarFill->setColor(colour);
}

int GBLevelReq::libraDiffAfterRemoving(int diff, int colour, uint32_t leftMask, uint32_t rightMask) {
    // A colour outside the candies leaves the difference as it is; the test also keeps the shift
    // below within the mask's width.
    if (colour < 1 || colour > GameParams::kCandyColors) return diff;
    const uint32_t bit = 1u << colour;
    // A left candy takes one off and a right candy adds one, each held at its limit, so with a
    // limit of 20 a left candy removed at -20 leaves -20.
    if (leftMask & bit) diff = std::max(diff - 1, -Player::kLibraLimit);
    if (rightMask & bit) diff = std::min(diff + 1, Player::kLibraLimit);
    return diff;
}

int GBLevelReq::starsForLevel(int levelKind, float elapsedSeconds, int movesUsed, int levelScore,
                              int libraLimitHits, const GameParams& params) {
    switch (levelKind) {
    case LEVEL_KIND_TIME:
    case LEVEL_KIND_COUNT:
    case LEVEL_KIND_LOCK: {
        // Both limits are inclusive, and anything slower still earns one star. With limits of 30
        // and 45 seconds, 45 gives two stars and 45.1 gives one.
        const auto [three, two] = StarPace::limitsOf(levelKind, params);
        const float measured = levelKind == LEVEL_KIND_LOCK ? static_cast<float>(movesUsed) : elapsedSeconds;
        return measured <= static_cast<float>(three) ? 3 : measured <= static_cast<float>(two) ? 2 : 1;
    }
    case LEVEL_KIND_LIBRA:
        // One arrival at a limit still earns three stars, two or three arrivals earn two, and from
        // the fourth on one is left.
        return libraLimitHits <= 1 ? 3 : libraLimitHits <= 3 ? 2 : 1;
    default:
        return levelScore >= params.star3Score ? 3 : levelScore >= params.star2Score ? 2 : 1;
    }
}
