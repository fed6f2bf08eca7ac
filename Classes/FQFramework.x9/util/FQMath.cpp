/*
 * Supplies two separate random sources, list shuffles and plane geometry as static functions over
 * file-level state. The ordinary draws and the shuffles go through draw(), which seeds the C
 * library generator when needed, while PseudoRandomInt advances prngSeed through prng_rand, so
 * neither sequence disturbs the other. Each shuffle cache holds one range at a time. forgetState
 * clears the seeds and caches together when the engine resets its singletons.
 */
#include "FQFramework.x9/util/FQMath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/Singletons.h"

namespace {
bool seeded = false;
int prngSeed = 0;

// Starts as the empty range 0 to -1, which agrees with its empty list; a request for another range
// replaces both together.
struct SeriesCache {
    int first = 0, last = -1;
    std::vector<int> values;
};
SeriesCache seriesCache;

struct MatrixCache {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    std::vector<std::string> cells;
};
MatrixCache matrixCache;

constexpr float kPi = 3.1415927f;

// Seeds and caches are process-wide; a fresh start (a new test) forgets them like a singleton.
void forgetState() {
    seeded = false;
    prngSeed = 0;
    seriesCache = SeriesCache{};
    matrixCache = MatrixCache{};
}
// Reached from several places, possibly many times in a run; forgetState gives the same result
// however often it is repeated.
void rememberToForget() {
    eng::registerSingletonReset(&forgetState);
}
} // namespace

bool FQMath::setRandomSeed() {
    if (!seeded) setSeed(static_cast<unsigned>(std::time(nullptr)));
    return true;
}

void FQMath::setSeed(unsigned seed) {
    srandom(seed);
    seeded = true;
    rememberToForget();
}

void FQMath::resetRandomSeed() {
    // The generator keeps its state here; it is the next draw that reseeds it from the clock.
    seeded = false;
}

long FQMath::draw() {
    setRandomSeed();
    return random();
}

float FQMath::RandomFloatStartAtwithLength(float start, float length) {
    // The remainder runs from 0 to 10000000, so the fraction can be exactly 1: start 2 and length
    // 3 reach both 2 and 5.
    return start + length * static_cast<float>(draw() % 10000001) / 10000000.0f;
}

float FQMath::RandomFloatStartAtendAt(float start, float end) {
    return start + (end - start) * (static_cast<float>(draw() % 10000001) / 10000000.0f);
}

int FQMath::RandomIntStartAtendAt(int a, int b) {
    // The remainder stops at 9999999, which keeps unit below 1. For 1 to 6, a unit of 0.5 gives 1
    // + 3 = 4 and the largest gives 1 + 5 = 6.
    const float unit = static_cast<float>(draw() % 10000000) / 10000000.0f;
    // Widened to 64 bits so that b - a + 1 cannot overflow int.
    return a + static_cast<int>(static_cast<float>(int64_t{b} - a + 1) * unit);
}

bool FQMath::RandomBoolean() {
    return RandomIntStartAtendAt(0, 1) == 0;
}

std::vector<int> FQMath::ShuffleSeriesStartAt(int first, int last) {
    if (seriesCache.first != first || seriesCache.last != last) {
        seriesCache = SeriesCache{first, last, {}};
        rememberToForget();
        for (int v = first; v <= last; ++v)
            seriesCache.values.push_back(v);
    }
    // The cached list is shuffled in place and returned by value, so callers can change their copy
    // without touching the cache. A range whose last is below its first gives an empty list.
    return ShuffleArray(seriesCache.values);
}

std::vector<std::string> FQMath::ShuffleMatrixStartXY(int x0, int x1, int y0, int y1) {
    MatrixCache& cache = matrixCache;
    if (cache.x0 != x0 || cache.x1 != x1 || cache.y0 != y0 || cache.y1 != y1) {
        cache = MatrixCache{x0, x1, y0, y1, {}};
        rememberToForget();
        // Two ints need at most 25 characters with braces and comma, plus the terminator, so no
        // cell text is cut.
        char cell[32];
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) {
                std::snprintf(cell, sizeof cell, "{%d,%d}", x, y);
                cache.cells.emplace_back(cell);
            }
    }
    return ShuffleArray(cache.cells);
}

void FQMath::prng_setSeed(int seed) {
    // A non-zero seed is needed before prng_rand is of use, because state 0 leads only to 0 again.
    prngSeed = seed;
}

int FQMath::prng_rand() {
    // Carta's form: the product split in 16-bit halves, folded back without a division. Unsigned
    // arithmetic keeps the 32-bit wrap-around of the original well defined.
    const int32_t s = prngSeed;
    const uint32_t lo = 16807u * static_cast<uint32_t>(s & 0xFFFF);
    const int32_t hi = 16807 * (s >> 16);
    // The high half weighs 2^16, so its bits from 15 up stand for multiples of 2^31, which equal 1
    // modulo 2^31 - 1 and are added at the bottom. Seed 1 gives 16807, then 282475249.
    uint32_t t = lo + static_cast<uint32_t>(hi >> 15) + (static_cast<uint32_t>(hi & 0x7FFF) << 16);
    if (static_cast<int32_t>(t) < 0) t -= 2147483647u;
    prngSeed = static_cast<int32_t>(t);
    return prngSeed;
}

