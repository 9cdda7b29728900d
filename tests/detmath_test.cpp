// The game's own math functions against long double libm over sweeps of
// their arguments, at the special cases the game can reach, and for the
// exact operations, bit for bit against the standard library.
#include "platform/detmath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The decimal rounds to the float nearest pi. The special cases below compare bits, so a result of
// pi from atan2 or acos has to be exactly this float.
const float kPiF = 3.14159265f;

// The distance from a float result to the exact value, in units of the
// float's last place at the exact value.
double ulps(float got, long double want) {
    // NaN and infinity have no distance to measure, as subtracting them gives NaN. A match counts
    // as 0 and a mismatch as 1e9, which is far above the bounds the tests accept.
    if (std::isnan(want)) return std::isnan(got) ? 0.0 : 1e9;
    if (std::isinf(want)) return got == want ? 0.0 : 1e9;
    const float near = static_cast<float>(want);
    int e;
    // frexp reports exponent 0 for zero, which would make the last place a coarse 2^-24. The
    // smallest normal float stands in for it: e is then -125 and the unit 2^-149. For a value of
    // 1.0, e is 1 and the unit is 2^-23.
    std::frexp(near == 0.0f ? std::numeric_limits<float>::min() : near, &e);
    // A float in [2^(e-1), 2^e) has its last place at 2^(e-24); none is finer than the subnormals'.
    const long double ulp = std::ldexp(1.0L, std::max(e - 24, -149));
    // The difference is taken in long double before narrowing, so fractions of a unit survive. A
    // correctly rounded result is at most 0.5 away, and the tests' bound of 0.501 sits just above
    // that.
    return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / ulp);
}

// Evenly spaced points, plus every float bit pattern at a fixed stride in
// between, so that no binade of the range is skipped.
std::vector<float> sweep(float lo, float hi, int n) {
    std::vector<float> out;
    for (int i = 0; i <= n; ++i)
        out.push_back(lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(n));
    // For floats that are not negative, the order of the bit patterns is the order of the values.
    // Stepping through the patterns therefore gives small magnitudes as many points per power of
    // two as large ones. The sign is put on afterwards, so a and b are magnitudes.
    auto walk = [&](float a, float b, float sign) {  // 0 <= a < b
        const auto ua = std::bit_cast<std::uint32_t>(a), ub = std::bit_cast<std::uint32_t>(b);
        // The step is at least 1: a range holding fewer than n patterns would otherwise divide to
        // 0 and the loop would not advance.
        const std::uint32_t step = std::max<std::uint32_t>(1, (ub - ua) / static_cast<std::uint32_t>(n));
        // The second condition ends the loop should the addition wrap round the 32-bit counter.
        for (std::uint32_t u = ua; u <= ub && u >= ua; u += step)
            out.push_back(sign * std::bit_cast<float>(u));
    };
    // The negative side is walked by magnitude, with the ends swapped. A range of -400 to 400
    // walks 0 to 400 with sign -1, and one of -3.0e38 to -30000 walks 30000 to 3.0e38.
    if (lo < 0.0f) walk(std::max(0.0f, -hi), -lo, -1.0f);
    // A range lying wholly above zero starts at lo; one that spans zero starts at 0, since the
    // walk above has taken its negative part.
    if (hi > 0.0f) walk(std::max(0.0f, lo), hi, 1.0f);
    return out;
}

// One row of the sweep test: the float function, its long double reference, both ends of the
// range, and the largest error accepted in units of the last place.
struct UnaryCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    float (*fn)(float);
    long double (*ref)(long double);
    float lo, hi;
    double maxUlps;
};

// clang-format off
const UnaryCase kUnary[] = {
    {"sin_small", dmath::sin, [](long double x) { return std::sin(x); }, -7.0f, 7.0f, 0.501},
    {"sin_game_angles", dmath::sin, [](long double x) { return std::sin(x); }, -400.0f, 400.0f, 0.501},
    {"sin_large", dmath::sin, [](long double x) { return std::sin(x); }, 30000.0f, 3.0e38f, 0.501},
    {"cos_small", dmath::cos, [](long double x) { return std::cos(x); }, -7.0f, 7.0f, 0.501},
    {"cos_game_angles", dmath::cos, [](long double x) { return std::cos(x); }, -400.0f, 400.0f, 0.501},
    {"cos_large", dmath::cos, [](long double x) { return std::cos(x); }, -3.0e38f, -30000.0f, 0.501},
    {"tan", dmath::tan, [](long double x) { return std::tan(x); }, -10.0f, 10.0f, 0.501},
    {"atan", dmath::atan, [](long double x) { return std::atan(x); }, -1.0e6f, 1.0e6f, 0.501},
    {"asin", dmath::asin, [](long double x) { return std::asin(x); }, -1.0f, 1.0f, 0.501},
    {"acos", dmath::acos, [](long double x) { return std::acos(x); }, -1.0f, 1.0f, 0.501},
    {"exp", dmath::exp, [](long double x) { return std::exp(x); }, -103.0f, 88.7f, 0.501},
    {"log", dmath::log, [](long double x) { return std::log(x); }, 1.0e-44f, 3.0e38f, 0.501},
    {"log_near_one", dmath::log, [](long double x) { return std::log(x); }, 0.5f, 2.0f, 0.501},
};
// clang-format on

