// Creation, pictures, showing and looks of a tile. The delete and forming animations are in
// TileClassEffects.cpp.
#include "board/TileClass.h"

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/Blocks.h"
#include "core/TileColors.h"
#include "engine/Actions.h"
#include "level/GameParams.h"

namespace {

constexpr const char* kBasePicture = "gp_candy1_100";
// Drawing order inside a tile: the overlay lies behind the main picture, the highlight in front of
// it, and stickers on top.
constexpr int kOverlayZ = 10;
constexpr int kMainZ = 30;
constexpr int kHighlightZ = 50;
constexpr int kStickerZ = 60;
constexpr int kStickerHighlightZ = 61;
constexpr float kLockStickerScale = 0.8f;

eng::ActionInterval* sineOut(eng::ActionInterval* action) {
    return eng::EaseSineOut::create(action);
}

eng::ActionInterval* sineIn(eng::ActionInterval* action) {
    return eng::EaseSineIn::create(action);
}

} // namespace

// Shared by all tiles, so that the separately created cells of a large candy get the same colour.
int TileClass::largeColour = 0;

TileClass* TileClass::initWithType(TILE_TYPE type, int colour, TILE_CREATE_EFFECT effect, float delay,
                                   lh::LevelLoader* loader, Blocks* grid) {
    const GameParams* params = GameParams::sharedManager();
    // Without parameters, or with a colour count of zero, the built-in count keeps the random
    // range valid.
    const int colours = params && params->maxTileColor > 0 ? params->maxTileColor : GameParams::kCandyColors;
    if (type == TILE_TYPE_LARGE) {
        // A given colour replaces the drawn one. Without one, this draw sets the colour for the
        // whole square, so TILE_TYPE_LARGE must be created before its other three cells.
        largeColour = FQMath::RandomIntStartAtendAt(1, colours);
        if (colour > 0) largeColour = colour;
        colour = largeColour;
    } else if (type == TILE_TYPE_LARGE_TOP_LEFT || type == TILE_TYPE_LARGE_TOP_RIGHT ||
               type == TILE_TYPE_LARGE_BOTTOM_RIGHT) {
        // These cells never draw a colour: one without its own takes the colour set last, and a
        // given one becomes the shared colour.
        if (colour > 0) largeColour = colour;
        colour = largeColour;
    } else if (colour < 0) {
        // For the remaining types only a negative colour asks for a random one; 0 is kept as it
        // is.
        colour = FQMath::RandomIntStartAtendAt(1, colours);
    }
    return eng::createAutoreleased(new TileClass, [&](TileClass* tile) {
        return tile->_initWithType(type, colour, effect, delay, loader, grid);
    });
}

bool TileClass::_initWithType(TILE_TYPE tileType, int tileColour, TILE_CREATE_EFFECT effect, float delay,
                              lh::LevelLoader* levelLoader, Blocks* tileGrid) {
    loader = levelLoader;
    params = GameParams::sharedManager();
    // Without a usable size the art size stands in, which makes the scale ratio below 1.
    tileSize = params && params->tileSize > 0 ? params->tileSize : kArtTileSize;
    grid = tileGrid;
    type = tileType;
    colour = tileColour;
    createEffect = effect;
    // A new tile counts as moving until it has been shown, so destroyTileWithEffect() ignores it
    // while it waits for its delay.
    moving = true;
    // Cleared before the pictures are built: each type fills only the ones it uses, and later code
    // tests the others for null.
    overlay = main = highlight = sticker = nullptr;

    lh::NodeDescription description;
    description.document = kSheetDocument;
    description.where = kSheetDocument;
    description.sheet = kSheet;
    description.picture = kBasePicture;
    if (!initWithDescription(description, nullptr)) return false;
    // The tile's own picture is made transparent; what is seen are the child sprites added by
    // setupSpriteWithDelay().
    setOpacity(0);
    setScale(FQscaleChild(tileSize / kArtTileSize));
    setupSpriteWithDelay(delay);
    return true;
}

lh::LevelSprite* TileClass::spriteWithDictionary(const lh::NodeDescription& description) {
    return lh::LevelSprite::createAs<TileClass>(description, nullptr);
}

lh::LevelSprite* TileClass::batchSpriteWithDictionary(const lh::NodeDescription& description,
                                                      lh::LevelBatch* batch) {
    return lh::LevelSprite::createAs<TileClass>(description, batch);
}

eng::Color3B TileClass::colorOfSubType(int colour) {
    return candyTintOfSubType(colour);
}

lh::LevelSprite* TileClass::picture(const std::string& name) {
    return lh::LevelLoader::createSpriteFromSheet(name, kSheet, kSheetDocument);
}

eng::Vec2 TileClass::fractionOfContent(float fx, float fy) const {
    return {contentSize().width * fx, contentSize().height * fy};
}

// TILE_TYPE_LARGE is the lower-left cell of its square, so the corner (1, 1) of its content is the
// middle of all four cells. buildPictures() must place the picture at the same point, because
// changeVisualEffect() puts it back here.
eng::Vec2 TileClass::mainRestingPlace() const {
    return type == TILE_TYPE_LARGE ? fractionOfContent(1, 1) : fractionOfContent(0.5f, 0.5f);
}

