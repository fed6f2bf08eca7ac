// Bombs and line bombs: how scoring makes them and how their blasts sweep the board; biscuits
// under the tiles and their crumbs.
#include <algorithm>
#include <string>

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/effects/FQEffect.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "engine/Actions.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLoader.h"

namespace {

// Serves both as the time a tile slides into the new bomb and as the delay given to that tile's
// removal, so the two stay in step.
constexpr float kPullInSeconds = 0.2f;
// Added to a blast's own delay for its score texts, so the points appear after the tiles have
// burst.
constexpr float kPopUpDelay = 1.5f;
constexpr float kLineStepSeconds = 0.12f;
constexpr int kCrumbs = 8;

} // namespace

// The cell must hold a tile of the scored group, since the group to pull in is read from that
// tile; an empty cell leaves the board as it was.
void GameBoard::convertToBomb(eng::Vec2 cell) {
    pullGroupIntoBomb(static_cast<int>(cell.x), static_cast<int>(cell.y), TILE_TYPE_BOMB);
}

// The direction is drawn at random here and does not depend on how the group lay or which way the
// player dragged.
void GameBoard::convertToLineBomb(eng::Vec2 cell) {
    pullGroupIntoBomb(static_cast<int>(cell.x), static_cast<int>(cell.y),
                      FQMath::RandomBoolean() ? TILE_TYPE_LINE_BOMB_V : TILE_TYPE_LINE_BOMB_H);
}

// Swaps the tile at the cell for a bomb of the same colour, then slides the rest of the group into
// it. Only plain candies that are not already moving are pulled in; other members of the group
// stay where they are.
void GameBoard::pullGroupIntoBomb(int x, int y, TILE_TYPE bombType) {
    const TileClass* tile = tileAt(x, y);
    if (!tile) return;
    // Colour and group are copied before the removal, because the new bomb needs the colour and
    // the search below needs the group once this tile has left its cell.
    const int colour = tile->colour;
    const int group = tile->group;
    removeTileAt(x, y, TILE_DELETE_EFFECT_NONE, 0);
    addTileAt(x, y, bombType, colour, TILE_CREATE_EFFECT_FORM, 0);
    const eng::Vec2 bombCentre = positionOfTileAtXY(x, y);
    for (int cx = 0; cx < cols; ++cx) {
        for (int cy = 0; cy < rows; ++cy) {
            TileClass* member = tileAt(cx, cy);
            if (!member || member->group != group || member->type != TILE_TYPE_CANDY || member->moving)
                continue;
            member->changeVisualEffect(TILE_VISUAL_EFFECT_NORMAL, 0);
            // The sprite outlives its place in the group: it travels to the bomb's centre and
            // destroys itself on arrival.
            member->runAction(
                eng::Sequence::create({eng::MoveTo::create(kPullInSeconds, bombCentre),
                                       eng::CallFunc::create(member, &TileClass::destroyTile)}));
            removeTileAt(cx, cy, TILE_DELETE_EFFECT_NONE, kPullInSeconds);
        }
    }
}

void GameBoard::playBombExplose(eng::Vec2, float delay) {
    FQEffect::sharedManager()->shakeScreen(this, 4, 0.3f, delay);
}

// Gives null for a cell off the board, a gap in the layout or an empty slot, so the blasts can
// pass in neighbouring cells without checking them first.
TileClass* GameBoard::freeTileForBlast(int x, int y) const {
    TileClass* tile = isSlot(x, y) ? tileAt(x, y) : nullptr;
    // A positive group marks a tile that scoring already counts; leaving it out keeps it from
    // being scored twice.
    return tile && tile->group <= 0 && !tile->moving ? tile : nullptr;
}

// Raises the chain before the sweep begins, so the tiles caught score at the new value. With the
// chain at 2 it becomes 3, and an ordinary candy in the blast then gives 30 points and a special
// one 300.
long GameBoard::startBlast(int x, int y, int colour, float delay) {
    const int before = chain;
    chain = before + 1;
    showPopUpScore(FQccp(params->boardOrigin + positionOfTileAtXY(x, y)), 10 * chain, colour,
                   delay + kPopUpDelay);
    return 10L * before;
}