void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name; }

class DetMathUnary : public testing::TestWithParam<UnaryCase> {};

// Keeps the single worst error over the sweep and judges it once at the end, so a failing function
// gives one message instead of thousands.
TEST_P(DetMathUnary, StaysWithinItsUlpBoundOverTheSweep) {
    const UnaryCase& c = GetParam();
    double worst = 0.0;
    float worstAt = 0.0f;
    for (float x : sweep(c.lo, c.hi, 100000)) {
        // x widens to long double without change, so the reference works on exactly the argument
        // the float function was given.
        const double e = ulps(c.fn(x), c.ref(x));
        if (e > worst) worst = e, worstAt = x;
    }
    // %a prints the argument in hexadecimal, which shows the float exactly and lets the worst case
    // be fed back in.
    std::printf("%-16s max error %.4f ulp (at %a)\n", c.name, worst, static_cast<double>(worstAt));
    EXPECT_LE(worst, c.maxUlps) << c.name << " at " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(Functions, DetMathUnary, testing::ValuesIn(kUnary),
                         [](const auto& c) { return std::string(c.param.name); });

// Feeds points on circles to both functions. The angle runs from -pi in 20000 equal steps and
// stops one step short of pi, so all four quadrants are met.
TEST(DetMath, Atan2AndHypotStayWithinHalfAnUlpAroundTheCircle) {
    double worstAtan2 = 0.0, worstHypot = 0.0;
    // The outer radii are there for hypot: 1e30 squared is 1e60 and 1e-30 squared is 1e-60, both
    // outside what a float can hold, although the result itself is an ordinary float.
    for (float r : {1.0e-30f, 1.0e-3f, 0.7f, 1.0f, 53.3f, 1.0e5f, 1.0e30f})
        for (int i = 0; i < 20000; ++i) {
            const long double a = -3.14159265358979323846L + 6.28318530717958647692L * i / 20000.0L;
            // The point is rounded to float first, and the references below take the rounded x and
            // y. The rounding of the point is therefore not counted as an error of the function.
            const float x = static_cast<float>(r * std::cos(a)), y = static_cast<float>(r * std::sin(a));
            worstAtan2 =
                std::max(worstAtan2, ulps(dmath::atan2(y, x), std::atan2(static_cast<long double>(y), x)));
            worstHypot =
                std::max(worstHypot, ulps(dmath::hypot(x, y), std::hypot(static_cast<long double>(x), y)));
        }
    std::printf("atan2 max error %.4f ulp, hypot max error %.4f ulp\n", worstAtan2, worstHypot);
    EXPECT_LE(worstAtan2, 0.501);
    EXPECT_LE(worstHypot, 0.501);
}

TEST(DetMath, PowStaysWithinHalfAnUlpOverBasesAndExponents) {
    double worst = 0.0;
    for (float x : sweep(1.0e-6f, 1.0e6f, 600))
        for (float y : sweep(-6.0f, 6.0f, 60)) {
            const long double want = std::pow(static_cast<long double>(x), static_cast<long double>(y));
            // Only results that are finite, normal floats are measured. The extremes of these
            // sweeps, 1e6 to the powers 6 and -6, are about 1e36 and 1e-36 and lie inside that
            // range.
            if (std::fabs(want) > std::numeric_limits<float>::max() ||
                std::fabs(want) < std::numeric_limits<float>::min())
                continue;
            worst = std::max(worst, ulps(dmath::pow(x, y), want));
        }
    std::printf("pow max error %.4f ulp\n", worst);
    EXPECT_LE(worst, 0.501);
}

// The values the game reaches on purpose: zeros keep their signs, the
// quadrants of atan2 come from the signs of both arguments, the edges of
// each domain give what libm gives.
struct SpecialCase {
    // Labels the row in a failure message; got is already computed when the table is built.
    const char* what;
    float got, want;
};

// Rows near the limits rely on the largest float being about 3.4e38: exp(89) is about 4.5e38,
// pow(10,39) is 1e39 and hypot(3e38,3e38) about 4.2e38, so these are expected to be infinite.
TEST(DetMath, SpecialValuesMatchTheStandardResults) {
    const float piHalf = 1.57079633f;
    // clang-format off
    const SpecialCase cases[] = {
        {"sin(+0)", dmath::sin(0.0f), 0.0f},          {"sin(-0)", dmath::sin(-0.0f), -0.0f},
        {"cos(+0)", dmath::cos(0.0f), 1.0f},          {"cos(-0)", dmath::cos(-0.0f), 1.0f},
        {"tan(-0)", dmath::tan(-0.0f), -0.0f},        {"atan(-0)", dmath::atan(-0.0f), -0.0f},
        {"atan(inf)", dmath::atan(kInf), piHalf},     {"atan(-inf)", dmath::atan(-kInf), -piHalf},
        {"atan2(+0,+0)", dmath::atan2(0.0f, 0.0f), 0.0f},
        {"atan2(-0,+0)", dmath::atan2(-0.0f, 0.0f), -0.0f},
        {"atan2(+0,-0)", dmath::atan2(0.0f, -0.0f), kPiF},
        {"atan2(-0,-0)", dmath::atan2(-0.0f, -0.0f), -kPiF},
        {"atan2(+0,-1)", dmath::atan2(0.0f, -1.0f), kPiF},
        {"atan2(-0,-1)", dmath::atan2(-0.0f, -1.0f), -kPiF},
        {"atan2(1,0)", dmath::atan2(1.0f, 0.0f), piHalf},
        {"atan2(-1,0)", dmath::atan2(-1.0f, 0.0f), -piHalf},
        {"atan2(1,1)", dmath::atan2(1.0f, 1.0f), 0.785398163f},
        {"atan2(1,-1)", dmath::atan2(1.0f, -1.0f), 2.35619449f},
        {"atan2(-1,-1)", dmath::atan2(-1.0f, -1.0f), -2.35619449f},
        {"atan2(-1,1)", dmath::atan2(-1.0f, 1.0f), -0.785398163f},
        {"atan2(inf,inf)", dmath::atan2(kInf, kInf), 0.785398163f},
        {"atan2(1,-inf)", dmath::atan2(1.0f, -kInf), kPiF},
        {"acos(1)", dmath::acos(1.0f), 0.0f},         {"acos(-1)", dmath::acos(-1.0f), kPiF},
        {"acos(0)", dmath::acos(0.0f), piHalf},       {"asin(-0)", dmath::asin(-0.0f), -0.0f},
        {"asin(1)", dmath::asin(1.0f), piHalf},       {"exp(0)", dmath::exp(0.0f), 1.0f},
        {"exp(-inf)", dmath::exp(-kInf), 0.0f},       {"exp(inf)", dmath::exp(kInf), kInf},
        {"exp(89)", dmath::exp(89.0f), kInf},         {"exp(-200)", dmath::exp(-200.0f), 0.0f},
        {"log(1)", dmath::log(1.0f), 0.0f},           {"log(0)", dmath::log(0.0f), -kInf},
        {"log(-0)", dmath::log(-0.0f), -kInf},        {"log(inf)", dmath::log(kInf), kInf},
        {"pow(2,10)", dmath::pow(2.0f, 10.0f), 1024.0f},
        {"pow(-2,3)", dmath::pow(-2.0f, 3.0f), -8.0f},
        {"pow(-2,2)", dmath::pow(-2.0f, 2.0f), 4.0f},
        {"pow(-0,-1)", dmath::pow(-0.0f, -1.0f), -kInf},
        {"pow(0,-2)", dmath::pow(0.0f, -2.0f), kInf},
        {"pow(-0,3)", dmath::pow(-0.0f, 3.0f), -0.0f},
        {"pow(x,0)", dmath::pow(kNaN, 0.0f), 1.0f},   {"pow(1,y)", dmath::pow(1.0f, kNaN), 1.0f},
        {"pow(0.5,inf)", dmath::pow(0.5f, kInf), 0.0f},
        {"pow(2,-inf)", dmath::pow(2.0f, -kInf), 0.0f},
        {"pow(-1,inf)", dmath::pow(-1.0f, kInf), 1.0f},
        {"pow(-inf,3)", dmath::pow(-kInf, 3.0f), -kInf},
        {"pow(10,39)", dmath::pow(10.0f, 39.0f), kInf},
        {"hypot(3,4)", dmath::hypot(3.0f, 4.0f), 5.0f},
        {"hypot(nan,inf)", dmath::hypot(kNaN, kInf), kInf},
        {"hypot(big,big)", dmath::hypot(3.0e38f, 3.0e38f), kInf},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Bits are compared because == takes -0 and +0 as equal, which would let a lost sign
        // through.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c.got), std::bit_cast<std::uint32_t>(c.want))
            << c.what << " gave " << c.got << ", not " << c.want;
    }
    // NaN results are checked apart from the table, as a NaN may carry different sign and payload
    // bits. 1.0000001f is the first float above 1, so acos is tried just outside its domain.
    for (float nan : {dmath::sin(kInf), dmath::cos(-kInf), dmath::tan(kNaN), dmath::acos(1.0000001f),
                      dmath::asin(-2.0f), dmath::log(-1.0f), dmath::pow(-2.0f, 0.5f),
                      dmath::atan2(kNaN, 1.0f), dmath::fmod(1.0f, 0.0f), dmath::fmod(kInf, 2.0f)})
        EXPECT_TRUE(std::isnan(nan));
}

// Code may call sincos in one place and sin or cos in another, so equal bits are required, not
// merely close values.
TEST(DetMath, SinAndCosTogetherEqualEachAlone) {
    for (float x : sweep(-1.0e6f, 1.0e6f, 20000)) {
        float s, c;
        dmath::sincos(x, s, c);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(s), std::bit_cast<std::uint32_t>(dmath::sin(x))) << x;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(dmath::cos(x))) << x;
    }
}