// Gives null when the picture cannot be made, and callers store that null, so users of these
// members have to test them.
lh::LevelSprite* TileClass::addPicture(const std::string& name, int z, eng::Vec2 at) {
    lh::LevelSprite* sprite = picture(name);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    addChild(sprite, z);
    return sprite;
}

void TileClass::buildPictures() {
    const eng::Vec2 centre = fractionOfContent(0.5f, 0.5f);
    switch (type) {
    case TILE_TYPE_CANDY:
    case TILE_TYPE_BOMB:
        main = addPicture(FQString::stringWithFormat("gp_candy%d_100", colour), kMainZ, centre);
        highlight = addPicture(FQString::stringWithFormat("gp_candy%d_100HL", colour), kHighlightZ, centre);
        if (type == TILE_TYPE_BOMB) sticker = addPicture("gp_sticker", kStickerZ, centre);
        break;
    case TILE_TYPE_LOCK:
        main = addPicture("gp_box", kMainZ, centre);
        if (main) {
            const eng::Vec2 at(main->contentSize().width * 0.51f, main->contentSize().height * 0.49f);
            // The labels are children of the box, not of the tile, so they hop and tilt with it.
            // When both load, `highlight` ends up as the second one, and showTile() hides only
            // that.
            for (const auto& [format, z] :
                 {std::pair{"gp_sticker%d", kStickerZ}, std::pair{"gp_sticker%dHL", kStickerHighlightZ}}) {
                lh::LevelSprite* label = picture(FQString::stringWithFormat(format, colour));
                if (!label) continue;
                label->setScale(main->scaleX() * kLockStickerScale);
                label->setPosition(at);
                main->addChild(label, z);
                highlight = label;
            }
        }
        break;
    // The same picture three times: the main one, a hidden highlight for the hint, and an overlay
    // behind that showTile() stretches and fades.
    case TILE_TYPE_LINE_BOMB_V:
    case TILE_TYPE_LINE_BOMB_H: {
        const char* format = type == TILE_TYPE_LINE_BOMB_V ? "gp_candy%dV" : "gp_candy%dH";
        main = addPicture(FQString::stringWithFormat(format, colour), kMainZ, centre);
        highlight = addPicture(FQString::stringWithFormat(format, colour), kHighlightZ, centre);
        if (highlight) highlight->setVisible(false);
        overlay = addPicture(FQString::stringWithFormat(format, colour), kOverlayZ, centre);
        break;
    }
    case TILE_TYPE_LARGE:
        main =
            addPicture(FQString::stringWithFormat("gp_candy%d_200", colour), kMainZ, fractionOfContent(1, 1));
        highlight = addPicture(FQString::stringWithFormat("gp_candy%d_200HL", colour), kHighlightZ,
                               fractionOfContent(1, 1));
        break;
    case TILE_TYPE_LARGE_TOP_LEFT:
    case TILE_TYPE_LARGE_TOP_RIGHT:
    case TILE_TYPE_LARGE_BOTTOM_RIGHT:
        // The picture of the square hangs on TILE_TYPE_LARGE. This hidden one still gives the cell
        // a `main` on which the landing actions can run and report their end.
        main = addPicture(kBasePicture, kMainZ, centre);
        if (main) main->setVisible(false);
        break;
    }
}

void TileClass::setupSpriteWithDelay(float delay) {
    buildPictures();
    // The pictures are built visible, so they must be hidden for the wait; with a delay of zero or
    // less the tile shows within this call.
    if (delay > 0) {
        hideTile();
        scheduleOnce(&TileClass::showTileAfterDelay, delay);
    } else {
        showTile();
    }
}

void TileClass::showTile() {
    if (overlay) {
        overlay->setScale(1);
        overlay->setVisible(true);
        if (type == TILE_TYPE_LINE_BOMB_V || type == TILE_TYPE_LINE_BOMB_H) {
            eng::ActionInterval* stretch = type == TILE_TYPE_LINE_BOMB_V
                                               ? eng::ScaleTo::create(0.5f, 1, 1.6f)
                                               : eng::ScaleTo::create(0.5f, 1.6f, 1);
            // The zero-length ScaleTo puts the overlay back to normal size each round; without it
            // the second round would start at 1.6 and show no stretch.
            overlay->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::ScaleTo::create(0, 1), eng::Spawn::create({stretch, eng::FadeOut::create(0.5f)})})));
        }
    }
    if (main) {
        main->setScale(1);
        main->setVisible(!isHiddenLargeCell());
    }
    if (highlight) highlight->setVisible(false);
    // The effect is cleared before it plays, so showing the tile again does not repeat it. The
    // three forming effects return early and leave `moving` set, while other types go on to clear
    // it below.
    if (createEffect != TILE_CREATE_EFFECT_NONE) {
        createEffect = TILE_CREATE_EFFECT_NONE;
        switch (type) {
        case TILE_TYPE_BOMB:
            playFormBombEffect();
            return;
        case TILE_TYPE_LINE_BOMB_V:
            playFormVBombEffect();
            return;
        case TILE_TYPE_LINE_BOMB_H:
            playFormHBombEffect();
            return;
        default:
            break;
        }
    }
    moving = false;
}

