/*
 * Pins the numeric helpers to known values: random draws, a seeded integer sequence, shuffles,
 * bearings and plane geometry. The draws come from the C library's process-wide generator, so an
 * expected result holds only when the seed is set just before and nothing else draws in between.
 * Shuffled series also depend on an order cached from the previous call. The geometry checks carry
 * no state and compare with hand-worked results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

#include "FQFramework.x9/util/FQMath.h"
#include "common/EngineTest.h"
#include "engine/Singletons.h"

namespace {

class FQMathTest : public rvtest::EngineTest {
protected:
    // Seeds, then lets `skip` draws of the C generator go by.
    static void seedAndSkip(unsigned seed, int skip) {
        // Seeding restarts the sequence that random() then advances, so it must come before the
        // loop; the helper called next receives draw number skip + 1.
        FQMath::setSeed(seed);
        for (int i = 0; i < skip; ++i)
            random();
    }
};

TEST_F(FQMathTest, DrawsFollowTheirFormulasOverTheSeededGenerator) {
    srandom(77);
    std::vector<long> r(4);
    for (long& v : r)
        v = random();
    // The same seed rewinds the generator to r[0]. The calls below must keep their order, since
    // each consumes one draw.
    FQMath::setSeed(77);
    EXPECT_EQ(FQMath::RandomFloatStartAtwithLength(2.0f, 3.0f),
              2.0f + 3.0f * static_cast<float>(r[0] % 10000001) / 10000000.0f);
    EXPECT_EQ(FQMath::RandomFloatStartAtendAt(-1.0f, 1.0f),
              -1.0f + 2.0f * (static_cast<float>(r[1] % 10000001) / 10000000.0f));
    // Modulo 10000000 keeps the fraction below 1, so the offset is at most 9 and 19 is reachable
    // but not passed. The float draws use modulo 10000001, whose largest remainder gives exactly
    // 1.
    EXPECT_EQ(FQMath::RandomIntStartAtendAt(10, 19),
              10 + static_cast<int>(10.0f * (static_cast<float>(r[2] % 10000000) / 10000000.0f)));
    EXPECT_EQ(FQMath::RandomBoolean(), static_cast<float>(r[3] % 10000000) / 10000000.0f < 0.5f);
}

TEST_F(FQMathTest, FloatDrawReachesBothEnds) {
    // Seeds and offsets found by search: the next draw is 0, then 10000000, modulo 10000001.
    seedAndSkip(2957, 5010);
    // Remainder 0 leaves just the start value. The searched seeds fit one random() implementation;
    // a C library with another sequence needs new ones.
    EXPECT_EQ(FQMath::RandomFloatStartAtendAt(0.96f, 1.04f), 0.96f);
    seedAndSkip(549, 12456);
    EXPECT_EQ(FQMath::RandomFloatStartAtendAt(0.96f, 1.04f), 1.04f);
}

TEST_F(FQMathTest, IntDrawStaysInItsRange) {
    FQMath::setSeed(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(FQMath::RandomIntStartAtendAt(3, 3), 3);
        // The offset is truncated before the start is added: -2 + (int)(5 * 0.1) is -2. Truncating
        // the sum, -1.5, would give -1 and make -2 almost unreachable.
        const int v = FQMath::RandomIntStartAtendAt(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(FQMathTest, ParkMillerSequenceAndReproducibleInts) {
    FQMath::prng_setSeed(1);
    EXPECT_EQ(FQMath::prng_rand(), 16807);
    EXPECT_EQ(FQMath::prng_rand(), 282475249);
    EXPECT_EQ(FQMath::prng_rand(), 1622650073);
    EXPECT_EQ(FQMath::prng_rand(), 984943658);
    // A seed near the modulus takes the fold-back branch; the reference is s * 16807 mod (2^31 - 1).
    for (int seed : {2147483646, 123456789, 1043618065}) {
        FQMath::prng_setSeed(seed);
        // The reference needs long long, as 2147483646 * 16807 overflows an int. That seed equals
        // -1 modulo 2^31 - 1, so the result is 2147483647 - 16807 = 2147466840.
        EXPECT_EQ(FQMath::prng_rand(), static_cast<int>(static_cast<long long>(seed) * 16807 % 2147483647))
            << seed;
    }
    // Zero times the multiplier stays zero, so the sequence cannot leave it; the range draws below
    // therefore need a new seed.
    FQMath::prng_setSeed(0);
    EXPECT_EQ(FQMath::prng_rand(), 0);

    FQMath::prng_setSeed(1);
    // 16807 % 10000000 / 1e7 * 10 -> 0; 282475249 -> 2475249 / 1e7 * 10 -> 2.
    EXPECT_EQ(FQMath::PseudoRandomInt(0, 9), 0);
    EXPECT_EQ(FQMath::PseudoRandomInt(0, 9), 2);
}

TEST_F(FQMathTest, ShufflesArePermutationsAndTheCachedOrderIsReshuffled) {
    FQMath::setSeed(9);
    std::vector<int> series = FQMath::ShuffleSeriesStartAt(1, 8);
    std::vector<int> sorted = series;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // The same range shuffles the previous order again rather than 1..8 afresh.
    std::vector<int> expected = series;
    FQMath::setSeed(10);
    // Shuffles in place, turning expected into the reference. Seeding again before the second
    // shuffle gives both the same draws.
    FQMath::ShuffleArray(expected);
    FQMath::setSeed(10);
    EXPECT_EQ(FQMath::ShuffleSeriesStartAt(1, 8), expected);

    std::vector<std::string> cells = FQMath::ShuffleMatrixStartXY(0, 1, 5, 6);
    // Both ranges include their ends, giving 2 x 2 cells; sorting removes the random order before
    // comparing.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<std::string>{"{0,5}", "{0,6}", "{1,5}", "{1,6}"}));

    // A fresh start forgets the cached order, so the same seed gives the same first shuffle.
    eng::resetSingletons();
    FQMath::setSeed(9);
    EXPECT_EQ(FQMath::ShuffleSeriesStartAt(1, 8), series);

    std::vector<int> one{42};
    EXPECT_EQ(FQMath::ShuffleArray(one), std::vector<int>{42});
    // An end below the start counts as an empty range.
    EXPECT_TRUE(FQMath::ShuffleSeriesStartAt(3, 2).empty());
}

TEST_F(FQMathTest, Bearings) {
    struct Case {
        eng::Vec2 to;
        float degrees;
    };
    // Bearings run clockwise from the positive y axis. From (10, 20), distance 2 at 90 degrees
    // lands on (12, 20).
    for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}}) {
        EXPECT_NEAR(FQMath::degreesFromPointtoPoint({0, 0}, c.to), c.degrees, 1e-4) << c.degrees;
        const eng::Vec2 p = FQMath::pointFromPointatDistanceatDegree({10, 20}, 2, c.degrees);
        EXPECT_NEAR(p.x, 10 + 2 * c.to.x, 1e-5);
        EXPECT_NEAR(p.y, 20 + 2 * c.to.y, 1e-5);
    }
    EXPECT_NEAR(FQMath::convertToDegreeFromRaidan(FQMath::convertToRaidanFromDegree(33)), 33, 1e-4);
}

TEST_F(FQMathTest, DistancesAndCrossings) {
    EXPECT_FLOAT_EQ(FQMath::distanceFromPointtoPoint({0, 0}, {3, 4}), 5);
    EXPECT_EQ(FQMath::midPointFromPointtoPoint({0, 2}, {4, 6}), eng::Vec2(2, 4));
    EXPECT_FLOAT_EQ(FQMath::distanceFromPointtoLine({5, 1}, {2, 0}, {2, 9}), 3);                 // vertical
    EXPECT_FLOAT_EQ(FQMath::distanceFromPointtoLine({0, 2}, {-1, -1}, {1, 1}), std::sqrt(2.0f)); // y = x

    EXPECT_EQ(FQMath::intersectionOfLinesFromPoints({0, 0}, {2, 2}, {0, 2}, {2, 0}), eng::Vec2(1, 1));
    EXPECT_EQ(FQMath::intersectionOfLinesXY(0, 0, 1, 0, 0, 1, 1, 1), FQMath::kParallel);
    // Lines cross at (3, 3), beyond the first segment.
    EXPECT_EQ(FQMath::intersectionOfLinesFromPoints({0, 0}, {1, 1}, {0, 6}, {6, 0}), eng::Vec2(3, 3));
    // Unlike the line version, this requires the crossing to lie on the segments, and (3, 3) is
    // past the end at (1, 1).
    EXPECT_EQ(FQMath::intersectionOfLinesSegmentFromPoints({0, 0}, {1, 1}, {0, 6}, {6, 0}),
              FQMath::kNoCrossing);
    EXPECT_EQ(FQMath::intersectionOfLinesSegmentXY(0, 0, 4, 4, 0, 4, 4, 0), eng::Vec2(2, 2));
    // Parallel segments around the marker point do not report it as a crossing.
    EXPECT_EQ(FQMath::intersectionOfLinesSegmentXY(-2000, -998, 0, -998, -2000, -1000, 0, -1000),
              FQMath::kNoCrossing);
    EXPECT_TRUE(FQMath::pointOnLineSegment({1, 1}, {1, 0}, {1, 1}));
    EXPECT_FALSE(FQMath::pointOnLineSegment({1.5f, 1}, {1, 0}, {1, 1}));
}

TEST_F(FQMathTest, SegmentMeetsCircle) {
    struct Case {
        const char* what;
        eng::Vec2 a, b, c;
        float r;
        bool meets;
    };
    const Case cases[] = {
        {"end inside", {-10, 0}, {0.5f, 0}, {0, 0}, 1, true},
        {"point segment inside", {0.5f, 0}, {0.5f, 0}, {0, 0}, 1, true},
        {"point segment outside", {5, 0}, {5, 0}, {0, 0}, 1, false},
        {"passes through", {-5, 0}, {5, 0}, {0, 0}, 1, true},
        {"tangent within", {-5, 1}, {5, 1}, {0, 0}, 1, true},
        {"tangent beyond the end", {2, 1}, {5, 1}, {0, 0}, 1, false},
        {"misses", {-5, 3}, {5, 3}, {0, 0}, 1, false},
        {"starts inside, ends outside", {0, 0}, {5, 0}, {0, 0}, 1, false},
    };
    // Touching counts as meeting: y = 1 touches the unit circle at (0, 1), which lies within x =
    // -5..5 but outside 2..5.
    for (const Case& c : cases)
        EXPECT_EQ(FQMath::intersectLineSegment(c.a, c.b, c.c, c.r), c.meets) << c.what;
}

} // namespace