// floor, ceil, trunc, round, fmod and sqrt have exact results, so ours must
// equal the library's bit for bit, signed zeros included.
TEST(DetMath, ExactOperationsEqualTheLibraryBitForBit) {
    // The values sit where shortcuts break. 0.49999999999999994 is the last double below 0.5, and
    // adding 0.5 to it rounds to 1, so floor(x + 0.5) would give 1 instead of 0.
    // 4503599627370495.5 is 2^52 - 0.5, the last double with a fraction, and 59.999996185302734 is
    // the float just below 60.
    std::vector<double> xs = {0.0,
                              -0.0,
                              0.5,
                              -0.5,
                              1.5,
                              -1.5,
                              2.5,
                              -2.5,
                              0.49999999999999994,
                              -0.49999999999999994,
                              1e300,
                              -1e300,
                              4503599627370495.5,
                              4503599627370497.0,
                              5e-324,
                              -5e-324,
                              60.0,
                              59.999996185302734,
                              std::numeric_limits<double>::infinity()};
    for (float f : sweep(-3.0e6f, 3.0e6f, 5000)) xs.push_back(f);
    // Two NaNs count as equal whatever their bits; sqrt of the negative values produces them.
    auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
               (std::isnan(a) && std::isnan(b));
    };
    auto sameF = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
               (std::isnan(a) && std::isnan(b));
    };
    for (double x : xs) {
        EXPECT_TRUE(same(dmath::floor(x), std::floor(x))) << "floor " << x;
        EXPECT_TRUE(same(dmath::ceil(x), std::ceil(x))) << "ceil " << x;
        EXPECT_TRUE(same(dmath::trunc(x), std::trunc(x))) << "trunc " << x;
        EXPECT_TRUE(same(dmath::round(x), std::round(x))) << "round " << x;
        EXPECT_TRUE(same(dmath::sqrt(x), std::sqrt(x))) << "sqrt " << x;
        // The divisors include a subnormal and values close to the largest arguments, so fmod
        // meets quotients from below one to hundreds of digits long and still has to be exact.
        for (double y : {60.0, 2.0, -0.75, 3e-320, 1e-300, 7.1e299, 0.1})
            EXPECT_TRUE(same(dmath::fmod(x, y), std::fmod(x, y))) << "fmod " << x << " " << y;
        const auto f = static_cast<float>(x);
        EXPECT_TRUE(sameF(dmath::floor(f), std::floor(f))) << "floorf " << f;
        EXPECT_TRUE(sameF(dmath::round(f), std::round(f))) << "roundf " << f;
        for (float y : {60.0f, 360.0f, -2.5f, 1e-40f})
            EXPECT_TRUE(sameF(dmath::fmod(f, y), std::fmod(f, y))) << "fmodf " << f << " " << y;
        // Below 1e9 the rounded value fits even a 32-bit long. The comparison is also false for
        // infinity, which has no integer result.
        if (std::fabs(f) < 1e9f) EXPECT_EQ(dmath::lround(f), std::lround(f)) << "lround " << f;
    }
}

TEST(DetMath, WholePowersOfTenAreExact) {
    // Runs in parallel with the exponents in n, entry by entry. Powers of ten up to 1e22 are exact
    // in a double, because 5^22 is still below 2^53, so plain equality is a fair demand.
    const double tens[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e15, 1e22};
    const int n[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 22};
    for (std::size_t i = 0; i < std::size(n); ++i) EXPECT_EQ(dmath::pow(10.0, n[i]), tens[i]) << n[i];
    EXPECT_EQ(dmath::pow(2.0, -3), 0.125);
    EXPECT_EQ(dmath::pow(-3.0, 3), -27.0);
}

}  // namespace
