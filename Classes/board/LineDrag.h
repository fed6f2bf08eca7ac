// The geometry of dragging one row or column: the extents of a line, which axis a pull picks, how
// far the line may follow the finger, and how many whole cells the pull previews. Pure arithmetic,
// so the scene code only places sprites.
#pragma once

#include <array>
#include <cstdint>

#include "core/BoardTypes.h"
#include "engine/Geometry.h"

using SlotFlags = std::array<uint8_t, kBoardCells>;

// The slots of one line: the first and last, and whether a cell without slot lies between them.
struct LineExtent {
    int first = -1;
    int last = -1;
    bool hole = false;

    // Equal to the number of slots when the line has no hole; -1 for a line without slot.
    int span() const { return first < 0 ? -1 : last - first + 1; }
};

class LineDrag {
public:
    enum Axis { AXIS_UNDECIDED = 0, AXIS_COLUMN = 1, AXIS_ROW = 2 };

    static LineExtent rowExtent(const SlotFlags& slots, int cols, int y);
    static LineExtent columnExtent(const SlotFlags& slots, int rows, int x);

    // Undecided while both components of the pull are below the threshold; ties go to the column.
    static Axis decideAxis(eng::Vec2 offset, float threshold);

    // How far a line may be pulled, in design points along the line's positive direction (up for
    // a column, right for a row).
    struct Limits {
        float turn = 0;             // one full turn either way
        bool large = false;         // the large candy travels with the line and never wraps
        float lower = 0, upper = 0; // its reach, used when `large`
        bool lineBlocked = false;   // a locked candy or a hole: only a nudge
    };
    // `largeBottomRow` / `largeTopRow`: rows of the large candy's lower and upper cells.
    static Limits columnLimits(int span, float tileSize, bool lineBlocked, bool large, int largeBottomRow,
                               int largeTopRow, int rows);
    // `largeLeftCol` / `largeRightCol`: columns of the large candy's left and right cells.
    static Limits rowLimits(int span, float tileSize, bool lineBlocked, bool large, int largeLeftCol,
                            int largeRightCol, int cols);

    struct Pull {
        float distance = 0; // in the tile layer's units
        bool blocked = false;
    };
    // `distance` is in the tile layer's units, `childScale` of them to a design point.
    static Pull clampPull(float distance, const Limits& limits, float childScale);

    // The number of whole cells a pull of `distance` moves, to the nearest cell; half a cell rounds
    // away from zero.
    static int previewStep(float distance, float childScale, float tileSize, float halfTileSize);

    // The cell along the line where the clone of cell `index` waits: one span behind the movement,
    // so that it slides in as the line moves.
    static int trailingIndex(int index, int span, bool towardsHigherIndex) {
        return towardsHigherIndex ? index - span : index + span;
    }
    // A pull up the screen moves a column's tiles to lower rows; a pull right moves a row's tiles
    // to higher columns.
    static bool columnMovesTowardsHigherRows(float distance) { return distance < 0; }
    static bool rowMovesTowardsHigherColumns(float distance) { return distance >= 0; }

    // How far a nudge against a lock or past the large candy's reach may go, in design points.
    static constexpr float kBlockedNudge = 6;
};
