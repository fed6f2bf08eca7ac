// One tile of the board: an invisible sprite that carries its pictures as children, shows itself
// after a delay, changes its look, and leaves the board with one of the delete animations.
#pragma once

#include <string>

#include "core/BoardTypes.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/LevelSprite.h"

class Blocks;
class GameParams;

class TileClass : public lh::LevelSprite {
public:
    // Tile pictures are drawn for a tile of this many design points.
    static constexpr float kArtTileSize = 50;
    static constexpr const char* kSheetDocument = "gp.pshs";
    static constexpr const char* kSheet = "gp";

    // A new tile, released automatically unless retained. A negative colour is random; the large
    // candy's four cells share one colour, so its TILE_TYPE_LARGE cell is made first.
    static TileClass* initWithType(TILE_TYPE type, int colour, TILE_CREATE_EFFECT effect, float delay,
                                   lh::LevelLoader* loader, Blocks* grid);
    bool _initWithType(TILE_TYPE type, int colour, TILE_CREATE_EFFECT effect, float delay,
                       lh::LevelLoader* loader, Blocks* grid);
    // The factories the play scene registers for the tile's custom-class tag.
    static lh::LevelSprite* spriteWithDictionary(const lh::NodeDescription& description);
    static lh::LevelSprite* batchSpriteWithDictionary(const lh::NodeDescription& description,
                                                      lh::LevelBatch* batch);

    static eng::Color3B colorOfSubType(int colour);
    // The colour of the large candy being built.
    static int largeColour;

    void setupSpriteWithDelay(float delay);
    void showTile();
    void hideTile();
    void changeVisualEffect(TILE_VISUAL_EFFECT effect, float delay);
    void visualEffectHintCompleted() { visualEffect = TILE_VISUAL_EFFECT_NORMAL; }
    void setMovingToNo() { moving = false; }
    void setMovingToNoWithEffect();

    // Ignored while the tile is moving: a falling, forming or dying tile cannot be destroyed.
    void destroyTileWithEffect(TILE_DELETE_EFFECT effect, float delay);
    void effectDelete();
    // Clears the tile's cell and takes it out of the scene.
    void destroyTile();

    void playFormBombEffect();
    void playFormVBombEffect();
    void playFormHBombEffect();

    bool isLargeCell() const { return type >= TILE_TYPE_LARGE_TOP_LEFT; }
    // The three large-candy cells that carry no picture of their own.
    bool isHiddenLargeCell() const { return isLargeCell() && type != TILE_TYPE_LARGE; }
    bool isSpecialCandy() const { return type == TILE_TYPE_CANDY && colour == 0; }

    Blocks* grid = nullptr;
    TILE_TYPE type = TILE_TYPE_CANDY;
    int colour = 0;
    int group = 0;
    bool moving = true;
    TILE_CREATE_EFFECT createEffect = TILE_CREATE_EFFECT_NONE;
    TILE_DELETE_EFFECT deleteEffect = TILE_DELETE_EFFECT_NONE;
    // Held, so effects still find their layer if the scene lets go of its loader first.
    eng::RefPtr<lh::LevelLoader> loader;
    GameParams* params = nullptr;
    float tileSize = kArtTileSize;
    TILE_VISUAL_EFFECT visualEffect = TILE_VISUAL_EFFECT_UNSET;
    lh::LevelSprite* overlay = nullptr;
    lh::LevelSprite* main = nullptr;
    lh::LevelSprite* highlight = nullptr;
    lh::LevelSprite* sticker = nullptr;

protected:
    TileClass() = default;

private:
    friend class lh::LevelSprite;

    static lh::LevelSprite* picture(const std::string& name);
    void buildPictures();
    lh::LevelSprite* addPicture(const std::string& name, int z, eng::Vec2 at);
    void showTileAfterDelay(float) { showTile(); }
    void finishDestruction(float);
    eng::Vec2 fractionOfContent(float fx, float fy) const;
    eng::Vec2 mainRestingPlace() const;

    // Delete animations.
    eng::Node* effectLayer() const;
    eng::Vec2 worldPointAt(float fx, float fy) const {
        return convertToWorldSpace(fractionOfContent(fx, fy));
    }
    void addParticles(const std::string& file, float scale, eng::Vec2 worldPoint) const;
    void playBoxBreak();
    void playFruitBurst(bool big);
    void playJuiceSplash(bool big);
    void playBubbleBurst();
    void playLineBombFlash();
    void addBeam(float direction) const;
    void playFormLineBombEffect(float rotationLow, float rotationHigh, bool vertical);
};