// Searches the whole board instead of the cells around the blast, because the large candy covers
// several cells and a hit on one must take them all. Points are added to the caller's total, not
// reported here.
void GameBoard::removeLargeCandyInBlast(TILE_DELETE_EFFECT effect, float delay, float popUpDelay,
                                        long& total) {
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            const TileClass* tile = tileAt(x, y);
            // Every large cell is removed, but only the one of type TILE_TYPE_LARGE carries the
            // score; at chain 3 the candy brings 120 points once.
            if (!tile || !tile->isLargeCell()) continue;
            // Scored once, and only when the candy really goes.
            if (tile->type == TILE_TYPE_LARGE && !tile->moving) {
                const eng::Vec2 centre =
                    tile->position() + FQdistChildWH(params->halfTileSize, params->halfTileSize);
                showPopUpScore(FQccp(params->boardOrigin + FQdistChildRevertp(centre)), 40 * chain,
                               tile->colour, popUpDelay);
                total += 40L * chain;
            }
            removeTileAt(x, y, effect, delay);
        }
    }
}

// Scores one cell into the totals that the calling blast keeps and reports at its end. Cells
// without a free tile are passed over silently.
void GameBoard::blastTile(int x, int y, bool bombBlast, float delay, long& total, int& specials) {
    const TileClass* tile = freeTileForBlast(x, y);
    if (!tile) return;
    const float popUpDelay = delay + kPopUpDelay;
    if (tile->isLargeCell()) {
        if (bombBlast)
            removeLargeCandyInBlast(TILE_DELETE_EFFECT_SPLASH_LARGE, delay + 0.2f, popUpDelay, total);
        else
            removeLargeCandyInBlast(TILE_DELETE_EFFECT_SLICE_LARGE, delay, popUpDelay, total);
        return;
    }
    // Kind, colour and position are taken now because the tile is not to be read after its removal
    // below.
    const bool special = tile->isSpecialCandy();
    const int colour = tile->colour;
    const eng::Vec2 at = FQccp(params->boardOrigin + FQdistChildRevertp(tile->position()));
    if (special) ++specials;
    if (bombBlast)
        removeTileAt(x, y, TILE_DELETE_EFFECT_SPLASH, delay + FQMath::RandomFloatStartAtendAt(0.2f, 0.6f));
    else
        removeTileAt(x, y, TILE_DELETE_EFFECT_SLICE, delay);
    // Scored after the removal: a bomb caught here has raised the chain with its own blast.
    const int points = (special ? 100 : 10) * chain;
    showPopUpScore(at, points, colour, popUpDelay);
    total += points;
}

// Covers the three by three square around the bomb. At the corner cell 0,0 only the four cells
// with coordinates 0 or 1 can be on the board; the other five are dropped by freeTileForBlast.
void GameBoard::blastABombAtXY(int x, int y, int colour, float delay) {
    long total = startBlast(x, y, colour, delay);
    int specials = 0;
    playBombExplose(FQccp(params->boardOrigin + positionOfTileAtXY(x, y)), delay);
    for (int bx = x - 1; bx <= x + 1; ++bx)
        for (int by = y - 1; by <= y + 1; ++by)
            blastTile(bx, by, true, delay, total, specials);
    scoreUpdated(total, specials);
}

// Sweeps the bomb's whole column or row. Gaps and empty cells do not stop it, they merely yield
// nothing.
void GameBoard::blastALineBombAtXY(int x, int y, int colour, bool vertical, float delay) {
    long total = startBlast(x, y, colour, delay);
    int specials = 0;
    playLineBombExplose(FQccp(params->boardOrigin + positionOfTileAtXY(x, y)), delay, vertical);
    // The sweep leaves the bomb one cell per step on both sides.
    const int reach = std::max(cols, rows);
    // Starts at 1 to skip the bomb's own cell and runs to the longer board side, which reaches the
    // far edge from any cell. For a horizontal bomb at column 2 of 8, step 3 falls off the left
    // edge but hits column 5, 0.36 seconds after the blast's delay.
    for (int k = 1; k < reach; ++k) {
        for (int side : {-1, 1}) {
            const int bx = vertical ? x : x + side * k;
            const int by = vertical ? y + side * k : y;
            if (isInside(bx, by)) blastTile(bx, by, false, delay + kLineStepSeconds * k, total, specials);
        }
    }
    scoreUpdated(total, specials);
}

