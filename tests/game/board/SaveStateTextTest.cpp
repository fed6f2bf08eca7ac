/*
 * Checks the text form of a saved board. write() turns a board into tokens of a two-digit type and
 * a two-digit colour, joined by "~" in reading order, and read() turns such a text back into tiles
 * or gives no board. The reading checks go through readCells(), which flattens the outcome into
 * strings so that a whole board is compared at once. Refused texts are also told apart by the line
 * they leave in the log.
 */
#include "board/SavedBoardText.h"

#include "common/EngineTest.h"

namespace {

using Tile = SavedBoardText::Tile;
using Board = SavedBoardText::Board;

// A slot of 1 can hold a tile; a test makes a hole by setting a slot to 0.
SavedBoardText::Slots allSlots() {
    SavedBoardText::Slots slots;
    slots.fill(1);
    return slots;
}

class SaveStateTextTest : public rvtest::EngineTest {
protected:
    // The tiles read for the cells of a cols x rows board in reading order; "-" for none.
    static std::vector<std::string> readCells(const std::string& text, int cols, int rows,
                                              const SavedBoardText::Slots& slots = allSlots()) {
        std::vector<std::string> cells;
        const std::optional<Board> board = SavedBoardText::read(text, cols, rows, slots);
        // The single entry "no board" cannot be taken for a cell, as a cell gives "-" or
        // type/colour.
        if (!board) return {"no board"};
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const std::optional<Tile>& tile = (*board)[cellIndex(x, y)];
                cells.push_back(tile ? std::to_string(tile->type) + "/" + std::to_string(tile->colour) : "-");
            }
        return cells;
    }
};

TEST_F(SaveStateTextTest, ASmallBoardRoundTrips) {
    Board board;
    // i counts in reading order: i = 4 lands in column 1 of row 1 with colour 5, and so becomes
    // the fifth token.
    for (int i = 0; i < 6; ++i)
        board[cellIndex(i % 3, i / 3)] = Tile{TILE_TYPE_CANDY, i + 1};
    const std::string text = SavedBoardText::write(3, 2, board);
    EXPECT_EQ(text, "02,01~02,02~02,03~02,04~02,05~02,06");
    EXPECT_EQ(readCells(text, 3, 2), (std::vector<std::string>{"2/1", "2/2", "2/3", "2/4", "2/5", "2/6"}));
}

TEST_F(SaveStateTextTest, LocksBombsAndEmptyCellsKeepTheirTokens) {
    Board board;
    board[cellIndex(0, 0)] = Tile{TILE_TYPE_LOCK, 4};
    board[cellIndex(1, 0)] = Tile{TILE_TYPE_LINE_BOMB_V, 2};
    board[cellIndex(0, 1)] = Tile{TILE_TYPE_LINE_BOMB_H, 7};
    board[cellIndex(1, 1)] = Tile{TILE_TYPE_CANDY, 0}; // the special candy
    board[cellIndex(0, 2)] = Tile{TILE_TYPE_BOMB, 8};
    const std::string text = SavedBoardText::write(2, 3, board);
    // Cell (1, 2) was never set and is written as one space instead of a pair. Colour 0 is a real
    // colour and is still written, as 00.
    EXPECT_EQ(text, "03,04~05,02~06,07~02,00~04,08~ ");
    // The slot saved as " " gets a candy of random colour.
    EXPECT_EQ(readCells(text, 2, 3), (std::vector<std::string>{"3/4", "5/2", "6/7", "2/0", "4/8", "2/-1"}));
}

// What gets through is a type from 2 to 10 with a colour from 0 to 8, or a lone space. One bad
// token costs the whole board, not just its own cell.
TEST_F(SaveStateTextTest, ATextThatIsNotAWrittenBoardIsRefusedWithOneLine) {
    // At each bound of a token and a 2 x 2 board, and just past it.
    const struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {"02,00~02,08~10,03~ ", true},            // colours 0 and 8, the last type, an empty cell
        {"02,00~02,09~10,03~ ", false},           // colour 9
        {"02,00~02,08~11,03~ ", false},           // type 11
        {"01,00~02,08~10,03~ ", false},           // type 1
        {"02,01~02,-1~02,02~02,02", false},       // a negative colour
        {"ab,cd~02,05~02,05~02,05", false},       // not numbers
        {"2,05~002,5~02,05~02,05", false},        // not two digits each
        {"02,01~02,02~02,03~02,04~02,05", false}, // one cell too many
        {"02,01~02,02~02,03", false},             // one too few
        {"02,01~~~02,02", false},                 // separators in a row are one
        {"99,99~-1,-1~zz", false},
        {"12345", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Cleared for each text, so that the count below is this text's alone.
        log().clear();
        const auto cells = readCells(c.text, 2, 2);
        EXPECT_EQ(cells != std::vector<std::string>{"no board"}, c.read) << '"' << c.text << '"';
        EXPECT_EQ(log().count("SavedBoardText: the saved board is damaged"), c.read ? 0 : 1)
            << '"' << c.text << '"';
    }
}

