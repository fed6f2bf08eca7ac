// The bonus of a won level: the player picks a favourite colour, then every candy of that colour
// and then every bomb explodes, passes repeating while fallen tiles bring more of them.
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQString.h"
#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "player/Player.h"

// Setting bonusActive closes the board to drags, since dragAllowed() tests it, and keeps
// gameWillResume() from restarting the level music.
void GameBoard::fsmBonusChooseFavoriteCandyOnEnter(float) {
    bonusActive = true;
    cleanUpDummyBlocks();
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            TileClass* tile = tileAt(x, y);
            if (!tile) continue;
            tile->stopAllActions();
            tile->changeVisualEffect(TILE_VISUAL_EFFECT_NORMAL, 0);
            tile->setPosition(positionOfTileAtXY(x, y));
            // stopAllActions() also drops a pending doneMovingTile() call, so the flag is cleared
            // by hand here; both explode states skip tiles still marked as moving.
            tile->moving = false;
        }
    }
    FQMusicBox* music = FQMusicBox::sharedEngine();
    music->stopBackgroundMusic();
    music->playEffect("LevelCompleted2.mp3");
    recordStarAwards();
}

void GameBoard::fsmBonusChooseFavoriteCandyOnExecute(float) {
    if (!timedActionDue(2)) return;
    if (levelReq) levelReq->setVisible(false);
    // The chain built up in play must not reach startBonusPass(), which would reward it as if the
    // bonus had made it.
    chain = 0;
    compliment = COMPLIMENT_WORD_NONE;
    openChooseCandyDialog();
}

void GameBoard::chooseCandyClicked(const std::string& name) {
    for (int colour = 1; colour <= 8; ++colour) {
        if (name != FQString::stringWithFormat("dl_candy%d", colour)) continue;
        favouriteColour = colour;
        fsm->changeState("fsmBonusExplodeFavoriteCandy");
        return;
    }
}

void GameBoard::startBonusPass() {
    // The chain read here is the one the previous pass built, so this test must come before the
    // reset below. A chain of 5 is the shortest that counts.
    if (chain > 4) {
        if (gameMode == GAME_MODE_CLASSIC) player->addLongestChainCount(chain);
        setCompliment(COMPLIMENT_WORD_NICE);
    }
    chain = 0;
    showCompliment();
    queryResetToNormal();
}

void GameBoard::fsmBonusExplodeFavoriteCandyOnEnter(float) {
    startBonusPass();
    int group = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            TileClass* tile = tileAt(x, y);
            if (!tile || tile->moving || tile->colour != favouriteColour || tile->group > 0) continue;
            if (tile->type == TILE_TYPE_CANDY || tile->type == TILE_TYPE_LOCK) {
                // A matching candy or lock gets a group of its own, so three of them become groups
                // 1, 2 and 3 whether or not they touch.
                tile->group = ++group;
            } else if (tile->isLargeCell()) {
                // All large cells on the board share one number, and the outer scan then passes
                // over the rest because their group is already above 0.
                ++group;
                for (int lx = 0; lx < cols; ++lx)
                    for (int ly = 0; ly < rows; ++ly)
                        if (TileClass* cell = tileAt(lx, ly); cell && cell->isLargeCell())
                            cell->group = group;
                largeTileOnBoard = false;
            }
        }
    }
    fsm->changeState(group > 0 ? "fsmMatchAndScore" : "fsmBonusExplodeBombTile");
}

void GameBoard::fsmBonusExplodeBombTileOnEnter(float) {
    startBonusPass();
    int group = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            TileClass* tile = tileAt(x, y);
            if (!tile || tile->moving || tile->group > 0) continue;
            if (tile->type == TILE_TYPE_BOMB || tile->type == TILE_TYPE_LINE_BOMB_V ||
                tile->type == TILE_TYPE_LINE_BOMB_H)
                tile->group = ++group;
        }
    }
    // Bombs count whatever their colour; a pass that finds none ends the bonus.
    fsm->changeState(group > 0 ? "fsmMatchAndScore" : "fsmLevelUp");
}
