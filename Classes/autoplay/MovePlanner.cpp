#include "autoplay/MovePlanner.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "board/GBLevelReq.h"
#include "board/LineDrag.h"
#include "level/GameParams.h"

namespace {

using Board = MoveSearch::Board;

// A tile more always outweighs the height bonus; the level's goal outweighs any plain match.
constexpr int kPerTile = 10;
constexpr int kServesGoal = 1000;
constexpr int kPerLibraStep = 1000;
// A candy the player still needs on a Fill Up level is worth less than a lock or a biscuit: there
// are many of them.
constexpr int kWantedCandy = 250;
// A bomb made now blasts its square later.
constexpr int kBombMade = 60;
constexpr int kLineBombMade = 120;
// The best move a move leaves counts for half: the tiles that fall in may spoil it.
constexpr int kNextMoveShare = 2;
constexpr std::size_t kMovesLookedPast = 6;
constexpr int kLongestCascade = 6;
// Colours from here on stand for tiles not yet seen: each unlike any other, so none is counted.
constexpr int kFirstUnseen = 16;
// Where the stars count the score the level has when its objective is met, a move that would meet
// it short of the three-star mark is put off while any other move is left.
constexpr int kMeetsGoalTooSoon = -100000;
// Casual takes any move worth at least this share of the best.
constexpr int kCasualPercent = 50;

bool isLarge(int kind) {
    return kind >= TILE_TYPE_LARGE_TOP_LEFT && kind <= TILE_TYPE_LARGE_BOTTOM_RIGHT;
}

// One move played out on the visible tiles: what it takes, what falls, what that takes in turn.
class Playout {
public:
    Playout(const Board& board, const MovePlanner::Goal& goal) : board_(board), goal_(goal) {}

    int value() const {
        int total = value_;
        if (holdsBackGoal() && metGoal()) total += kMeetsGoalTooSoon;
        if (goal_.levelKind == LEVEL_KIND_LIBRA)
            total += kPerLibraStep * (std::abs(startDiff_) - std::abs(goal_.libraDiff));
        return total;
    }
    const Board& board() const { return board_; }
    const MovePlanner::Goal& goal() const { return goal_; }

    // Takes the tiles of the groups in `cells`, with what the bombs among them blast.
    void take(const std::vector<int>& cells, int chain, int groupsOfFour, int largerGroups) {
        std::array<uint8_t, kBoardCells> taken{};
        std::vector<int> todo(cells.begin(), cells.end());
        while (!todo.empty()) {
            const int cell = todo.back();
            todo.pop_back();
            if (taken[cell] || !board_.kinds[cell]) continue;
            taken[cell] = 1;
            const int x = cell / kBoardMaxRows, y = cell % kBoardMaxRows;
            switch (board_.kinds[cell]) {
            case TILE_TYPE_BOMB:
                for (int bx = x - 1; bx <= x + 1; ++bx)
                    for (int by = y - 1; by <= y + 1; ++by)
                        blast(bx, by, todo);
                break;
            case TILE_TYPE_LINE_BOMB_V:
                for (int by = 0; by < board_.rows; ++by)
                    blast(x, by, todo);
                break;
            case TILE_TYPE_LINE_BOMB_H:
                for (int bx = 0; bx < board_.cols; ++bx)
                    blast(bx, y, todo);
                break;
            default:
                break;
            }
        }
        for (int cell = 0; cell < kBoardCells; ++cell)
            if (taken[cell]) takeTile(cell, chain);
        value_ += groupsOfFour * kBombMade + largerGroups * kLineBombMade;
    }

    // The tiles left fall through the slots below them; the cells above fill with unseen tiles.
    void settle() {
        for (int x = 0; x < board_.cols; ++x) {
            int to = board_.rows - 1;
            for (int y = board_.rows - 1; y >= 0; --y) {
                const int cell = cellIndex(x, y);
                if (!board_.slots[cell]) continue;
                // The large candy stays where it is; the tiles above it stop on it.
                if (isLarge(board_.kinds[cell])) {
                    to = y - 1;
                    continue;
                }
                if (!board_.kinds[cell]) continue;
                while (to > y && (!board_.slots[cellIndex(x, to)] || board_.kinds[cellIndex(x, to)]))
                    --to;
                if (to > y) {
                    const int dest = cellIndex(x, to);
                    board_.kinds[dest] = board_.kinds[cell];
                    board_.colours[dest] = board_.colours[cell];
                    board_.kinds[cell] = 0;
                }
            }
            for (int y = 0; y < board_.rows; ++y) {
                const int cell = cellIndex(x, y);
                if (board_.slots[cell] && !board_.kinds[cell]) {
                    board_.kinds[cell] = TILE_TYPE_CANDY;
                    board_.colours[cell] = static_cast<int8_t>(kFirstUnseen + cell);
                }
            }
        }
    }

