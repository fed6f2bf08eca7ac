// How a tile leaves the board (its delete animations) and how a new bomb or line bomb forms.
#include "FQFramework.x9/actions/FQPlaySFX.h"
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/TileClass.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

namespace {

constexpr int kEffectZ = 60;
// Beams are drawn above the other effects in the same layer.
constexpr int kBeamZ = 90;
constexpr int kStripZ = 60;
constexpr uint8_t kJuiceOpacity = 200;
constexpr uint8_t kBeamLightOpacity = 200;
constexpr float kStripTravel = 70;

float random(float low, float high) {
    return FQMath::RandomFloatStartAtendAt(low, high);
}

} // namespace

// Effects are hung beside the main layer rather than on the tile, so they can outlive it. Without
// a loader or that layer the result is null and callers skip the effect.
eng::Node* TileClass::effectLayer() const {
    lh::LevelLayer* mainLayer = loader ? loader->layerWithUniqueName("MAIN_LAYER") : nullptr;
    return mainLayer ? mainLayer->parent() : nullptr;
}

void TileClass::addParticles(const std::string& file, float scale, eng::Vec2 worldPoint) const {
    eng::Node* layer = effectLayer();
    if (!layer) return;
    eng::ParticleSystem* particles = eng::ParticleSystem::create(file);
    if (!particles) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setScale(scale);
    // The point arrives in world coordinates because the tile and the effect layer have different
    // parents and scales.
    particles->setPosition(layer->convertToNodeSpace(worldPoint));
    layer->addChild(particles, kEffectZ);
}

// Clears away what the tile was doing, then picks one animation. Each of them ends in
// destroyTile(), so the tile holds its grid cell until its animation is over.
void TileClass::effectDelete() {
    for (lh::LevelSprite** picture : {&overlay, &sticker}) {
        // The pointers are nulled as well, since the tile lives on for the length of the animation
        // and must not reach removed sprites.
        if (*picture) (*picture)->removeFromParentAndCleanup(true);
        *picture = nullptr;
    }
    stopAllActions();
    // Must come before the animation starts: it stops all actions on main, and afterwards that
    // would include the pending destroyTile() call.
    changeVisualEffect(TILE_VISUAL_EFFECT_NORMAL, 0);

    if (deleteEffect == TILE_DELETE_EFFECT_NONE) return;
    // The order of the tests decides. A box always breaks, whatever the effect, and a tile of
    // colour 0 bursts as fruit even for a splash; only the slice bomb effect gets past that test.
    if (type == TILE_TYPE_LOCK)
        playBoxBreak();
    else if (colour == 0 && deleteEffect != TILE_DELETE_EFFECT_SLICE_BOMB)
        playFruitBurst(false);
    else if (deleteEffect == TILE_DELETE_EFFECT_BURST_BUBBLE)
        playBubbleBurst();
    else if (deleteEffect == TILE_DELETE_EFFECT_SPLASH_LARGE || deleteEffect == TILE_DELETE_EFFECT_SPLASH)
        playJuiceSplash(deleteEffect == TILE_DELETE_EFFECT_SPLASH_LARGE);
    else if (deleteEffect == TILE_DELETE_EFFECT_SLICE_BOMB)
        playLineBombFlash();
    else
        playFruitBurst(deleteEffect == TILE_DELETE_EFFECT_SLICE_LARGE);
}

void TileClass::playBoxBreak() {
    // Falls back to the tile itself when there is no main picture, so destroyTile() is still
    // reached.
    eng::Node* runner = main ? static_cast<eng::Node*>(main) : this;
    // The box is hidden before it shrinks, so the two-second ScaleTo acts only as a wait that
    // holds back destroyTile().
    runner->runAction(eng::Sequence::create({FQPlaySFX::actionWithSfxFile("lockBreak.mp3", 0.1f),
                                             eng::Hide::create(), eng::ScaleTo::create(2.0f, 0),
                                             eng::CallFunc::create(this, &TileClass::destroyTile)}));
    addParticles("exploseBox.plist", FQParticleScale(tileSize / kArtTileSize), worldPointAt(0.5f, 0.5f));
}

void TileClass::playFruitBurst(bool big) {
    const char* sound = colour == 0 ? "getSpecial.mp3" : "tileBomb.mp3";
    eng::Node* runner = main ? static_cast<eng::Node*>(main) : this;
    runner->runAction(eng::Sequence::create({FQPlaySFX::actionWithSfxFile(sound, 0.1f), eng::Hide::create(),
                                             eng::DelayTime::create(0.6f),
                                             eng::CallFunc::create(this, &TileClass::destroyTile)}));
    const std::string particles = FQString::stringWithFormat("exploseFruit%d.plist", colour);
    // The big burst is twice the size and sits on the tile's top right corner, the middle of a
    // large candy. With a tile size of 40 the factors are 1.6 and 0.8 before FQParticleScale.
    if (big)
        addParticles(particles, FQParticleScale(2 * tileSize / kArtTileSize), worldPointAt(1, 1));
    else
        addParticles(particles, FQParticleScale(tileSize / kArtTileSize), worldPointAt(0.5f, 0.5f));
}

