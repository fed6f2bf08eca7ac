// What the player sees around the tiles: the tilting background that changes every two levels,
// the plates and border of the layout's shape, the clipped board area, and the floating texts.
#include <algorithm>

#include "FQFramework.x9/actions/FQPlaySFX.h"
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/BoardOutline.h"
#include "board/GameBoard.h"
#include "board/PopUpPlacement.h"
#include "board/TileClass.h"
#include "engine/Actions.h"
#include "engine/Eases.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLayer.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"

namespace {

// changeBackgroundForLevel finds the current picture by this tag, so no other child of the board
// may carry it.
constexpr int kBackgroundTag = 9991;
constexpr float kBackgroundFade = 3.0f;
constexpr float kArtTile = TileClass::kArtTileSize;
// Used both for the climb of a score label and for choosing its place, so the two stay in
// agreement.
constexpr float kPopUpRise = 25;
// How far a plate's picture stops short of its cell's edge, as a share of the cell.
constexpr float kPlateMargin = 0.04f;
// Marks score labels only, so popUpPlace keeps clear of them and ignores the board's other
// children.
constexpr int kPopUpScoreTag = 9992;

// Word and voice file sit in one entry so that a random pick cannot mix them up.
struct Compliment {
    const char* word;
    const char* sound;
};
constexpr Compliment kNice[] = {{"Wonderful", "voiceWonderful.mp3"}, {"Amazing", "voiceAmazing.mp3"},
                                {"Excellent", "voiceExcellent.mp3"}, {"Fantastic", "voiceFantastic.mp3"},
                                {"Nice", "voiceNice.mp3"},           {"Perfect", "voicePerfect.mp3"}};
constexpr Compliment kIncredible[] = {{"Incredible", "voiceIncredible.mp3"},
                                      {"Marvelous", "voiceMarvelous.mp3"},
                                      {"Supreme", "voiceSupreme.mp3"}};
constexpr Compliment kYummy[] = {{"Yummy", "voiceYummy.mp3"}};

} // namespace

// Shifts the document's whole layer by the vertical screen offset. Nothing is done when there is
// no offset or when the loader stretches the art. Sprites inside keep their own positions, so
// their place on the board must be worked out through world space.
void GameBoard::liftDocumentIntoDesign() {
    const float lift = FQUtil::sharedManager()->actualScreenOffset.y;
    if (lift == 0 || !loader || lh::LevelLoader::stretchesArt()) return;
    eng::Node* content = loader->layerWithUniqueName("MAIN_LAYER");
    if (!content) {
        eng::logWarning("%s: layer MAIN_LAYER not found", levelName.c_str());
        return;
    }
    content->setPosition(content->position() + eng::Vec2(0, lift));
}

void GameBoard::setupBackground() {
    // Comes before the stars are placed below, because they take the cover's position after the
    // lift and the vertical move.
    liftDocumentIntoDesign();
    moveLHSpritesVerticalForAspectSixteenNine(
        {"gp_btnPause", "levelLabel", "gp_coinsIcon", "gp_coins", "topCover"}, 1.0f);
    moveLHSpritesVerticalForAspectSixteenNine({"test_show", "test_rewind", "test_previous", "test_ok",
                                               "test_cancel", "test_next", "test_fastforward"},
                                              -0.6f);
    // The star pace rides on the top bar with the labels above.
    moveLHSpritesVerticalForAspectSixteenNine({"gp_starPace"}, 1.0f);
    FQHideUIElements(
        {"test_next", "test_fastforward", "test_previous", "test_rewind", "test_ok", "test_cancel"});
    changeBackgroundForLevel(player->gameLevel());

    if (lh::LevelSprite* cover = documentSprite("topCover")) {
        if (eng::ParticleSystem* stars = eng::ParticleSystem::create("floatingStars.plist")) {
            // The cover sits in the document's layer, which the tall design lifts.
            const eng::Vec2 coverAt =
                convertToNodeSpace(cover->parent()->convertToWorldSpace(cover->position()));
            stars->setPosition(coverAt + FQdistWH(0, -15));
            stars->setScale(FQParticleScale(1.0f));
            addChild(stars, kFloatingStarsZ);
        }
    }
    livesLabel = documentSprite("gp_coins");
    if (gameMode == GAME_MODE_LIBRA) FQHideUIElements({"gp_coinsIcon", "gp_coins"});
    // Makes setupObjectivesForLevel create a panel, as it keeps any it finds.
    levelReq = nullptr;
}

