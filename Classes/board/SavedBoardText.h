// The text a saved board is kept as: one token per cell, rows from the top and each row from the
// left, tokens joined by "~". A tile is "%02d,%02d" (its TILE_TYPE and colour), an empty cell " ".
// The board's size is not in the text; it is read against the size of the level being resumed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/BoardTypes.h"

class SavedBoardText {
public:
    // The reading buffer of the record's format; a text this long or longer is not read.
    static constexpr size_t kMaxLength = 40960;
    static constexpr int kRandomColour = -1;

    struct Tile {
        TILE_TYPE type = TILE_TYPE_CANDY;
        int colour = 0; // kRandomColour for a candy of random colour
        bool operator==(const Tile&) const = default;
    };
    // By cellIndex(x, y); none for a cell without tile.
    using Board = std::array<std::optional<Tile>, kBoardCells>;
    using Slots = std::array<uint8_t, kBoardCells>;

    static std::string write(int cols, int rows, const Board& board);
    // The tiles to put on the slots of a cols x rows board; none (logged) when the text is too long,
    // the size is not a board's, or the text is not one write() makes for that size. Whatever the text holds,
    // only slots get tiles, types and colours are in range, and large-candy cells make one whole 2 x 2 square
    // of one colour or become candies of random colour.
    static std::optional<Board> read(const std::string& text, int cols, int rows, const Slots& slots);

private:
    // Of a token that write() makes.
    static Tile tileOfToken(const std::string& token);
    static void keepOneWholeLargeCandy(Board& board, int cols, int rows);
};