int FQMath::PseudoRandomInt(int a, int b) {
    // After prng_setSeed(1), the range 1 to 6 gives 1 and then 2: the units 0.0016807 and
    // 0.2475249 times 6 are cut to 0 and 1.
    const double unit = static_cast<double>(prng_rand() % 10000000) / 10000000.0;
    return a + static_cast<int>(static_cast<double>(int64_t{b} - a + 1) * unit);
}

float FQMath::convertToDegreeFromRaidan(float radians) {
    return radians * 180.0f / kPi;
}

float FQMath::convertToRaidanFromDegree(float degrees) {
    return degrees * kPi / 180.0f;
}

float FQMath::degreesFromPointtoPoint(eng::Vec2 from, eng::Vec2 to) {
    // The x difference goes first, which measures the angle clockwise from +y. A target straight
    // to the left gives -90 degrees, which the next line turns into 270.
    float radians = std::atan2(to.x - from.x, to.y - from.y);
    if (radians < 0) radians += 6.2831855f;
    return convertToDegreeFromRaidan(radians);
}

eng::Vec2 FQMath::pointFromPointatDistanceatDegree(eng::Vec2 from, float distance, float degrees) {
    const float radians = convertToRaidanFromDegree(degrees);
    // Sine for x and cosine for y match degreesFromPointtoPoint: distance 10 at 90 degrees moves x
    // by 10.
    return {from.x + distance * std::sin(radians), from.y + distance * std::cos(radians)};
}

float FQMath::distanceFromPointtoPoint(eng::Vec2 p, eng::Vec2 q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

eng::Vec2 FQMath::midPointFromPointtoPoint(eng::Vec2 p, eng::Vec2 q) {
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

float FQMath::distanceFromPointtoLine(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    // A vertical line has no finite slope, so its distance is the horizontal gap. In both cases
    // the line is endless, not cut at a and b.
    if (a.x == b.x) return std::fabs(b.x - p.x);
    const float m = (b.y - a.y) / (b.x - a.x);
    return std::fabs(m * p.x - p.y + a.y - m * a.x) / std::sqrt(m * m + 1);
}

eng::Vec2 FQMath::intersectionOfLinesFromPoints(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
    const float denominator = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
    // Zero also for lines that coincide. For (0,0)-(2,2) and (0,2)-(2,0) the denominator is -8 and
    // the crossing (1,1).
    if (denominator == 0) return kParallel;
    const float ab = a.x * b.y - a.y * b.x;
    const float cd = c.x * d.y - c.y * d.x;
    return {(ab * (c.x - d.x) - (a.x - b.x) * cd) / denominator,
            (ab * (c.y - d.y) - (a.y - b.y) * cd) / denominator};
}

eng::Vec2 FQMath::intersectionOfLinesXY(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                                        float dy) {
    return intersectionOfLinesFromPoints({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

bool FQMath::pointOnLineSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    // Proves a point is on the segment only if it is already known to lie on line ab, as a
    // computed crossing does.
    return std::fmin(a.x, b.x) <= p.x && p.x <= std::fmax(a.x, b.x) && std::fmin(a.y, b.y) <= p.y &&
           p.y <= std::fmax(a.y, b.y);
}

eng::Vec2 FQMath::intersectionOfLinesSegmentFromPoints(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
    const eng::Vec2 p = intersectionOfLinesFromPoints(a, b, c, d);
    // Parallel segments have no crossing, even where the marker value lies inside both boxes.
    if (p == kParallel || !pointOnLineSegment(p, a, b) || !pointOnLineSegment(p, c, d)) return kNoCrossing;
    return p;
}

eng::Vec2 FQMath::intersectionOfLinesSegmentXY(float ax, float ay, float bx, float by, float cx, float cy,
                                               float dx, float dy) {
    return intersectionOfLinesSegmentFromPoints({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

bool FQMath::intersectLineSegment(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float r) {
    if (distanceFromPointtoPoint(b, c) <= r) return true;
    // Handled apart because the divisions by length below need a segment that is not a single
    // point.
    if (a == b) return distanceFromPointtoPoint(a, c) <= r;
    const eng::Vec2 ab = b - a;
    const float length = ab.length();
    // Position along ab of the point nearest to c, 0 at a and 1 at b; m below is the distance from
    // c to the line.
    const float t = (c - a).dot(ab) / (length * length);
    const float m = std::fabs(ab.x * (c.y - a.y) - ab.y * (c.x - a.x)) / length;
    if (r == m) return 0 <= t && t <= 1;
    if (r < m) return false;
    // Half the chord the circle cuts from the line, as a fraction of ab, so the line crosses the
    // circle at t - o and t + o.
    const float o = std::sqrt(std::fabs(r * r - m * m)) / length;
    auto inside = [](float v) { return 0 <= v && v <= 1; };
    return inside(t - o) && inside(t + o);
}