// Cross-fades to the picture for the level. A level of zero or less only fades the old one out,
// and a picture that cannot be loaded leaves no background once that fade ends.
void GameBoard::changeBackgroundForLevel(int level) {
    eng::Node* old = childByTag(kBackgroundTag);
    if (old) {
        // It goes when its fade ends; only a new picture becomes the background again.
        if (old == background) background = nullptr;
        // Without its tag the fading picture is not found by the next call, which would otherwise
        // start a second fade on it and miss the new one.
        old->setTag(eng::Node::kInvalidTag);
        old->runAction(eng::Sequence::create(
            {eng::FadeOut::create(kBackgroundFade), FQRemoveFromParentAndCleanUp::action()}));
    }
    if (level <= 0) return;
    // Levels 1 and 2 give picture 1, levels 3 and 4 picture 2, levels 7 and 8 picture 4, and level
    // 9 starts again with picture 1.
    const int number = ((level - 1) / 2) % 4 + 1;
    eng::Sprite* picture = eng::Sprite::create(FQString::stringWithFormat("gp_bg%01d.png", number));
    if (!picture) {
        eng::logWarning("changeBackgroundForLevel: no picture gp_bg%01d.png", number);
        return;
    }
    picture->setPosition(FQccp(160, 240));
    picture->setScale(FQscaleXRaw(0.55f));
    addChild(picture, kBackgroundZ, kBackgroundTag);
    background = picture;
    backgroundBase = picture->position();
    // The first background shows at once; only one that replaces another fades in.
    if (old) {
        picture->setOpacity(0);
        picture->runAction(eng::FadeIn::create(kBackgroundFade));
    }
}

void GameBoard::placeTilePlates() {
    const float scale = params->tileSize / kArtTile * 1.01f;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (!isSlot(x, y)) continue;
            // The sum of column and row alternates the two plate pictures like a chessboard: cell
            // 0,0 takes plate 1, and 1,0 and 0,1 take plate 2.
            lh::LevelSprite* plate = lh::LevelLoader::createSpriteFromSheet(
                FQString::stringWithFormat("gp_tilePlate%d", (x + y) % 2 + 1), TileClass::kSheet,
                TileClass::kSheetDocument);
            plate->setScale(scale);
            plate->setPosition(positionOfTileAtXY(x, y));
            plate->setOpacity(220);
            plate->setColor({130, 130, 130});
            tileLayer->addChild(plate, kPlateZ);
        }
    }
}

// The rectangles are in clipNode's coordinates and are kept because popUpPlace needs them later.
// The inset is a share of the tile, so a tile of 50 gives 2.
void GameBoard::setGameAreaClippingMask() {
    const float tile = params->tileSize;
    clipRects = BoardOutline::insetAtTheFrame(BoardOutline::clipRectangles(slots, cols, rows, tile), slots,
                                              cols, rows, tile, tile * kPlateMargin);
    if (clipNode) clipNode->setClippingMask(clipRects);
}