    // Takes the groups of three or more that the fallen tiles make, as long as there are any.
    void cascade() {
        for (int chain = 2; chain <= kLongestCascade; ++chain) {
            int fours = 0, larger = 0;
            const std::vector<int> cells = groups(fours, larger);
            if (cells.empty()) return;
            take(cells, chain, fours, larger);
            settle();
        }
    }

private:
    void blast(int x, int y, std::vector<int>& todo) const {
        if (x >= 0 && x < board_.cols && y >= 0 && y < board_.rows && board_.slots[cellIndex(x, y)] &&
            !isLarge(board_.kinds[cellIndex(x, y)]))
            todo.push_back(cellIndex(x, y));
    }

    void takeTile(int cell, int chain) {
        const int kind = board_.kinds[cell], colour = board_.colours[cell];
        const bool seen = colour < kFirstUnseen;
        const bool special = kind == TILE_TYPE_CANDY && colour == 0;
        value_ += (special ? 10 : 1) * kPerTile * chain;
        const int level = goal_.levelKind;
        // While the score is held back for stars, the goal is worth no more than points.
        const int serves = holdsBackGoal() ? 0 : kServesGoal;
        if (kind == TILE_TYPE_LOCK && (level == LEVEL_KIND_LOCK || level == LEVEL_KIND_LOCK_STONE))
            value_ += kServesGoal;
        if (goal_.stones[cell] &&
            (level == LEVEL_KIND_STONE || level == LEVEL_KIND_LOCK_STONE || level == LEVEL_KIND_STONE_FILL)) {
            value_ += serves;
            goal_.stones[cell] = 0;
        }
        if (special && level == LEVEL_KIND_SPECIAL) {
            value_ += serves;
            goal_.specialsLeft = std::max(0, goal_.specialsLeft - 1);
        }
        if (seen && colour >= 1 && colour <= BoardView::kColours && goal_.wanted[colour] > 0) {
            --goal_.wanted[colour];
            value_ += kWantedCandy;
        }
        if (level == LEVEL_KIND_LIBRA && seen)
            goal_.libraDiff = GBLevelReq::libraDiffAfterRemoving(goal_.libraDiff, colour, goal_.libraLeft,
                                                                 goal_.libraRight);
        board_.kinds[cell] = 0;
        goal_.score += (special ? 10 : 1) * kPerTile * chain;
    }

    // On the kinds whose stars come from the score, while it is short of three stars.
    bool holdsBackGoal() const {
        const int level = goal_.levelKind;
        return startGoal_.star3Score > 0 && startGoal_.score < startGoal_.star3Score &&
               (level == LEVEL_KIND_SPECIAL || level == LEVEL_KIND_STONE || level == LEVEL_KIND_LOCK_STONE ||
                level == LEVEL_KIND_STONE_FILL);
    }
    // The objective is met by what was taken, and the score is still short of three stars.
    bool metGoal() const {
        if (goal_.score >= goal_.star3Score) return false;
        if (goal_.levelKind == LEVEL_KIND_SPECIAL) return goal_.specialsLeft == 0;
        return std::none_of(goal_.stones.begin(), goal_.stones.end(),
                            [](uint8_t stone) { return stone != 0; });
    }

    // The cells of every group of three or more seen tiles of one colour.
    std::vector<int> groups(int& fours, int& larger) const {
        std::vector<int> found, stack;
        std::array<uint8_t, kBoardCells> visited{};
        auto matchable = [this](int cell) {
            return board_.slots[cell] && board_.kinds[cell] && !isLarge(board_.kinds[cell]) &&
                   board_.colours[cell] < kFirstUnseen;
        };
        for (int start = 0; start < kBoardCells; ++start) {
            if (visited[start] || !matchable(start)) continue;
            std::vector<int> group;
            stack.assign(1, start);
            visited[start] = 1;
            while (!stack.empty()) {
                const int cell = stack.back();
                stack.pop_back();
                group.push_back(cell);
                const int x = cell / kBoardMaxRows, y = cell % kBoardMaxRows;
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || nx >= board_.cols || ny < 0 || ny >= board_.rows) continue;
                    const int n = cellIndex(nx, ny);
                    if (visited[n] || !matchable(n) || board_.colours[n] != board_.colours[cell]) continue;
                    visited[n] = 1;
                    stack.push_back(n);
                }
            }
            if (group.size() < 3) continue;
            fours += group.size() == 4;
            larger += group.size() > 4;
            found.insert(found.end(), group.begin(), group.end());
        }
        return found;
    }

    Board board_;
    MovePlanner::Goal goal_;
    const MovePlanner::Goal startGoal_ = goal_;
    int startDiff_ = goal_.libraDiff;
    int value_ = 0;
};

