// Drag geometry without a scene: line extents, the axis a pull picks, how far a line follows the
// finger and how many cells a pull previews.
#include <gtest/gtest.h>

#include <string>

#include "board/LineDrag.h"

namespace {

// One row of slot flags, '1' a slot and '0' a hole.
SlotFlags rowOfSlots(const std::string& row) {
    SlotFlags slots{};
    for (size_t x = 0; x < row.size(); ++x)
        slots[cellIndex(static_cast<int>(x), 0)] = row[x] == '1';
    return slots;
}

TEST(LineDragTest, Extents) {
    struct Case {
        const char* row;
        int first, last, span;
        bool hole;
    };
    const Case cases[] = {
        {"111111111", 0, 8, 9, false}, {"001111100", 2, 6, 5, false},    {"110111111", 0, 8, 9, true},
        {"010000010", 1, 7, 7, true},  {"000000000", -1, -1, -1, false}, {"000010000", 4, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const LineExtent extent = LineDrag::rowExtent(rowOfSlots(c.row), 9, 0);
        EXPECT_EQ(extent.first, c.first);
        EXPECT_EQ(extent.last, c.last);
        EXPECT_EQ(extent.span(), c.span);
        EXPECT_EQ(extent.hole, c.hole);
    }
    // The board's width bounds the row: slots beyond it do not count.
    EXPECT_EQ(LineDrag::rowExtent(rowOfSlots("111111111"), 7, 0).last, 6);
}

TEST(LineDragTest, AxisOfAPull) {
    struct Case {
        eng::Vec2 offset;
        LineDrag::Axis axis;
    };
    const Case cases[] = {
        {{4.9f, -4.9f}, LineDrag::AXIS_UNDECIDED}, {{5, 5}, LineDrag::AXIS_COLUMN},
        {{-7, 7}, LineDrag::AXIS_COLUMN},          {{0, -5}, LineDrag::AXIS_COLUMN},
        {{5.1f, 5}, LineDrag::AXIS_ROW},           {{-5, 0}, LineDrag::AXIS_ROW},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineDrag::decideAxis(c.offset, 5), c.axis) << c.offset.x << "," << c.offset.y;
}

TEST(LineDragTest, PreviewStepRoundsToTheNearestCell) {
    // Tiles of 50 points; the tile layer has two units to a point.
    struct Case {
        float points;
        int step;
    };
    const Case cases[] = {{0, 0},      {24.9f, 0}, {25, 1},   {74.9f, 1}, {75, 2},
                          {-24.9f, 0}, {-25, -1},  {-75, -2}, {450, 9},   {-450, -9}};
    for (const Case& c : cases)
        EXPECT_EQ(LineDrag::previewStep(c.points * 2, 2, 50, 25), c.step) << c.points;
}

TEST(LineDragTest, ClampsOfAPull) {
    const float scale = 2;
    struct Case {
        const char* name;
        LineDrag::Limits limits;
        float pull;
        float distance;
        bool blocked;
    };
    const Case cases[] = {
        {"a free column turns once at most", LineDrag::columnLimits(9, 50, false, false, 0, 0, 10), 1000, 900,
         false},
        {"and the other way", LineDrag::columnLimits(9, 50, false, false, 0, 0, 10), -1000, -900, false},
        {"inside a turn it follows", LineDrag::columnLimits(9, 50, false, false, 0, 0, 10), 333, 333, false},
        {"a locked column nudges 6 points", LineDrag::columnLimits(9, 50, true, false, 0, 0, 10), 20, 12,
         true},
        {"either way", LineDrag::columnLimits(9, 50, true, false, 0, 0, 10), -20, -12, true},
        {"a nudge is not blocked yet", LineDrag::columnLimits(9, 50, true, false, 0, 0, 10), 11, 11, false},
        // Large candy in rows 4 and 5 of ten: up four rows, down four rows, 6 points beyond.
        {"the large candy stops past the top", LineDrag::columnLimits(10, 50, false, true, 5, 4, 10), 500,
         412, true},
        {"and past the bottom", LineDrag::columnLimits(10, 50, false, true, 5, 4, 10), -500, -412, true},
        {"within its reach it follows", LineDrag::columnLimits(10, 50, false, true, 5, 4, 10), 400, 400,
         false},
        // Large candy in columns 2 and 3 of nine: five columns right, two left.
        {"right to the last column", LineDrag::rowLimits(9, 50, false, true, 2, 3, 9), 600, 512, true},
        {"left to the first", LineDrag::rowLimits(9, 50, false, true, 2, 3, 9), -300, -212, true},
        {"a locked row", LineDrag::rowLimits(9, 50, true, false, 0, 0, 9), -13, -12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineDrag::Pull pull = LineDrag::clampPull(c.pull, c.limits, scale);
        EXPECT_FLOAT_EQ(pull.distance, c.distance);
        EXPECT_EQ(pull.blocked, c.blocked);
    }
}

TEST(LineDragTest, ClonesTrailBehindTheMovement) {
    // A column pulled up moves its tiles to lower rows: its clones wait one span below.
    EXPECT_FALSE(LineDrag::columnMovesTowardsHigherRows(10));
    EXPECT_EQ(LineDrag::trailingIndex(2, 9, LineDrag::columnMovesTowardsHigherRows(10)), 11);
    EXPECT_EQ(LineDrag::trailingIndex(2, 9, LineDrag::columnMovesTowardsHigherRows(-10)), -7);
    // A row pulled right: its clones wait one span to the left.
    EXPECT_EQ(LineDrag::trailingIndex(2, 7, LineDrag::rowMovesTowardsHigherColumns(10)), -5);
    EXPECT_EQ(LineDrag::trailingIndex(2, 7, LineDrag::rowMovesTowardsHigherColumns(-10)), 9);
}

} // namespace