void TileClass::playJuiceSplash(bool big) {
    // Started first and on the tile itself, so it is destroyed after half a second even if one of
    // the returns below skips the splash.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::CallFunc::create(this, &TileClass::destroyTile)}));
    // The TILE_TYPE_LARGE cell draws one splash for all four cells.
    if (isHiddenLargeCell()) return;
    if (main) main->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3f, 0), eng::Hide::create()}));

    eng::Node* layer = effectLayer();
    lh::LevelSprite* juice = layer ? picture(FQString::stringWithFormat("candy%dJuice2", colour)) : nullptr;
    if (!juice) return;
    juice->setFlipX(FQMath::RandomBoolean());
    const bool large = type == TILE_TYPE_LARGE;
    const float size = large ? 1.6f : (big ? 1.6f : 0.8f);
    // The random factor varies the splashes: for a tile scale of 1, a small one ends between 0.64
    // and 0.96.
    const float f = scaleX() * size * random(0.8f, 1.2f);
    juice->setOpacity(kJuiceOpacity);
    // Starts at half size and springs to full size in 0.1 seconds.
    juice->setScale(f / 2);
    juice->setPosition(layer->convertToNodeSpace(large ? worldPointAt(1, 1) : worldPointAt(0.5f, 0.5f)));
    // The juice falls for a full second, longer than the tile exists, so it belongs to the layer
    // and not to the tile.
    layer->addChild(juice, kEffectZ);
    // Both limits are negative, so the juice slides downwards.
    const int drop =
        FQMath::RandomIntStartAtendAt(static_cast<int>(FQdistH(-30)), static_cast<int>(FQdistH(-20)));
    // Removed at the end as well as hidden, so splashes do not pile up in the effect layer.
    juice->runAction(eng::Sequence::create(
        {FQPlaySFX::actionWithSfxFile("tileBomb.mp3", 0.2f), eng::ScaleTo::create(0.1f, f),
         eng::Spawn::create(
             {eng::EaseSineIn::create(eng::MoveBy::create(1.0f, {0, static_cast<float>(drop)})),
              eng::EaseExponentialIn::create(eng::FadeTo::create(1.0f, 0)),
              eng::ScaleTo::create(1.0f, f, 1.1f * f)}),
         eng::Hide::create(), FQRemoveFromParentAndCleanUp::action()}));
}

// Moves the whole tile into the effect layer first, so that the bubble, its child, is drawn there
// too, and then lets the bubble's sequence end the tile.
void TileClass::playBubbleBurst() {
    if (eng::Node* layer = effectLayer(); layer && parent() != layer) {
        // Between leaving the old parent and joining the layer, this may be the only reference to
        // the tile.
        eng::RefPtr<TileClass> keep(this);
        // The world position has to be taken while the tile still has its old parent; converting
        // it into the layer's coordinates keeps the tile in the same place on screen.
        const eng::Vec2 world = convertToWorldSpace(anchorPointInPoints());
        removeFromParentAndCleanup(false);
        setPosition(layer->convertToNodeSpace(world));
        layer->addChild(this, kEffectZ);
    }
    if (isHiddenLargeCell()) {
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.5f), eng::CallFunc::create(this, &TileClass::destroyTile)}));
        return;
    }
    if (main) main->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3f, 0), eng::Hide::create()}));
    lh::LevelSprite* bubble = picture("gp_bubble");
    if (!bubble) {
        // The removal is normally triggered by the bubble's own actions, so without a bubble it
        // has to happen here.
        destroyTile();
        return;
    }
    const bool large = type == TILE_TYPE_LARGE;
    // The bubble grows from s to 1.9 s; an ordinary tile with scale 1 goes from 0.5 to 0.95, a
    // large candy from 1 to 1.9.
    const float s = large ? scaleX() : scaleX() / 2;
    bubble->setColor(colorOfSubType(colour));
    bubble->setPosition(large ? fractionOfContent(1, 1) : fractionOfContent(0.5f, 0.5f));
    bubble->setScale(s);
    addChild(bubble, kEffectZ);
    bubble->playAnimationNamed("bubble", kSheetDocument);
    bubble->runAction(
        eng::Sequence::create({FQPlaySFX::actionWithSfxFile("BasicMatch-%d.mp3"),
                               eng::ScaleTo::create(0.2f, 1.9f * s), eng::FadeOut::create(0.05f),
                               eng::Hide::create(), eng::CallFunc::create(this, &TileClass::destroyTile)}));
}

void TileClass::playLineBombFlash() {
    const char* sound = colour == 0 ? "getSpecial.mp3" : "tileBomb.mp3";
    eng::Node* runner = main ? static_cast<eng::Node*>(main) : this;
    // The wait of 1.1 seconds is longer than the 0.55 seconds the beams need.
    runner->runAction(eng::Sequence::create({FQPlaySFX::actionWithSfxFile(sound, 0.1f), eng::Hide::create(),
                                             eng::DelayTime::create(1.1f),
                                             eng::CallFunc::create(this, &TileClass::destroyTile)}));
    addBeam(-1);
    addBeam(1);
}

