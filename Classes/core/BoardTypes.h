// Board coordinates and the enumerations the whole game core shares. The numbers are stored in
// saved games, so they never change.
#pragma once

#include "engine/Geometry.h"

// A cell is (x, y): x the column from the left, y the row from the top. Every per-cell array has
// room for the largest board and is laid out column by column.
constexpr int kBoardMaxCols = 9;
constexpr int kBoardMaxRows = 10;
constexpr int kBoardCells = kBoardMaxCols * kBoardMaxRows;

constexpr int cellIndex(int x, int y) {
    return x * kBoardMaxRows + y;
}

// The centre of cell (x, y) in design points from the board's bottom-left corner: row 0 is drawn at
// the top. The board converts it into its tile layer's space.
constexpr eng::Vec2 boardCellCentre(int x, int y, int rows, float tileSize, float halfTileSize) {
    return {x * tileSize + halfTileSize, (rows - 1 - y) * tileSize + halfTileSize};
}

constexpr bool isBoardCell(int x, int y) {
    return x >= 0 && x < kBoardMaxCols && y >= 0 && y < kBoardMaxRows;
}

enum TILE_TYPE {
    TILE_TYPE_CANDY = 2,
    TILE_TYPE_LOCK = 3,
    TILE_TYPE_BOMB = 4,
    TILE_TYPE_LINE_BOMB_V = 5,
    TILE_TYPE_LINE_BOMB_H = 6,
    TILE_TYPE_LARGE_TOP_LEFT = 7,
    TILE_TYPE_LARGE_TOP_RIGHT = 8,
    TILE_TYPE_LARGE = 9, // the lower-left cell; it carries the large candy's picture
    TILE_TYPE_LARGE_BOTTOM_RIGHT = 10,
};

enum TILE_CREATE_EFFECT {
    TILE_CREATE_EFFECT_NONE = 0,
    TILE_CREATE_EFFECT_FORM = 1,
};

enum TILE_DELETE_EFFECT {
    TILE_DELETE_EFFECT_NONE = 0,
    TILE_DELETE_EFFECT_BURST_BUBBLE = 1,
    TILE_DELETE_EFFECT_SPLASH_LARGE = 2,
    TILE_DELETE_EFFECT_SPLASH = 3,
    TILE_DELETE_EFFECT_SLICE_BOMB = 4,
    TILE_DELETE_EFFECT_SLICE_LARGE = 5,
    TILE_DELETE_EFFECT_SLICE = 6,
};

enum TILE_VISUAL_EFFECT {
    TILE_VISUAL_EFFECT_UNSET = 0,
    TILE_VISUAL_EFFECT_NORMAL = 1,
    TILE_VISUAL_EFFECT_MATCHED = 2,
    TILE_VISUAL_EFFECT_HINT = 3,
    TILE_VISUAL_EFFECT_LANDED = 4,
};

enum GAME_MODE {
    GAME_MODE_CLASSIC = 1,
    GAME_MODE_PUZZLE = 2,
    GAME_MODE_LIBRA = 3,
};

// A higher number is a better grade.
enum COMPLIMENT_WORD {
    COMPLIMENT_WORD_NONE = 0,
    COMPLIMENT_WORD_NICE = 1,
    COMPLIMENT_WORD_INCREDIBLE = 2,
    COMPLIMENT_WORD_YUMMY = 3,
};