TEST_F(SaveStateTextTest, HolesGetNoTileWhateverTheirToken) {
    SavedBoardText::Slots slots = allSlots();
    // Cell (1, 0) has a valid 02,02 and cell (0, 1) a space, yet both read as none. The last cell
    // has the same space but an open slot, so it gets a candy with colour -1.
    slots[cellIndex(1, 0)] = 0;
    slots[cellIndex(0, 1)] = 0;
    EXPECT_EQ(readCells("02,01~02,02~ ~ ", 2, 2, slots), (std::vector<std::string>{"2/1", "-", "-", "2/-1"}));
}

// A large candy is types 7 and 8 above 9 and 10, all of one colour. A piece outside such a square
// is read as a 2/-1 candy, while ordinary tiles beside it keep their type and colour.
TEST_F(SaveStateTextTest, OnlyOneWholeLargeCandySquareIsKept) {
    struct Case {
        std::string text;
        std::vector<std::string> cells;
    } cases[] = {
        {"07,03~08,03~09,03~10,03", {"7/3", "8/3", "9/3", "10/3"}},
        {"07,03~08,03~09,03~02,01", {"2/-1", "2/-1", "2/-1", "2/1"}},  // a cell missing
        {"07,03~08,03~09,05~10,03", {"2/-1", "2/-1", "2/-1", "2/-1"}}, // colours differ
        {"08,03~07,03~09,03~10,03", {"2/-1", "2/-1", "2/-1", "2/-1"}}, // cells swapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(readCells(c.text, 2, 2), c.cells) << c.text;

    // A second square, and a square cut by the board's edge.
    EXPECT_EQ(readCells("07,01~08,01~07,02~08,02~09,01~10,01~09,02~10,02", 4, 2),
              (std::vector<std::string>{"7/1", "8/1", "2/-1", "2/-1", "9/1", "10/1", "2/-1", "2/-1"}));
    // The 7 and the 9 stand in the last column, so their 8 and 10 would have to be in a column the
    // board does not have.
    EXPECT_EQ(readCells("02,01~07,01~02,01~09,01", 2, 2),
              (std::vector<std::string>{"2/1", "2/-1", "2/1", "2/-1"}));
    SavedBoardText::Slots slots = allSlots();
    slots[cellIndex(1, 1)] = 0; // a hole where the square's last cell would be
    // The text holds all four pieces, but the hole drops the 10,03, and the three that are left no
    // longer make a square.
    EXPECT_EQ(readCells("07,03~08,03~09,03~10,03", 2, 2, slots),
              (std::vector<std::string>{"2/-1", "2/-1", "2/-1", "-"}));
}

TEST_F(SaveStateTextTest, TextsThatCannotBeABoardAreNone) {
    std::string text = "02,01";
    // Stops one short of kMaxLength, at the longest text that is still parsed. The next "~"
    // reaches the limit itself, and the text is then refused for its length with a different log
    // line.
    while (text.size() < SavedBoardText::kMaxLength - 1)
        text += "~";
    EXPECT_EQ(readCells(text, 2, 2), std::vector<std::string>{"no board"});
    EXPECT_FALSE(log().contains("too long")) << "40959 characters are read, and found damaged";
    text += "~";
    EXPECT_EQ(readCells(text, 2, 2), std::vector<std::string>{"no board"});
    EXPECT_TRUE(log().contains("a board text of 40960 characters is too long"));

    for (auto [cols, rows] : {std::pair{0, 2}, {10, 2}, {3, 11}, {-1, -1}})
        EXPECT_EQ(readCells("02,01", cols, rows), std::vector<std::string>{"no board"})
            << cols << "x" << rows;
    // write() has no separate failure value: a board without columns gives the empty text, which
    // read() refuses.
    EXPECT_EQ(SavedBoardText::write(0, 3, Board{}), "");
}

TEST_F(SaveStateTextTest, AFullBoardStaysWithinItsLength) {
    Board board;
    for (int x = 0; x < kBoardMaxCols; ++x)
        for (int y = 0; y < kBoardMaxRows; ++y)
            board[cellIndex(x, y)] = Tile{TILE_TYPE_LARGE_BOTTOM_RIGHT, 8};
    // The 90 cells take five characters each, and 89 separators stand between them: 90 * 5 + 89 =
    // 539.
    EXPECT_EQ(SavedBoardText::write(kBoardMaxCols, kBoardMaxRows, board).size(), 539u);
}

} // namespace
