// Random draws, a reproducible generator, shuffles and a little plane geometry.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

class FQMath {
public:
    // The C library generator, seeded from the clock on the first draw unless seeded by hand.
    static bool setRandomSeed();
    static void setSeed(unsigned seed);
    static void resetRandomSeed();

    static float RandomFloatStartAtwithLength(float start, float length);
    // Either end can come out.
    static float RandomFloatStartAtendAt(float start, float end);
    // From a to b inclusive.
    static int RandomIntStartAtendAt(int a, int b);
    static bool RandomBoolean();

    template <class T> static std::vector<T>& ShuffleArray(std::vector<T>& array) {
        const int n = static_cast<int>(array.size());
        if (n <= 1) return array;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = n - 1; i >= 0; --i)
                std::swap(array[i], array[RandomIntStartAtendAt(0, i)]);
        return array;
    }
    // first ... last in random order. The same range reshuffles the previous order.
    static std::vector<int> ShuffleSeriesStartAt(int first, int last);
    // "{x,y}" for every cell of the ranges, in random order; cached like ShuffleSeriesStartAt.
    static std::vector<std::string> ShuffleMatrixStartXY(int x0, int x1, int y0, int y1);

    // Park-Miller minimal standard generator: the same seed gives the same sequence everywhere.
    static void prng_setSeed(int seed);
    static int prng_rand();
    static int PseudoRandomInt(int a, int b);

    static float convertToDegreeFromRaidan(float radians);
    static float convertToRaidanFromDegree(float degrees);
    // 0 points up (+y), 90 to the right.
    static float degreesFromPointtoPoint(eng::Vec2 from, eng::Vec2 to);
    static eng::Vec2 pointFromPointatDistanceatDegree(eng::Vec2 from, float distance, float degrees);
    static float distanceFromPointtoPoint(eng::Vec2 p, eng::Vec2 q);
    static eng::Vec2 midPointFromPointtoPoint(eng::Vec2 p, eng::Vec2 q);
    static float distanceFromPointtoLine(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);

    static constexpr eng::Vec2 kParallel{-999, -999};
    static constexpr eng::Vec2 kNoCrossing{-1, -1};
    // The crossing of line ab with line cd, or kParallel.
    static eng::Vec2 intersectionOfLinesFromPoints(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d);
    static eng::Vec2 intersectionOfLinesXY(float ax, float ay, float bx, float by, float cx, float cy,
                                           float dx, float dy);
    // Inside the axis-aligned box spanned by a and b, edges included.
    static bool pointOnLineSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);
    // The crossing when it lies on both segments, or kNoCrossing.
    static eng::Vec2 intersectionOfLinesSegmentFromPoints(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d);
    static eng::Vec2 intersectionOfLinesSegmentXY(float ax, float ay, float bx, float by, float cx, float cy,
                                                  float dx, float dy);
    // Whether the segment ab meets the circle of radius r around c.
    static bool intersectLineSegment(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float r);

private:
    static long draw();
};
