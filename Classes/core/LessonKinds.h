// The lessons a first-time player sees, a bit each in the player record's lesson mask.
#pragma once

enum LESSON {
    LESSON_DRAG_PUZZLE = 0,
    LESSON_DRAG_CLASSIC,
    LESSON_BOMB, // a bomb or a line bomb
    LESSON_LOCK,
    LESSON_BISCUIT,
    LESSON_LARGE_CANDY,
    LESSON_FAVOURITE_CANDY,
    LESSON_COUNT
};

constexpr int lessonBit(LESSON lesson) {
    return 1 << lesson;
}

constexpr int kAllLessons = (1 << LESSON_COUNT) - 1;