// Builds the frame anew on each call, dropping the former one first so that frames do not pile up.
// If the sheet is missing, borderNode stays null, which the end-of-level code allows for.
void GameBoard::drawBorders() {
    if (borderNode) borderNode->removeFromParent();
    borderNode = lh::LevelLoader::createBatchForSheet(TileClass::kSheet, TileClass::kSheetDocument);
    if (!borderNode) {
        eng::logWarning("drawBorders: no sheet \"%s\" in \"%s\"", TileClass::kSheet,
                        TileClass::kSheetDocument);
        return;
    }
    const FQUtil* screen = FQUtil::sharedManager();
    borderNode->setAnchorPoint({0, 0});
    borderNode->setScale(screen->contentScaleFactor.x, screen->contentScaleFactor.y);
    borderNode->setPosition(FQccp(params->boardOrigin));
    // Added to the board itself and not to clipNode, so the clipping mask does not cut it; for the
    // same reason fsmGameEndOnEnter slides the two out separately.
    addChild(borderNode, kBorderZ);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (isSlot(x, y)) drawBorderLinesAtXY(x, y);
}

// Needs the borderNode that drawBorders has just made. Piece offsets are counted in half tiles
// from the cell's centre, so an offset of 1 reaches the cell's edge.
void GameBoard::drawBorderLinesAtXY(int x, int y) {
    const float half = params->halfTileSize;
    const eng::Vec2 centre = positionOfTileAtXY(x, y);
    for (const BorderPiece& piece : BoardOutline::borderPieces(slots, cols, rows, x, y)) {
        lh::LevelSprite* sprite = lh::LevelLoader::createSpriteFromSheet(piece.picture, TileClass::kSheet,
                                                                         TileClass::kSheetDocument);
        sprite->setColor({150, 150, 150});
        sprite->setScale(params->tileSize / kArtTile);
        sprite->setAnchorPoint(piece.anchor);
        sprite->setRotation(piece.rotation);
        sprite->setPosition(centre + FQdistChildWH(piece.offset.x * half, piece.offset.y * half));
        borderNode->addChild(sprite);
    }
}

// Finds a place for a score label within the board area, clear of the score labels already there.
// The label must have its text and scale by now, as its size is taken from them, and must not be a
// child yet, or it would be avoiding itself. Without a clipped area the wanted place is returned
// unchanged.
eng::Vec2 GameBoard::popUpPlace(eng::Vec2 wanted, const eng::Node* label, float rise) const {
    if (!clipNode || clipRects.empty()) return wanted;
    // Grows into the smallest rectangle around all the clip rectangles: spans of 0 to 80 and 40 to
    // 200 become 0 to 200. Holes in the layout therefore count as usable space.
    eng::Rect area = clipRects.front();
    for (const eng::Rect& rect : clipRects) {
        const float x0 = std::min(area.minX(), rect.minX()), y0 = std::min(area.minY(), rect.minY());
        area = eng::Rect(x0, y0, std::max(area.maxX(), rect.maxX()) - x0,
                         std::max(area.maxY(), rect.maxY()) - y0);
    }
    // The area is in clipNode's coordinates while the labels are children of the board, so both
    // corners go through world space.
    const eng::Vec2 low = convertToNodeSpace(clipNode->convertToWorldSpace(area.origin));
    const eng::Vec2 high = convertToNodeSpace(clipNode->convertToWorldSpace({area.maxX(), area.maxY()}));
    std::vector<eng::Rect> others;
    for (const eng::Node* child : children())
        if (child->tag() == kPopUpScoreTag) others.push_back(child->boundingBox());
    const eng::Size size(label->contentSize().width * label->scaleX(),
                         label->contentSize().height * label->scaleY());
    return PopUpPlacement::place(wanted, size, rise,
                                 eng::Rect(low, eng::Size(high.x - low.x, high.y - low.y)), others);
}

void GameBoard::showPopUpScore(eng::Vec2 position, int points, int colour, float delay) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(FQString::stringWithFormat("%d", points), "white.fnt",
                                                       0, eng::TextAlignment::Center);
    if (!label) return;
    // Grows with the points up to a ceiling: 100 points give 1.38. The formula itself reaches 1.8
    // at 250, so there is no jump where the fixed size takes over.
    const float scale = FQFontScaleBM(points < 250 ? 1.1f + points * 0.7f / 250 : 1.8f);
    label->setScale(scale);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setColor(colour == 0 ? eng::Color3B{255, 255, 255} : TileClass::colorOfSubType(colour));
    // Hidden until the delay is over, yet already a tagged child, so later labels keep clear of
    // its place in the meantime.
    label->setVisible(false);
    label->setPosition(popUpPlace(position, label, FQdistH(kPopUpRise)));
    addChild(label, kPopUpZ, kPopUpScoreTag);
    label->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::Show::create(),
         eng::EaseExponentialOut::create(eng::MoveBy::create(0.8f, {0, FQdistH(kPopUpRise)})),
         eng::Spawn::create({eng::ScaleTo::create(0.3f, scale * 0.5f), eng::FadeTo::create(0.3f, 50)}),
         FQRemoveFromParentAndCleanUp::action()}));
}

