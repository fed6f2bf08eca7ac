/*
 * Turns a board into one string and back, and refuses any string it could not have made itself.
 * Writing and reading both walk the cells row by row, so token i belongs to column i % cols and
 * row i / cols. Reading checks the length, the size, the token count and then every token before
 * it places a tile, so the caller gets a full board or none. A last pass over the placed tiles
 * settles the large candy, because a single token cannot tell whether its neighbours fit.
 */
#include "board/SavedBoardText.h"

#include <cstdlib>

#include "FQFramework.x9/util/FQString.h"
#include "engine/Log.h"

namespace {

// The highest colour a token may carry: one ending in ",09" makes read() refuse the whole text.
constexpr int kLastColour = 8;

// Every loop over cells relies on this: the arrays have a fixed size, and read() divides by cols.
bool isBoardSize(int cols, int rows) {
    return cols >= 1 && cols <= kBoardMaxCols && rows >= 1 && rows <= kBoardMaxRows;
}

// A range test, so it holds only while the enum keeps the large-candy parts together between these
// two values.
bool isLargeType(TILE_TYPE type) {
    return type >= TILE_TYPE_LARGE_TOP_LEFT && type <= TILE_TYPE_LARGE_BOTTOM_RIGHT;
}

// " " or "TT,CC" with a type and a colour in range, as write() makes them.
bool isWrittenToken(const std::string& token) {
    if (token == " ") return true;
    const auto digit = [&](size_t i) { return token[i] >= '0' && token[i] <= '9'; };
    // The length is tested first, so that the digit checks stay inside the token. It also rules
    // out short or signed numbers such as "3,7" or "-1,03".
    if (token.size() != 5 || !digit(0) || !digit(1) || token[2] != ',' || !digit(3) || !digit(4))
        return false;
    // atoi stops at the comma: "03,07" gives 3 from the start and 7 from offset 3.
    const int type = std::atoi(token.c_str()), colour = std::atoi(token.c_str() + 3);
    return type >= TILE_TYPE_CANDY && type <= TILE_TYPE_LARGE_BOTTOM_RIGHT && colour >= 0 &&
           colour <= kLastColour;
}

} // namespace

std::string SavedBoardText::write(int cols, int rows, const Board& board) {
    std::string text;
    if (!isBoardSize(cols, rows)) return text;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // A separator goes before each token but the first, so a 2 x 2 board has three and
            // splits back into four tokens.
            if (x > 0 || y > 0) text += '~';
            const std::optional<Tile>& tile = board[cellIndex(x, y)];
            // A candy of random colour reads back from a space.
            const bool written = tile && tile->colour != kRandomColour;
            text += written ? FQString::stringWithFormat("%02d,%02d", tile->type, tile->colour) : " ";
        }
    }
    return text;
}

// Needs a token that passed isWrittenToken(), since the colour is read from offset 3 without a
// length check.
SavedBoardText::Tile SavedBoardText::tileOfToken(const std::string& token) {
    const Tile random{TILE_TYPE_CANDY, kRandomColour};
    if (token == " ") return random; // a cell left empty mid-move
    return {static_cast<TILE_TYPE>(std::atoi(token.c_str())), std::atoi(token.c_str() + 3)};
}

std::optional<SavedBoardText::Board> SavedBoardText::read(const std::string& text, int cols, int rows,
                                                          const Slots& slots) {
    if (text.size() >= kMaxLength) {
        eng::logWarning("SavedBoardText: a board text of %zu characters is too long; no saved board",
                        text.size());
        return std::nullopt;
    }
    if (!isBoardSize(cols, rows)) {
        eng::logWarning("SavedBoardText: no board of %d x %d to read a saved board into", cols, rows);
        return std::nullopt;
    }
    Board board;
    const std::vector<std::string> tokens = FQString::componentsSeparatedByString(text, "~");
    const size_t cells = static_cast<size_t>(cols * rows);
    // Only a text as write() makes it describes a board; anything else would leave cells empty or
    // invent tiles, and a board without moves repairs itself one tile at a time.
    if (tokens.size() != cells) {
        eng::logWarning(
            "SavedBoardText: the saved board is damaged (%zu cells for a %d x %d board); the level "
            "starts fresh",
            tokens.size(), cols, rows);
        return std::nullopt;
    }
    // All tokens are checked before the first tile is placed, and a bad one refuses the text even
    // where the cell is a hole.
    for (size_t i = 0; i < cells; ++i) {
        if (!isWrittenToken(tokens[i])) {
            eng::logWarning(
                "SavedBoardText: the saved board is damaged (cell %zu is \"%.16s\"); the level starts fresh",
                i, tokens[i].c_str());
            return std::nullopt;
        }
    }
    for (size_t i = 0; i < cells; ++i) {
        // On a board 7 wide, token 9 lands at x 2, y 1.
        const int x = static_cast<int>(i) % cols;
        const int y = static_cast<int>(i) / cols;
        // Holes never get a tile, whatever the text says.
        if (slots[cellIndex(x, y)]) board[cellIndex(x, y)] = tileOfToken(tokens[i]);
    }
    // Comes after the holes are left out, so a square with a part over a hole counts as broken.
    keepOneWholeLargeCandy(board, cols, rows);
    return board;
}

void SavedBoardText::keepOneWholeLargeCandy(Board& board, int cols, int rows) {
    // The bounds test is needed because the square check asks for x + 1 and y + 1, which lie off
    // the board in the last column and row.
    const auto isPart = [&](int x, int y, TILE_TYPE type, int colour) {
        if (x >= cols || y >= rows) return false;
        const std::optional<Tile>& tile = board[cellIndex(x, y)];
        return tile && tile->type == type && tile->colour == colour;
    };
    const auto isWholeSquareAt = [&](int x, int y) {
        const std::optional<Tile>& corner = board[cellIndex(x, y)];
        if (!corner || corner->type != TILE_TYPE_LARGE_TOP_LEFT) return false;
        const int colour = corner->colour;
        return isPart(x + 1, y, TILE_TYPE_LARGE_TOP_RIGHT, colour) &&
               isPart(x, y + 1, TILE_TYPE_LARGE, colour) &&
               isPart(x + 1, y + 1, TILE_TYPE_LARGE_BOTTOM_RIGHT, colour);
    };
    // The board holds one large candy at most: the first whole square in reading order.
    int keptX = -2, keptY = -2; // none: no cell is in the square
    for (int i = 0; i < cols * rows && keptX < 0; ++i)
        if (isWholeSquareAt(i % cols, i / cols)) {
            keptX = i % cols;
            keptY = i / cols;
        }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            std::optional<Tile>& tile = board[cellIndex(x, y)];
            // With no square kept, keptX + 1 is -1 and matches no column; a start value of -1
            // would wrongly take in cell (0, 0).
            const bool inKeptSquare = (x == keptX || x == keptX + 1) && (y == keptY || y == keptY + 1);
            // The stray part is changed rather than removed, so the pass leaves no new empty cell.
            if (tile && isLargeType(tile->type) && !inKeptSquare) *tile = {TILE_TYPE_CANDY, kRandomColour};
        }
    }
}
