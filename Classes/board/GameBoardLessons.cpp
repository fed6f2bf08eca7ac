// What the board tells the lessons: when it waits for a move, the move it found and the kinds of
// tile in play; when the player starts to drag.
#include <tuple>

#include "board/GameBoard.h"
#include "board/Lessons.h"
#include "board/TileClass.h"
#include "player/Player.h"

void GameBoard::setupLessons() {
    lessons = Lessons::create(player);
    if (lessons) addChild(lessons, kLessonZ);
}

void GameBoard::showLessonIfDue() {
    if (!lessons || lessons->isShowing()) return;
    LessonCues cues;
    cues.mode = gameMode;
    if (hintMove && hintMove->line >= 0 && hintMove->cells != 0) {
        cues.hasMove = true;
        std::tie(cues.moveFrom, cues.moveTo) = hintArrowEnds();
    }
    cues.lock = lockTilesOnBoard > 0;
    cues.biscuit = stoneCount > 0;
    cues.largeCandy = largeTileOnBoard;
    for (int x = 0; x < cols && !cues.bomb; ++x)
        for (int y = 0; y < rows && !cues.bomb; ++y)
            if (const TileClass* tile = tileAt(x, y))
                cues.bomb = tile->type == TILE_TYPE_BOMB || tile->type == TILE_TYPE_LINE_BOMB_V ||
                            tile->type == TILE_TYPE_LINE_BOMB_H;
    lessons->boardWaiting(cues);
}