// The sizes of the groups a match is made of, from the board after the move.
void groupSizes(const Board& after, const std::vector<int>& cells, int& fours, int& larger) {
    std::array<uint8_t, kBoardCells> in{}, seen{};
    for (int cell : cells)
        in[cell] = 1;
    for (int start : cells) {
        if (seen[start]) continue;
        int size = 0;
        std::vector<int> stack{start};
        seen[start] = 1;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++size;
            const int x = cell / kBoardMaxRows, y = cell % kBoardMaxRows;
            for (const int n : {cellIndex(x - 1, y), cellIndex(x + 1, y), cell - 1, cell + 1}) {
                if (n < 0 || n >= kBoardCells || !in[n] || seen[n]) continue;
                if ((n == cell - 1 || n == cell + 1) && n / kBoardMaxRows != x) continue;
                if (after.colours[n] != after.colours[cell]) continue;
                seen[n] = 1;
                stack.push_back(n);
            }
        }
        fours += size == 4;
        larger += size > 4;
    }
}

struct Played {
    int value = 0;
    Board after; // settled, with unseen tiles where new ones fall in
    MovePlanner::Goal goalAfter;
};

Played playOut(const Board& board, const MovePlanner::Goal& goal, bool rows, const MoveSearch::Match& match) {
    const Board turned = MovePlanner::shifted(board, rows, match.move);
    int fours = 0, larger = 0;
    groupSizes(turned, match.cells, fours, larger);
    Playout playout(turned, goal);
    playout.take(match.cells, 1, fours, larger);
    playout.settle();
    playout.cascade();
    int lowest = 0;
    for (int cell : match.cells)
        lowest = std::max(lowest, cell % kBoardMaxRows);
    // Lower matches leave more to fall, and so more chances of a cascade.
    return {playout.value() + lowest, playout.board(), playout.goal()};
}

// The best a single move on `board` is worth, without looking further.
int bestNextValue(const Board& board, const MovePlanner::Goal& goal) {
    MoveSearch search(board);
    int best = 0;
    for (const bool rows : {true, false})
        for (const MoveSearch::Match& match : search.everyMatch(rows))
            best = std::max(best, playOut(board, goal, rows, match).value);
    return best;
}

// The same board gives the same draw.
unsigned boardHash(const Board& board) {
    unsigned hash = 2166136261u;
    for (int cell = 0; cell < kBoardCells; ++cell)
        hash = (hash ^ static_cast<unsigned>(board.kinds[cell] * 31 + board.colours[cell] + 7)) * 16777619u;
    return hash;
}

} // namespace

Board MovePlanner::shifted(const Board& board, bool rows, const MoveSearch::Shift& move) {
    Board out = board;
    for (const int line : {move.line, move.partner}) {
        if (line < 0) continue;
        const LineExtent extent = rows ? LineDrag::rowExtent(board.slots, board.cols, line)
                                       : LineDrag::columnExtent(board.slots, board.rows, line);
        const int span = extent.span();
        if (span <= 0) continue;
        auto at = [&](int place) { return rows ? cellIndex(place, line) : cellIndex(line, place); };
        for (int i = 0; i < span; ++i) {
            const int from = at(extent.first + i);
            const int to = at(extent.first + ((i + move.cells) % span + span) % span);
            out.kinds[to] = board.kinds[from];
            out.colours[to] = board.colours[from];
        }
    }
    return out;
}

std::optional<MovePlanner::Choice> MovePlanner::choose(const Board& board, const Goal& goal, Style style) {
    MoveSearch search(board);
    std::vector<Choice> choices;
    std::vector<Played> played;
    for (const bool rows : {true, false})
        for (const MoveSearch::Match& match : search.everyMatch(rows)) {
            played.push_back(playOut(board, goal, rows, match));
            choices.push_back(Choice{rows, match.move, played.back().value});
        }
    if (choices.empty()) return std::nullopt;
    if (style == Style::Strong) {
        // Only the most promising moves are looked past, which keeps a choice within a frame.
        std::vector<std::size_t> order(choices.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const std::size_t ahead = std::min(order.size(), kMovesLookedPast);
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(ahead), order.end(),
                          [&](std::size_t a, std::size_t b) { return choices[a].value > choices[b].value; });
        for (std::size_t k = 0; k < ahead; ++k) {
            const std::size_t i = order[k];
            choices[i].value += bestNextValue(played[i].after, played[i].goalAfter) / kNextMoveShare;
        }
    }
    const auto best = std::max_element(choices.begin(), choices.end(),
                                       [](const Choice& a, const Choice& b) { return a.value < b.value; });
    if (style == Style::Strong) return *best;
    // Within a share of the best's size below it, so that the best is always among them, even
    // when every move costs something (a libra pushed further out).
    const int floor = best->value - std::max(std::abs(best->value), 1) * (100 - kCasualPercent) / 100;
    std::vector<Choice> good;
    for (const Choice& choice : choices)
        if (choice.value >= floor) good.push_back(choice);
    std::minstd_rand draw(boardHash(board));
    return good[draw() % good.size()];
}