// Puts a biscuit under a cell, replacing one already there, so a cell never has two and the count
// stays right.
void GameBoard::addStoneType(int level, int x, int y) {
    if (!isBoardCell(x, y) || !tileLayer) return;
    lh::LevelSprite*& entry = stones[cellIndex(x, y)];
    if (entry) {
        entry->removeFromParentAndCleanup(true);
        --stoneCount;
    }
    lh::LevelSprite* stone = lh::LevelLoader::createSpriteFromSheet(
        FQString::stringWithFormat("gp_biscuit%d", level), TileClass::kSheet, TileClass::kSheetDocument);
    stone->setScale(params->tileSize / TileClass::kArtTileSize);
    stone->setPosition(positionOfTileAtXY(x, y));
    // The tag keeps the level; removeStoneAtXY reads it to decide what is left behind.
    stone->setTag(level);
    entry = stone;
    tileLayer->addChild(stone, kStoneZ);
    ++stoneCount;
}

// Takes one level off the biscuit. The old sprite stays visible until the delay is over, while the
// table and the count change at once.
void GameBoard::removeStoneAtXY(int x, int y, float delay) {
    if (!isBoardCell(x, y) || !stones[cellIndex(x, y)]) return;
    lh::LevelSprite* old = stones[cellIndex(x, y)];
    // The entry must be emptied before addStoneType runs, which would otherwise remove the old
    // sprite immediately and lower the count a second time.
    stones[cellIndex(x, y)] = nullptr;
    const int level = old->tag();
    const eng::Vec2 at = old->position();
    old->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), FQRemoveFromParentAndCleanUp::action()}));
    // A level 2 biscuit leaves a level 1 biscuit: the count goes up by one here and down by one
    // below, so it is unchanged. For level 1 it drops by one.
    if (level == 2) addStoneType(1, x, y);
    --stoneCount;
    scatterCrumbs(level, at, delay);
}

// Throws the crumbs out in a rough ring, hidden until their wait is over. Each removes itself at
// the end of its actions, so no list of them is kept.
void GameBoard::scatterCrumbs(int level, eng::Vec2 at, float delay) {
    float angle = FQMath::RandomFloatStartAtendAt(0, 90);
    for (int i = 0; i < kCrumbs; ++i) {
        lh::LevelSprite* crumb =
            lh::LevelLoader::createSpriteFromSheet(FQString::stringWithFormat("gp_biscuit%dpiece", level),
                                                   TileClass::kSheet, TileClass::kSheetDocument);
        crumb->setPosition(at);
        crumb->setScale(FQscaleChild(params->tileSize / TileClass::kArtTileSize));
        crumb->setRotation(FQMath::RandomFloatStartAtendAt(-180, 180));
        crumb->setVisible(false);
        tileLayer->addChild(crumb, kStoneZ);
        const float wait = delay + FQMath::RandomFloatStartAtendAt(0, 0.1f);
        const float distance = FQdistW(params->tileSize) * FQMath::RandomFloatStartAtendAt(0.3f, 1);
        const eng::Vec2 end = FQMath::pointFromPointatDistanceatDegree(at, distance, angle);
        const float turn = FQMath::RandomFloatStartAtendAt(-270, 270);
        const float shrink = FQMath::RandomFloatStartAtendAt(0.05f, 0.8f);
        crumb->runAction(eng::Sequence::create(
            {eng::DelayTime::create(wait), eng::Show::create(),
             eng::Spawn::create({eng::EaseSineOut::create(eng::MoveTo::create(0.3f, end)),
                                 eng::RotateBy::create(0.3f, turn), eng::ScaleBy::create(0.3f, shrink)}),
             eng::DelayTime::create(1.0f), eng::FadeOut::create(0.3f),
             FQRemoveFromParentAndCleanUp::action()}));
        // Seven steps of 50 to 70 degrees separate the eight crumbs, 350 to 490 degrees in all,
        // which spreads them right round the cell.
        angle += FQMath::RandomFloatStartAtendAt(50, 70);
    }
}

// Sprites already taken out by removeStoneAtXY are no longer in the table; they finish their own
// delayed removal.
void GameBoard::cleanUpStones() {
    for (lh::LevelSprite*& stone : stones) {
        if (stone) stone->removeFromParentAndCleanup(true);
        stone = nullptr;
    }
    stoneCount = 0;
}