void TileClass::addBeam(float direction) const {
    eng::Node* layer = effectLayer();
    lh::LevelSprite* beam = layer ? picture("gp_lbombColor") : nullptr;
    if (!beam) return;
    // Every type but the horizontal line bomb sends its beams up and down, including an ordinary
    // candy removed with this effect.
    const bool vertical = type != TILE_TYPE_LINE_BOMB_H;
    const eng::Color3B tint = colorOfSubType(colour);
    beam->setColor(tint);
    beam->setScale(FQscaleChild(1));
    if (lh::LevelSprite* light = picture("gp_lbombLight")) {
        light->setColor(tint);
        light->setScale(FQscaleChild(1));
        light->setOpacity(kBeamLightOpacity);
        light->setPosition({beam->contentSize().width / 2, beam->contentSize().height / 2});
        // As a child the light turns, stretches and leaves with the beam.
        beam->addChild(light);
    }
    if (!vertical) beam->setRotation(-90);
    // The anchor is the end of the beam nearest the tile, so the threefold stretch grows outwards.
    // Turned by -90 degrees, the beam's lower end points right, which is why the test on direction
    // is reversed for horizontal beams.
    const bool hangsBelow = vertical ? direction < 0 : direction > 0;
    beam->setAnchorPoint({0.5f, hangsBelow ? 1.0f : 0.0f});
    beam->setPosition(layer->convertToNodeSpace(worldPointAt(0.5f, 0.5f)));
    layer->addChild(beam, kBeamZ);
    // Ten tile sizes, so 400 for a tile size of 40, with the sign giving the way.
    const float travel = 10 * tileSize * direction;
    beam->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.05f, FQscaleChild(1), FQscaleChild(3)),
         eng::MoveBy::create(0.5f, vertical ? eng::Vec2(0, travel) : eng::Vec2(travel, 0)),
         FQRemoveFromParentAndCleanUp::action()}));
}

void TileClass::playFormBombEffect() {
    if (!sticker) {
        // With no sticker to animate, nothing else would end the moving state.
        setMovingToNo();
        return;
    }
    // The sticker drops from five times its size and bounces to rest; only then can the tile be
    // destroyed.
    sticker->setScale(5);
    sticker->runAction(eng::Sequence::create({FQPlaySFX::actionWithSfxFile("placeSticker.mp3"),
                                              eng::EaseBounceOut::create(eng::ScaleTo::create(0.6f, 1)),
                                              eng::CallFunc::create(this, &TileClass::setMovingToNo)}));
}

void TileClass::playFormVBombEffect() {
    // Rotations scatter by 15 degrees around 0 for the vertical bomb and around 90 for the
    // horizontal one.
    playFormLineBombEffect(-15, 15, true);
}

void TileClass::playFormHBombEffect() {
    playFormLineBombEffect(75, 105, false);
}

// Four strips cross the tile one after another, odd ones from the top or right end and even ones
// from the opposite end.
void TileClass::playFormLineBombEffect(float rotationLow, float rotationHigh, bool vertical) {
    for (int i = 1; i <= 4; ++i) {
        lh::LevelSprite* strip = picture("gp_sliceStraight");
        if (!strip) continue;
        const bool flipped = i % 2 == 1;
        const float rotation = random(rotationLow, rotationHigh);
        eng::Vec2 start;
        if (vertical)
            start = flipped ? fractionOfContent(random(0.3f, 0.7f), random(0.9f, 1.0f))
                            : fractionOfContent(random(0.3f, 0.7f), random(0.0f, 0.1f));
        else
            start = flipped ? fractionOfContent(random(0.9f, 1.0f), random(0.3f, 0.7f))
                            : fractionOfContent(random(0.0f, 0.1f), random(0.3f, 0.7f));
        // Hidden until its turn comes; strip i waits 0.15 * i seconds.
        strip->setVisible(false);
        strip->setScale(1.5f);
        strip->setRotation(rotation);
        strip->setFlipY(flipped);
        strip->setPosition(start);
        addChild(strip, kStripZ);
        // A flipped strip travels the opposite way, hence the extra 180 degrees.
        const eng::Vec2 end = FQMath::pointFromPointatDistanceatDegree(start, kStripTravel,
                                                                       flipped ? rotation + 180 : rotation);
        strip->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.15f * i), FQPlaySFX::actionWithSfxFile("chop.mp3", 0.2f),
             eng::Show::create(),
             eng::Spawn::create({eng::MoveTo::create(0.4f, end), eng::FadeOut::create(0.4f)}),
             FQRemoveFromParentAndCleanUp::action()}));
    }
    // Runs on the tile, not on a strip, so moving ends even if no strip could be made. Strip 4
    // starts at 0.6 seconds and glides for 0.4, so the tile is released before it has finished.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.7f), eng::CallFunc::create(this, &TileClass::setMovingToNo)}));
}