void TileClass::hideTile() {
    for (lh::LevelSprite* sprite : {overlay, main, highlight}) {
        if (!sprite) continue;
        // Hiding alone is not enough: a hint still running would make its highlight visible again.
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void TileClass::setMovingToNoWithEffect() {
    setMovingToNo();
    changeVisualEffect(TILE_VISUAL_EFFECT_LANDED, 0);
}

void TileClass::changeVisualEffect(TILE_VISUAL_EFFECT effect, float delay) {
    // Asking for the current effect again does nothing, so a running blink is not restarted and
    // the new delay is dropped.
    if (effect == visualEffect) return;
    visualEffect = effect;
    // The previous effect may have been cut off halfway. Its moves are relative, so without this
    // reset a candy stopped 7 units low would stay low and start the next move from there.
    if (main) {
        main->stopAllActions();
        main->setRotation(0);
        main->setScale(1);
        if (!isHiddenLargeCell()) {
            main->setPosition(mainRestingPlace());
            main->setOpacity(255);
        }
    }
    if (highlight) {
        highlight->stopAllActions();
        highlight->setOpacity(0);
    }
    auto completed = [this] { return eng::CallFunc::create(this, &TileClass::visualEffectHintCompleted); };
    switch (effect) {
    case TILE_VISUAL_EFFECT_HINT: {
        if (!highlight) break;
        // One blink takes 0.4 + 0.1 + 0.4 + 0.1 = 1 second, so three of them last 3 seconds after
        // the delay.
        eng::FiniteTimeAction* blink =
            eng::Sequence::create({eng::FadeIn::create(0.4f), eng::DelayTime::create(0.1f),
                                   eng::FadeOut::create(0.4f), eng::DelayTime::create(0.1f)});
        // Only the hint uses `delay`; the other effects start at once.
        highlight->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create(),
                                   eng::Repeat::create(blink, 3), eng::Hide::create(), completed()}));
        break;
    }
    case TILE_VISUAL_EFFECT_LANDED:
        if (!main) break;
        if (type == TILE_TYPE_LOCK) {
            // A hop of 7 up with a tilt, back down, then a short rock to the other side: 0.4
            // seconds in all. The two moves cancel out, so the box ends where it began.
            main->runAction(eng::Sequence::create(
                {eng::Spawn::create(
                     {sineOut(eng::MoveBy::create(0.15f, {0, 7})), eng::RotateTo::create(0.15f, -5)}),
                 sineIn(eng::MoveBy::create(0.15f, {0, -7})), eng::RotateTo::create(0.05f, 5),
                 eng::RotateTo::create(0.05f, 0), completed()}));
        } else {
            // A squash and its release in 0.2 seconds; the moves of -7 and 7 cancel out, and the
            // last scale is 1.
            main->runAction(eng::Sequence::create(
                {eng::Spawn::create({sineOut(eng::MoveBy::create(0.1f, {0, -7})),
                                     sineOut(eng::ScaleTo::create(0.1f, 1.15f, 0.85f))}),
                 eng::Spawn::create(
                     {sineIn(eng::MoveBy::create(0.1f, {0, 7})), sineIn(eng::ScaleTo::create(0.1f, 1))}),
                 completed()}));
        }
        break;
    case TILE_VISUAL_EFFECT_MATCHED:
        if (!main) break;
        // Repeats without end and so has no completion call; a change to another effect or
        // hideTile() stops it.
        main->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.15f), eng::ScaleTo::create(0.3f, 0.9f)})));
        break;
    default:
        break;
    }
}

void TileClass::destroyTileWithEffect(TILE_DELETE_EFFECT effect, float delay) {
    // A request for a moving tile is dropped, not kept for later. As `moving` is set below, a
    // second request during the delay is dropped too and the destruction runs once.
    if (moving) return;
    deleteEffect = effect;
    moving = true;
    if (delay <= 0)
        finishDestruction(0);
    else
        scheduleOnce(&TileClass::finishDestruction, delay);
}

// The parameter is there for the scheduler, which passes the elapsed time; it is not used.
void TileClass::finishDestruction(float) {
    if (deleteEffect != TILE_DELETE_EFFECT_NONE)
        effectDelete();
    else
        destroyTile();
}

void TileClass::destroyTile() {
    if (grid) {
        // The grid gives up its cell first, so that it does not go on pointing at a removed tile.
        // A negative x means the tile is in no cell, and nothing is cleared.
        const eng::Vec2 cell = grid->getBlockPosByObject(this);
        if (cell.x >= 0) grid->setBlockToNullAtPos(cell);
    }
    // Leaving the loader and the parent can release the last references; this one keeps the tile
    // alive until the method ends.
    eng::RefPtr<TileClass> keep(this);
    if (loader) loader->removeSprite(this);
    removeFromParentAndCleanup(true);
}