// The word stays where the caller puts it, without popUpPlace. It springs from a small size to
// full size, holds, then shrinks, rises and fades before removing itself. The timed steps after
// the delay add up to 1.5 seconds, the time fsmLevelUpStatisticOnExecute waits before it moves on.
void GameBoard::showPopUpWord(const std::string& text, eng::Vec2 position, const std::string& sound,
                              float delay) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(text, "orange.fnt", 0, eng::TextAlignment::Center);
    if (!label) return;
    label->setPosition(position);
    label->setScale(FQFontScaleBM(0.3f));
    label->setVisible(false);
    addChild(label, kPopUpZ);
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(delay), eng::Show::create()};
    // Comes after Show, so the voice starts with the word and not before the delay has passed.
    if (!sound.empty()) steps.push_back(FQPlaySFX::actionWithSfxFile(sound));
    steps.push_back(eng::EaseElasticOut::create(eng::ScaleTo::create(0.8f, FQFontScaleBM(1.8f))));
    steps.push_back(eng::DelayTime::create(0.4f));
    steps.push_back(
        eng::Spawn::create({eng::ScaleTo::create(0.3f, FQFontScaleBM(0.5f)),
                            eng::MoveBy::create(0.3f, FQdistWH(0, 40)), eng::FadeOut::create(0.3f)}));
    steps.push_back(FQRemoveFromParentAndCleanUp::action());
    label->runAction(eng::Sequence::create(steps));
}

// Shows the pending compliment once: the request is cleared after the pick, so calling again does
// nothing until a new one is set.
void GameBoard::showCompliment() {
    const Compliment* words = nullptr;
    int count = 0;
    switch (compliment) {
    case COMPLIMENT_WORD_NICE:
        words = kNice;
        count = static_cast<int>(std::size(kNice));
        break;
    case COMPLIMENT_WORD_INCREDIBLE:
        words = kIncredible;
        count = static_cast<int>(std::size(kIncredible));
        break;
    case COMPLIMENT_WORD_YUMMY:
        words = kYummy;
        count = static_cast<int>(std::size(kYummy));
        break;
    case COMPLIMENT_WORD_NONE:
        return;
    }
    if (!words) return;
    // Both ends of the random range can come up, hence count - 1 as the last index.
    const Compliment& pick = words[FQMath::RandomIntStartAtendAt(0, count - 1)];
    showPopUpWord(pick.word, FQccp(165, 320), pick.sound, 0);
    compliment = COMPLIMENT_WORD_NONE;
}

// Returns null both without a loader and for an unknown name, so callers test the result before
// using it.
lh::LevelSprite* GameBoard::documentSprite(const std::string& name) const {
    lh::LevelSprite* sprite = loader ? loader->spriteWithUniqueName(name) : nullptr;
    if (!sprite) eng::logWarning("%s: uniqueName %s not found", levelName.c_str(), name.c_str());
    return sprite;
}

// A null sprite is passed over without a message, since documentSprite has already logged the
// missing name.
void GameBoard::setLabelText(lh::LevelSprite* sprite, const std::string& text) {
    if (auto* label = dynamic_cast<FQLabelBMFont*>(sprite))
        label->setString(text);
    else if (sprite)
        eng::logWarning("%s: %s is not a bitmap-font label", levelName.c_str(), sprite->uniqueName().c_str());
}
